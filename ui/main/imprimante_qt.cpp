// Printing on a QPrinter.
#include "ui/main/imprimante_qt.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "core/workspace/encodage.h"
#include "core/workspace/imprimante_texte.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/polices.h"

namespace qjk::ui {
namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// A PDF output without a file name counts as no printer chosen at all.
std::string MessageDemarrage(const QPrinter& p) {
  const std::string aucune =
      "Aucune imprimante n'est prête : choisir une imprimante ou un fichier PDF par « Choix imprimante... ».";
  if (p.outputFormat() == QPrinter::PdfFormat) {
    if (p.outputFileName().isEmpty()) return aucune;
    return "Impossible d'écrire le fichier PDF « " + p.outputFileName().toStdString() + " ».";
  }
  if (p.printerName().isEmpty()) return aucune;
  return "L'imprimante « " + p.printerName().toStdString() + " » n'a pas pu démarrer.";
}

void ReglePages(QPrinter& p) { p.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter); }

// The QPrinter is a base so that it is built before the printer that paints on it.
struct SortiePdf {
  // No printer is asked for: a PDF file needs no print system.
  QPrinter pdf{QPrinterInfo(), QPrinter::HighResolution};
};

class ImprimanteFichierPdf : private SortiePdf, public ImprimanteQt {
 public:
  // ImprimanteQt keeps a reference to pdf, already built as the earlier base; the output settings
  // are applied only afterwards, before any printing starts.
  explicit ImprimanteFichierPdf(const QString& fichier) : ImprimanteQt(pdf) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(fichier);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    ReglePages(pdf);
  }
};

}  // namespace

// The default font goes through Police, which maps Courier New to the desktop's fixed-pitch font.
ImprimanteQt::ImprimanteQt(QPrinter& imprimante) : imprimante_(imprimante) { Police("Courier New", 10); }

// A document left unfinished still has its painter ended when the printer is destroyed.
ImprimanteQt::~ImprimanteQt() {
  if (peintre_) peintre_->end();
}

void ImprimanteQt::Police(std::string_view nom, double taille) {
  // The bold setting survives a change of font.
  const bool gras = police_.bold();
  // Printed columns are counted in characters: the documents' two fonts become the desktop's
  // fixed-pitch font, any other asks for one.
  if (nom == "Courier New" || nom == "System") {
    police_ = PoliceFixe();
  } else {
    police_ = QFont(QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())));
    police_.setStyleHint(QFont::TypeWriter);
    police_.setFixedPitch(true);
  }
  // A zero or negative size falls back to 10 points.
  police_.setPointSizeF(taille > 0 ? taille : 10);
  police_.setBold(gras);
  if (peintre_) peintre_->setFont(police_);
}

void ImprimanteQt::Gras(bool gras) {
  police_.setBold(gras);
  if (peintre_) peintre_->setFont(police_);
}

void ImprimanteQt::Echec(std::string erreur) {
  echec_ = true;
  erreur_ = std::move(erreur);
}

