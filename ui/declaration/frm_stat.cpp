// The statistics window.
#include "ui/declaration/frm_stat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/compute/calcul_compta.h"
#include "core/declaration/resultats_annee.h"
#include "core/declaration/statistiques.h"
#include "ui/main/curseur_occupe.h"

namespace qjk::ui {
namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

FrmStat::FrmStat(const Compta& c, ResultatsCalcul& r, Dialogues& d, QWidget* parent)
    : FenetreEtat(d, parent, "Texte"), c_(c), r_(r) {
  setObjectName("FrmStat");
  setWindowTitle(Q(TitreStatistiques(c)));
  {
    // The busy cursor lasts only for the forced computation of r from c; leaving the block
    // restores it before any widget is built.
    CurseurOccupe occupe;
    CalculeComptaForce(c, r);
  }
  liste_ = new QListWidget(this);
  liste_->setObjectName("List2");
  // Row 0 is c.NomsMedecins[0] prefixed by "0  ", and rows 1 to NombreMedecins come from
  // EntreeListeMedecin, so a row's index is the number later passed to EtatStatistiques.
  liste_->addItem("0  " + Q(c.NomsMedecins[0]));
  for (int a = 1; a <= NombreMedecins; ++a) liste_->addItem(Q(EntreeListeMedecin(c, a)));
  // Six rows tall plus the frame above and below, so the list never grows past six names.
  liste_->setMaximumHeight(liste_->sizeHintForRow(0) * 6 + 2 * liste_->frameWidth());
  auto* cliquer = new QLabel("Cliquer sur le nom d'un médecin", this);
  auto* calcul = new QLabel(Q(LegendeCalculStatistiques(c)), this);
  calcul->setObjectName("LabelCalcul");

  auto* haut = new QHBoxLayout;
  haut->addWidget(liste_, 1);
  auto* droite = new QVBoxLayout;
  droite->addWidget(cliquer);
  droite->addWidget(calcul);
  droite->addStretch(1);
  haut->addLayout(droite, 1);
  principal_->addLayout(haut);

  // A journal that is not a group keeps only statement 0: the list and its hint are hidden.
  if (!c.Groupe) {
    liste_->hide();
    cliquer->hide();
  }
  connect(liste_, &QListWidget::itemSelectionChanged, this, [this] {
    const auto choisis = liste_->selectedItems();
    // The row of the first selected item picks the statement; an empty selection changes nothing.
    if (!choisis.isEmpty()) MontreEtat(EtatStatistiques(c_, r_, liste_->row(choisis.first())));
  });
  // Statement 0 is shown before any click.
  MontreEtat(EtatStatistiques(c, r, 0));
  QuitterParDefaut(!c.Groupe);  // Enter on a name shows it
  OrdreTabulation({c.Groupe ? liste_ : nullptr});
  resize(640, c.Groupe ? 640 : 560);
  if (c.Groupe) liste_->setFocus();
  else boite()->setFocus();
}

}  // namespace qjk::ui
