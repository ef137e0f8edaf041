// The journal properties window.
#include "ui/group/frm_proprietes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qjk::ui {
namespace {

// Converts a core std::string to a QString; QString::fromStdString reads it as UTF-8, so accented
// journal texts keep their accents.
QString Q(const std::string& t) { return QString::fromStdString(t); }

// Creates a radio button owned by parent. The object name lets the button be found by name, for
// example with findChild.
QRadioButton* Option(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QRadioButton(texte, parent);
  b->setObjectName(nom);
  return b;
}

// A glimpse of the ledger's heading in each colour style.
QPixmap Apercu(const QColor& texte, const QColor& fond) {
  // The preview is 84×22 pixels. A divider at x = 28 splits it into a 28-pixel "J" column and a
  // 56-pixel "Libellé" column.
  QPixmap p(84, 22);
  p.fill(fond);
  QPainter g(&p);
  // The border and divider use one fixed grey-blue in both previews. Drawing to width − 1 and
  // height − 1 keeps the right and bottom edges of the outline inside the pixmap.
  g.setPen(QColor(160, 160, 200));
  g.drawRect(0, 0, p.width() - 1, p.height() - 1);
  g.drawLine(28, 0, 28, p.height());
  // The pen changes to the style's text colour only after the frame is drawn, so only the two
  // labels take that colour.
  g.setPen(texte);
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(11);
  g.setFont(f);
  g.drawText(QRect(0, 0, 28, p.height()), Qt::AlignCenter, "J");
  g.drawText(QRect(28, 0, p.width() - 28, p.height()), Qt::AlignCenter, "Libellé");
  return p;
}

// Builds a titled box whose vertical layout stacks the given widgets in list order; addWidget
// moves each widget into the box. The title is read as UTF-8 so accented titles display correctly.
QGroupBox* Cadre(QWidget* parent, const char* titre, std::initializer_list<QWidget*> elements) {
  auto* cadre = new QGroupBox(QString::fromUtf8(titre), parent);
  auto* l = new QVBoxLayout(cadre);
  for (QWidget* w : elements) l->addWidget(w);
  return cadre;
}

}  // namespace

// The constructor creates the widgets, pairs the radio buttons, lays them out, and only then reads
// the journal's properties into them. The journal is only read here; nothing is written until
// ModifieProprietes applies choix().
FrmProprietes::FrmProprietes(const Compta& c, QWidget* parent) : QDialog(parent) {
  setObjectName("FrmProprietes");
  setWindowTitle(Q(TitreProprietes(c)));

  classique_ = Option(this, "Option6", "Classique");
  fun_ = Option(this, "Option5", "Fun");
  professionnelle_ = Option(this, "Option1", "Professionnelle (frais:Achat, charges sociales...)");
  personnelle_ = Option(this, "Option2", "Personnelle (frais: Cadeaux, Voyage.....)");
  seul_ = Option(this, "Option3", "Un seul utilisateur");
  groupe_ = Option(this, "Option4", "Plusieurs associés (Groupe)");
  tva_ = new QCheckBox("Saisir la Tva  et calculer les frais et la 2035  en HT", this);
  tva_->setObjectName("Check2");
  emprunts_ = new QCheckBox(Q(TexteEmprunts(c)), this);
  emprunts_->setObjectName("Check3");
  autres_ = new QCheckBox(Q(TexteAutresRecettes(c)), this);
  autres_->setObjectName("Check4");
  auto* recettes = new QLabel(Q(TexteRecettesProprietes(c)), this);
  recettes->setObjectName("Label1");
  recettes->setWordWrap(true);

  // Each frame's options are a group of their own.
  for (auto paire : {std::pair{classique_, fun_}, std::pair{professionnelle_, personnelle_}, std::pair{seul_, groupe_}}) {
    // Each pair gets its own exclusive QButtonGroup. Checking one option then unchecks only its
    // partner, whatever box the button is later laid out in.
    auto* g = new QButtonGroup(this);
    g->addButton(paire.first);
    g->addButton(paire.second);
  }

  auto* couleurs = new QGroupBox("Couleurs", this);
  auto* lc = new QGridLayout(couleurs);
  // Wraps a preview pixmap in a label owned by the dialog, so it can sit in the colour grid beside
  // its option.
  auto image = [this](const QPixmap& p) {
    auto* l = new QLabel(this);
    l->setPixmap(p);
    return l;
  };
  lc->addWidget(classique_, 0, 0);
  // The classic preview is white on pure blue. The fun preview (next row) is blue on pale yellow.
  lc->addWidget(image(Apercu(Qt::white, QColor(0, 0, 255))), 0, 1);
  lc->addWidget(fun_, 1, 0);
  lc->addWidget(image(Apercu(QColor(0, 0, 255), QColor(255, 255, 192))), 1, 1);

  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("CommandOk");
  ok->setDefault(true);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("CommandQuitter");
  // Quitter never takes over as the default button, so Enter keeps meaning Ok even when Quitter
  // has the focus.
  quitter->setAutoDefault(false);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(quitter);

  auto* l = new QVBoxLayout(this);
  l->addWidget(couleurs);
  l->addWidget(Cadre(this, "Comptabilité professionnelle ou personnelle", {professionnelle_, personnelle_}));
  l->addWidget(Cadre(this, "Un utilisateur ou plusieurs", {seul_, groupe_}));
  l->addWidget(Cadre(this, "Tva", {tva_}));
  l->addWidget(Cadre(this, "Recettes", {recettes, emprunts_, autres_}));
  l->addLayout(boutons);

  // Exactly one button of each pair is checked here, which choix() relies on: each pair's state is
  // read from one button alone.
  const Proprietes p = LitProprietes(c);
  (p.fun ? fun_ : classique_)->setChecked(true);
  (p.professionnel ? professionnelle_ : personnelle_)->setChecked(true);
  (p.groupe ? groupe_ : seul_)->setChecked(true);
  tva_->setChecked(p.tva);
  emprunts_->setChecked(p.emprunts);
  autres_->setChecked(p.autresRecettes);

  // Ok only closes the window with Accepted. Reading and applying the choices is left to whoever
  // called exec().
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
  (p.fun ? fun_ : classique_)->setFocus();
}

// Each flag comes from one button of its pair. Because the pairs are exclusive and one button is
// always checked, false means its partner is selected.
Proprietes FrmProprietes::choix() const {
  Proprietes p;
  p.fun = fun_->isChecked();
  p.professionnel = professionnelle_->isChecked();
  p.groupe = groupe_->isChecked();
  p.tva = tva_->isChecked();
  p.emprunts = emprunts_->isChecked();
  p.autresRecettes = autres_->isChecked();
  return p;
}

// Runs the dialog modally on the stack. Any exit other than Ok returns a value-initialised
// ChangementProprietes and leaves c untouched. Otherwise AppliqueProprietes writes the choices
// into c and reports what changed.
ChangementProprietes ModifieProprietes(Compta& c, QWidget* parent) {
  FrmProprietes f(c, parent);
  if (f.exec() != QDialog::Accepted) return {};
  return AppliqueProprietes(c, f.choix());
}

}  // namespace qjk::ui
