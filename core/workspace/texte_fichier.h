// Texts in journal files: Windows-1252, every "," written as "£" (the old reader stopped at a
// comma) and read back as ",", leading spaces dropped on reading.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qjk {

// A file line (Windows-1252) to the UTF-8 text it holds.
std::string LitTexteFichier(std::string_view ligne);
// The same, straight into a buffer of n characters cut or padded as TexteFixe<n> holds them
// (room for 3 * n bytes); returns the byte count. Reading a line record allocates nothing.
std::size_t LitTexteFichierFixe(std::string_view ligne, std::size_t n, char* out);
// A UTF-8 text to its file line (Windows-1252); control characters become spaces so that a
// text always stays on its one line.
std::string EcritTexteFichier(std::string_view texte);

}  // namespace qjk