bool ImprimanteQt::Pret() {
  // A failure is sticky: every later output call of the document does nothing until FinDocument
  // clears it.
  if (echec_) return false;
  if (peintre_) return true;
  erreur_.clear();
  // The orientation must be set before begin(), because it governs the first page.
  imprimante_.setPageOrientation(orientation_ == OrientationPage::Paysage ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
  peintre_ = std::make_unique<QPainter>();
  if (!peintre_->begin(&imprimante_)) {
    // Resetting the painter after a failed begin() keeps peintre_ null, so the next call fails
    // through echec_ instead of painting.
    peintre_.reset();
    Echec(MessageDemarrage(imprimante_));
    return false;
  }
  peintre_->setFont(police_);
  colonne_ = 0;
  y_ = 0;
  return true;
}

void ImprimanteQt::SautDePage() {
  // The orientation is reapplied on each page break, so a call to Orientation takes effect from
  // the next page on.
  imprimante_.setPageOrientation(orientation_ == OrientationPage::Paysage ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
  if (!imprimante_.newPage()) Echec("L'impression s'est interrompue en changeant de page.");
  colonne_ = 0;
  y_ = 0;
}

void ImprimanteQt::Colonne(int n) {
  if (!Pret()) return;
  // Columns are 1-based and clamped. At column 30, Colonne(10) ends the line and moves to index 9;
  // Colonne(0) means column 1.
  const int cible = std::clamp(n, 1, ColonneMax) - 1;
  if (colonne_ > cible) FinLigne();
  colonne_ = cible;
}

void ImprimanteQt::Texte(std::string_view t) {
  if (!Pret()) return;
  const QFontMetricsF m(police_, &imprimante_);
  // A line that does not fit under the previous ones starts the next page.
  if (y_ > 0 && y_ + m.lineSpacing() > imprimante_.height()) {
    SautDePage();
    if (echec_) return;
  }
  const std::string s = TexteAImprimer(t, colonne_);
  // With a fixed-pitch font, every character is as wide as an "M". Column 9 with a 50-pixel M
  // starts at x = 450, and the baseline is at y_ plus the ascent.
  const double largeur = m.horizontalAdvance(QLatin1Char('M'));
  peintre_->drawText(QPointF(colonne_ * largeur, y_ + m.ascent()), Q(s));
  colonne_ += static_cast<int>(NombreCaracteres(s));
}

void ImprimanteQt::FinLigne() {
  if (!Pret()) return;
  // FinLigne moves down without checking the page; the next Texte call decides whether a new page
  // is needed.
  y_ += QFontMetricsF(police_, &imprimante_).lineSpacing();
  colonne_ = 0;
}

void ImprimanteQt::NouvellePage() {
  if (!Pret()) return;
  SautDePage();
}

bool ImprimanteQt::FinDocument() {
  // A failing end() is recorded only when no earlier failure exists, so the first message is kept.
  if (peintre_ && !peintre_->end() && !echec_) Echec("L'impression n'a pas pu se terminer.");
  peintre_.reset();
  const bool ok = !echec_;
  // On failure, erreur_ is kept so that Erreur() can still report it after the reset below.
  if (ok) erreur_.clear();
  // The next document starts afresh, and tries the printer again.
  echec_ = false;
  orientation_ = OrientationPage::Portrait;
  colonne_ = 0;
  y_ = 0;
  return ok;
}

std::unique_ptr<Imprimante> ImprimantePdf(const QString& fichier) {
  return std::make_unique<ImprimanteFichierPdf>(fichier);
}

QPrinter& ImprimanteProgramme() {
  // Kept until the process ends: a printer destroyed by a static destructor would outlive the
  // application it belongs to.
  static QPrinter* p = [] {
    auto* q = new QPrinter(QPrinter::HighResolution);
    ReglePages(*q);
    return q;
  }();
  return *p;
}

bool ChoisitImprimante(QWidget* parent) {
  // The dialog edits the shared program printer itself, so an accepted choice holds for every
  // later print command.
  QPrintDialog d(&ImprimanteProgramme(), parent);
  d.setWindowTitle("Choix imprimante");
  d.setOption(QAbstractPrintDialog::PrintToFile, true);
  return d.exec() == QDialog::Accepted;
}

namespace {
std::unique_ptr<Imprimante>& Installee() {
  // Never destroyed, like the printer it paints on.
  static auto* p = new std::unique_ptr<Imprimante>;
  return *p;
}
}  // namespace

Imprimante& imprimante() {
  std::unique_ptr<Imprimante>& p = Installee();
  // The Qt printer on the program's settings is built on first use, unless another printer was
  // installed before.
  if (!p) p = std::make_unique<ImprimanteQt>(ImprimanteProgramme());
  return *p;
}

std::unique_ptr<Imprimante> InstalleImprimante(std::unique_ptr<Imprimante> p) {
  // The previous printer is returned to the caller; it is null if none was ever used.
  std::swap(Installee(), p);
  return p;
}

bool Imprime(QWidget* parent, Dialogues& d, const std::function<std::string(Imprimante&)>& document) {
  std::string message;
  {
    // The busy pointer lasts only while the document is written, so it is gone before any message
    // box appears.
    CurseurOccupe occupe;
    message = document(imprimante());
  }
  // An empty message from the printout means success.
  if (message.empty()) return true;
  d.Message(parent, "QJK", Q(message), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  return false;
}

}  // namespace qjk::ui
