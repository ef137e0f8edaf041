// ImprimanteQt: the printing seam on a QPrinter, a real printer or a PDF file. Columns are
// counted in characters of a fixed-pitch font; a document is one print job with page breaks,
// and a line that no longer fits on its page goes to the next one.
// Also the program's printer: the settings "Choix imprimante..." picks in the desktop's print
// dialog (which offers printing to a PDF file) and every print command uses.
#pragma once

#include <QFont>
#include <functional>
#include <memory>
#include <string>

#include "core/workspace/imprimante.h"

class QPainter;
class QPrinter;
class QString;
class QWidget;

namespace qjk::ui {

class Dialogues;

class ImprimanteQt : public Imprimante {
 public:
  explicit ImprimanteQt(QPrinter& imprimante);
  ~ImprimanteQt() override;

  void Police(std::string_view nom, double taille) override;
  void Gras(bool gras) override;
  void Orientation(OrientationPage o) override { orientation_ = o; }
  void Colonne(int n) override;
  void Texte(std::string_view t) override;
  void FinLigne() override;
  void NouvellePage() override;
  bool FinDocument() override;
  std::string Erreur() const override { return erreur_; }

 private:
  // Starts the job on the first output; false when the printer cannot start.
  bool Pret();
  void SautDePage();
  void Echec(std::string erreur);

  QPrinter& imprimante_;
  std::unique_ptr<QPainter> peintre_;
  QFont police_;
  OrientationPage orientation_ = OrientationPage::Portrait;
  bool echec_ = false;
  std::string erreur_;
  int colonne_ = 0;  // characters on the line so far
  double y_ = 0;     // top of the line, in device pixels
};

// A printer writing one PDF file on A4 paper, with the program's margins (qjk-cli).
std::unique_ptr<Imprimante> ImprimantePdf(const QString& fichier);

// The settings every print command uses (default printer, or what "Choix imprimante..." chose).
QPrinter& ImprimanteProgramme();
// The desktop's print dialog on those settings. False when cancelled.
bool ChoisitImprimante(QWidget* parent);

// The printer in use: the Qt one on ImprimanteProgramme() unless a test installed another.
Imprimante& imprimante();
// Installs p and returns the previous printer.
std::unique_ptr<Imprimante> InstalleImprimante(std::unique_ptr<Imprimante> p);

// A print command: `document` writes one document on imprimante() under the busy pointer and
// returns what the core printout returns; a message (a refusal, a printer that could not start)
// is shown through d. True when printed.
bool Imprime(QWidget* parent, Dialogues& d, const std::function<std::string(Imprimante&)>& document);

}  // namespace qjk::ui
