// PDF output of qjk-cli: the program's Qt printer writing a PDF file lives in a module of its
// own (libqjk_pdf.so), which qjk-cli loads only when a PDF is asked for, so that its other
// commands start without loading Qt. The module has one entry point, of type ImprimePdf.
#pragma once

#include <functional>
#include <string>

#include "core/workspace/imprimante.h"

namespace qjk::cli {

// Writes one document on the printer it is given; returns what a core printout returns (empty
// when printed, else the refusal or the printer's error).
using DocumentPdf = std::function<std::string(Imprimante&)>;
// Runs `document` on a printer writing the PDF file `fichier` (Qt drawing offscreen for the
// call) and returns what it returns.
using ImprimePdf = std::string (*)(const std::string& fichier, const DocumentPdf& document);

inline constexpr const char* ModulePdf = "libqjk_pdf.so";
inline constexpr const char* EntreePdf = "qjk_imprime_pdf";

}  // namespace qjk::cli
