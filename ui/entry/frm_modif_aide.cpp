// The expense help-text editor.
#include "ui/entry/frm_modif_aide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/entry/aides.h"
#include "core/entry/listes_saisie.h"
#include "ui/main/controles.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// The same prompt serves both creating and modifying a help text.
const QString InviteLibelle = "Taper le nouveau libellé d'aide";

}  // namespace

FrmModifAide::FrmModifAide(Compta& c, QWidget* parent) : QDialog(parent), c_(c) {
  setObjectName("FrmModifAide");
  setWindowTitle("Modifier les aides de saisie.");
  libelles_ = new QListWidget(this);
  libelles_->setObjectName("ListeLibelle");
  frais_ = new QListWidget(this);
  frais_->setObjectName("ListeFrais");
  frais_->setToolTip("Double-cliquer sur un frais.");
  // The expense categories are listed once. A help text's Position is a row in this list.
  for (const ElementListe& e : ListeFraisDepense(c_)) frais_->addItem(QString::fromStdString(e.Texte));

  auto* creer = BoutonSansEntree(this, "BtCreer", "Créer nouveau libellé");
  auto* modifier = BoutonSansEntree(this, "BtModifier", "Modifier libellé");
  auto* supprimer = BoutonSansEntree(this, "BtSupprimer", "Supprimer");
  auto* monte = BoutonSansEntree(this, "BtMonte", "");
  monte->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  monte->setToolTip("Monter");
  auto* descend = BoutonSansEntree(this, "BtDescent", "");
  descend->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  descend->setToolTip("Descendre");
  auto* quitter = BoutonSansEntree(this, "BtQuitter", "&Quitter");

  auto* grille = new QGridLayout;
  grille->addWidget(new QLabel("Libellé des aides  de saisie", this), 0, 0);
  grille->addWidget(new QLabel("Rubrique de frais correspondante.", this), 0, 1);
  grille->addWidget(libelles_, 1, 0);
  grille->addWidget(frais_, 1, 1);
  auto* fleches = new QVBoxLayout;
  fleches->addStretch();
  fleches->addWidget(monte);
  fleches->addWidget(descend);
  fleches->addStretch();
  grille->addLayout(fleches, 1, 2);
  auto* boutons = new QHBoxLayout;
  for (QPushButton* b : {creer, modifier, supprimer}) boutons->addWidget(b);
  boutons->addStretch();
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addLayout(grille, 1);
  l->addLayout(boutons);
  resize(640, 420);

  // Moving in the help list selects that help's category in the right-hand list.
  connect(libelles_, &QListWidget::currentRowChanged, this, [this] { MontrePosition(); });
  connect(frais_, &QListWidget::itemDoubleClicked, this, &FrmModifAide::ChoisitFrais);
  connect(creer, &QPushButton::clicked, this, &FrmModifAide::Creer);
  connect(modifier, &QPushButton::clicked, this, &FrmModifAide::Modifier);
  connect(supprimer, &QPushButton::clicked, this, &FrmModifAide::Supprimer);
  // Up and down share Deplace and differ only by the core operation they pass in.
  connect(monte, &QPushButton::clicked, this, [this] { Deplace(&MonteAide); });
  connect(descend, &QPushButton::clicked, this, [this] { Deplace(&DescendAide); });
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  // The window opens with no help text selected.
  RemplitLibelles(-1);
}

void FrmModifAide::RemplitLibelles(int selection) {
  // The blocker stops clear() and the refill from emitting currentRowChanged at every step.
  // MontrePosition then runs once at the end.
  const QSignalBlocker bloque(libelles_);
  libelles_->clear();
  // Items of the expense list are entries 0..n-1, so a row is its entry.
  for (const ElementAide& e : RemplitAidesDepenses(c_.AidesDepenses))
    libelles_->addItem(QString::fromStdString(e.Texte));
  // A selection past the end gives none: deleting the last of five helps (row 4) leaves 4 items,
  // so 4 is refused and nothing is selected.
  libelles_->setCurrentRow(selection < libelles_->count() ? selection : -1);
  MontrePosition();
}

void FrmModifAide::MontrePosition() {
  const int e = libelles_->currentRow();
  // A position read from the file may point past the list: then nothing is selected.
  const int p = e >= 0 ? c_.AidesDepenses[e].Position : -1;
  if (p >= 0 && p < frais_->count()) frais_->setCurrentRow(p);
  else frais_->setCurrentRow(-1);
}

void FrmModifAide::ChoisitFrais(QListWidgetItem* item) {
  const int e = libelles_->currentRow();
  if (!item || e < 0) return;
  // Double-clicking a category sets it as the selected help's position. The journal is marked
  // modified only when ChangePositionAide accepts. The list is rebuilt either way, with the same
  // help still selected.
  if (ChangePositionAide(c_.AidesDepenses, e, static_cast<std::int16_t>(frais_->row(item)))) Modifie();
  RemplitLibelles(e);
}

void FrmModifAide::Creer() {
  // The input is limited to TexteFixe<30>::Largeur characters. Cancelling returns before anything
  // changes.
  const auto texte = dialogues().Saisie(this, "Rajouter une ligne en fin d'aide", InviteLibelle, {},
                                        static_cast<int>(TexteFixe<30>::Largeur));
  if (!texte) return;
  int e = -1;
  switch (CreeAide(c_.AidesDepenses, texte->toStdString(), &e)) {
    // An empty text leaves without rebuilding the list. A full list shows the 100-line message and
    // then rebuilds the list.
    case CreationAide::TexteVide: return;
    case CreationAide::ListePleine:
      dialogues().Message(this, "QJK", "100 lignes maximum", Dialogues::Boutons::Ok, Dialogues::Icone::Information);
      break;
    case CreationAide::Cree: Modifie(); break;
  }
  // A created help is selected at its new entry. When CreeAide leaves e at -1, the current row is
  // kept.
  RemplitLibelles(e >= 0 ? e : libelles_->currentRow());
}

void FrmModifAide::Modifier() {
  const int e = libelles_->currentRow();
  if (e < 0) return;
  const QString actuel = libelles_->item(e)->text();
  // The box opens with the current text. The journal is marked only when ModifieAide accepts the
  // new one.
  const auto texte = dialogues().Saisie(this, "Modifier une ligne d'aide", InviteLibelle, actuel,
                                        static_cast<int>(TexteFixe<30>::Largeur));
  if (!texte || !ModifieAide(c_.AidesDepenses, e, texte->toStdString())) return;
  Modifie();
  RemplitLibelles(e);
}

void FrmModifAide::Supprimer() {
  const int e = libelles_->currentRow();
  // After a removal, the same row is selected again, so the next help takes its place; if the last
  // help was removed, nothing is selected.
  if (e < 0 || !SupprimeAide(c_.AidesDepenses, e)) return;
  Modifie();
  RemplitLibelles(e);
}

void FrmModifAide::Deplace(int (*operation)(TableAides&, int)) {
  const int e = libelles_->currentRow();
  if (e < 0) return;
  // The operation returns the help's new index, or a negative value when it did not move. The
  // selection follows the help to its new row.
  const int nouvelle = operation(c_.AidesDepenses, e);
  if (nouvelle < 0) return;
  Modifie();
  RemplitLibelles(nouvelle);
}

// Closing the journal must ask to save what was edited here.
void FrmModifAide::Modifie() { c_.Modifs.AidesModifiees = true; }

}  // namespace qjk::ui
