// The PDF module of qjk-cli (see impression_pdf.h): a Qt application without screen for the
// time of one document, and the program's printer on a PDF file.
#include <QGuiApplication>
#include <QString>
#include <memory>
#include <type_traits>

#include "cli/pdf/impression_pdf.h"
#include "ui/main/imprimante_qt.h"

namespace {

QtMessageHandler messagesQt = nullptr;

// Qt's notices (no runtime folder, no session bus...) mean nothing to a command-line user; its
// errors still show.
void MessageQt(QtMsgType genre, const QMessageLogContext& contexte, const QString& texte) {
  if (genre == QtCriticalMsg || genre == QtFatalMsg) messagesQt(genre, contexte, texte);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::string qjk_imprime_pdf(const std::string& fichier,
                                                                             const qjk::cli::DocumentPdf& document) {
  messagesQt = qInstallMessageHandler(&MessageQt);
  // Fonts and printing need an application; a command line has no screen to show anything on.
  int argc = 3;
  char nom[] = "qjk-cli", option[] = "-platform", plateforme[] = "offscreen";
  char* argv[] = {nom, option, plateforme, nullptr};
  QGuiApplication application(argc, argv);
  std::unique_ptr<qjk::Imprimante> p = qjk::ui::ImprimantePdf(QString::fromStdString(fichier));
  return document(*p);
}

static_assert(std::is_same_v<decltype(&qjk_imprime_pdf), qjk::cli::ImprimePdf>);
