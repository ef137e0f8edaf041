// The expense entry dialog.
#include "ui/entry/frm_saisie_depense.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/compute/partage.h"
#include "core/entry/listes_saisie.h"
#include "core/entry/saisie_nombres.h"
#include "core/group/associes.h"
#include "core/main/carnolets.h"
#include "ui/entry/cadre_mois.h"
#include "ui/group/frm_repartition_manuelle.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// Small helper buttons a keyboard user does not need to stop on.
QPushButton* PetitBouton(QWidget* parent, const QString& nom, const QString& texte) {
  // With no auto-default, Enter never presses these buttons. With NoFocus, Tab passes over them.
  // The width is the caption plus 24 pixels.
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->setMaximumWidth(b->fontMetrics().horizontalAdvance(texte) + 24);
  return b;
}

// Option k of the frame and the mode a line stores: option 0 is the split by hand.
constexpr const char* LibellesChoix[] = {"Définir manuellement", "Répartir à parts égales", "Répartir // mois",
                                         "Répartir // trimestre", "Répartir // année"};

}  // namespace

// The plain expense dialog is the transfer constructor in simple mode.
FrmSaisieDepense::FrmSaisieDepense(Espace& espace, int slot, QWidget* parent)
    : FrmSaisieDepense(espace, slot, ModeSaisie::Simple, parent) {}

// These captions fill the base class's NomsBoutons: the re-entry button's name, the VAT amount
// caption, HT, the help list and the months frame.
FrmSaisieDepense::FrmSaisieDepense(Espace& espace, int slot, ModeSaisie mode, QWidget* parent)
    : FrmSaisie(espace, slot, mode,
                {"OKRessaisir", "Montant TTC:", "Ht", "Saisie rapide du libellé: Double-Cliquer  sur une ligne ",
                 "Ecriture sur plusieurs mois"},
                parent) {
  const Compta& c = compta();
  setObjectName("FRMSaisieDepense");
  const QString nom = QString::fromStdString(NomDuCarnolet(c.NomCompta));
  setWindowTitle((Virement() ? "Virement: Débiter de " : "Saisie dépense de ") + nom);

  origine_ = new QListWidget(this);
  origine_->setObjectName("Origine");
  // The row index, not the text, is what Champs sends as Origine. The order is therefore the order
  // ListeOriginesDepense returns.
  for (const ElementListe& e : ListeOriginesDepense(c)) origine_->addItem(QString::fromStdString(e.Texte));
  frais_ = new QListWidget(this);
  frais_->setObjectName("ListeFrais");
  // Destination is sent as a row index. The expense code kept in the item is what
  // DestinationChoisie uses to pick the default percentage.
  for (const ElementListe& e : ListeFraisDepense(c)) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.Texte), frais_);
    item->setData(Qt::UserRole, e.Code);
  }
  // The starting 100 is replaced whenever an expense row becomes current.
  pourcentage_ = new QLineEdit("100", this);
  pourcentage_->setObjectName("Pourcentage");
  pourcentage_->setMaximumWidth(pourcentage_->fontMetrics().horizontalAdvance("00000000") + 12);
  boutonJustificatif_ = new QPushButton(this);
  boutonJustificatif_->setObjectName("CommandJustificatif");
  boutonJustificatif_->setAutoDefault(false);
  boutonJustificatif_->setToolTip("Prendre le numéro de justificatif suivant");
  cheque_ = new QLineEdit(this);
  cheque_->setObjectName("Cheque");
  cheque_->setMaxLength(20);
  QPushButton* modes[4];
  const char* const legendes[] = {"cb", "pre", "vir", "tip"};
  for (int i = 0; i < 4; ++i) {
    // The buttons show the lower-case legend.
    modes[i] = PetitBouton(this, QString("NC(%1)").arg(i), legendes[i]);
    // Stored as the grid's mode list writes it ("CB", "PRE"...): the search on the mode counts
    // the case, and would otherwise miss half the lines.
    connect(modes[i], &QPushButton::clicked, this,
            [this, i, legendes] { cheque_->setText(QString(legendes[i]).toUpper()); });
  }
  auto* ajouteAide = PetitBouton(this, "BtAjouteAide", "->");
  ajouteAide->setToolTip("Ajouter ce libellé aux textes d'aide");

  repartition_ = new QGroupBox("Répartition entre les médecins", this);
  repartition_->setObjectName("FrameRepartition");
  choixRepartition_ = new QButtonGroup(this);
  auto* lr = new QGridLayout(repartition_);
  // Each option's id is its index in LibellesChoix. Options 1 to 4 fill grid rows 0 to 3, and
  // option 0 (by hand) goes on row 4 next to DEF.
  for (int k : {1, 2, 3, 4, 0}) {
    auto* option = new QRadioButton(LibellesChoix[k], repartition_);
    option->setObjectName(QString("ChoixRepartition(%1)").arg(k));
    choixRepartition_->addButton(option, k);
    lr->addWidget(option, k == 0 ? 4 : k - 1, 0);
  }
  definir_ = new QPushButton("DEF", repartition_);
  definir_->setObjectName("BtDefinir");
  definir_->setAutoDefault(false);
  lr->addWidget(definir_, 4, 1);
  // The dialog starts on equal parts. DEF appears only while option 0 is checked.
  choixRepartition_->button(1)->setChecked(true);
  definir_->setVisible(false);
  // A journal that is not a group hides the frame, and Champs then sends mode 1.
  repartition_->setVisible(c.Groupe);

  auto* champs = new QGridLayout;
  // r is the current grid row. Each row moves it on once its field is placed.
  int r = 0;
  auto etiquette = [&](const QString& texte, QWidget* w) {
    auto* l = new QLabel(texte, this);
    l->setBuddy(w);
    return l;
  };
  auto rangee = [&](std::initializer_list<QWidget*> ws) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : ws) h->addWidget(w);
    h->addStretch(1);
    return h;
  };
  champs->addWidget(etiquette("Jour", jour_), r, 0);
  champs->addLayout(rangee({jour_, etiquette("Mois", mois_), mois_}), r++, 1);
  champs->addWidget(etiquette("Libellé", libelle_), r, 0);
  auto* hl = new QHBoxLayout;
  hl->addWidget(libelle_, 1);
  hl->addWidget(ajouteAide);
  champs->addLayout(hl, r++, 1);
  champs->addWidget(labelMontant_, r, 0);
  champs->addLayout(rangee({montant_, labelTVA_, tva_, labelHT_, ht_}), r++, 1);
  champs->addWidget(etiquette("Payé à partir de :", origine_), r, 0, Qt::AlignTop);
  champs->addWidget(origine_, r++, 1);
  champs->addWidget(etiquette("Rubriques frais:", frais_), r, 0, Qt::AlignTop);
  champs->addWidget(frais_, r++, 1);
  champs->addWidget(etiquette("% professionnel", pourcentage_), r, 0);
  champs->addLayout(rangee({pourcentage_}), r++, 1);
  champs->addWidget(etiquette("No justificatif:", justificatif_), r, 0);
  champs->addLayout(rangee({justificatif_, boutonJustificatif_}), r++, 1);
  champs->addWidget(etiquette("No du Chéque:", cheque_), r, 0);
  champs->addLayout(rangee({cheque_, modes[0], modes[1], modes[2], modes[3]}), r++, 1);
  champs->addLayout(rangee({coche_}), r++, 1);
  // The origin list is capped at about five text lines.
  origine_->setMaximumHeight((fontMetrics().height() + 4) * 5);

  // The split frame and the months frame go under the help list.
  Dispose(champs, {repartition_, cadreMois_});

  QWidget* ordre[] = {jour_, mois_, libelle_, montant_, tva_, ht_, origine_, frais_, pourcentage_, justificatif_,
                      boutonJustificatif_, cheque_, coche_, aides_};
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
  // The split options follow the help list in their display order (1, 2, 3, 4, then 0), then DEF,
  // the months frame and the buttons.
  QWidget* precedent = aides_;
  for (int k : {1, 2, 3, 4, 0}) {
    setTabOrder(precedent, choixRepartition_->button(k));
    precedent = choixRepartition_->button(k);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{definir_, cadreMois_->premier(), cadreMois_->dernier(),
                                                    cadreMois_->pas(), cadreMois_->bouton(), okRessaisir_, ok_,
                                                    quitter_, aide_}) {
    setTabOrder(precedent, w);
    precedent = w;
  }

  // The voucher button gets its text and state before any line is written.
  RemplitAides(RemplitAidesDepenses(c.AidesDepenses));
  MetsAJourJustificatif();
  connect(frais_, &QListWidget::currentRowChanged, this, &FrmSaisieDepense::DestinationChoisie);
  connect(boutonJustificatif_, &QPushButton::clicked, this, [this] {
    // When there is no next number the box is left as it is. MetsAJourJustificatif has already
    // disabled the button in that case.
    if (const auto n = JustificatifSuivant(compta())) justificatif_->setText(QString::number(*n));
  });
  // idToggled also fires for the option being unchecked. Only the newly checked one decides
  // whether DEF shows.
  connect(choixRepartition_, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
    if (coche) definir_->setVisible(id == 0);
  });
  connect(definir_, &QPushButton::clicked, this, &FrmSaisieDepense::Definir);
  connect(ajouteAide, &QPushButton::clicked, this, &FrmSaisieDepense::AjouteAide);
  // Only "Ok" lines emit ligneAjoutee. A series accepts the dialog, so the button is not refreshed
  // after one.
  connect(this, &FrmSaisie::ligneAjoutee, this, &FrmSaisieDepense::MetsAJourJustificatif);
  // The connection above is already made, so making the first expense current also sets the
  // percentage from its code.
  if (origine_->count() > 0) origine_->setCurrentRow(0);
  if (frais_->count() > 0) frais_->setCurrentRow(0);
  resize(860, 620);
}

// Option 0 (by hand) is stored as 5 and no checked option as 1. Options 1 to 4 keep their id. For
// example, "Répartir // trimestre" is id 3 and gives 3.
std::int16_t FrmSaisieDepense::ModeRepartition() const {
  const int id = choixRepartition_->checkedId();
  return static_cast<std::int16_t>(id == 0 ? 5 : id < 0 ? 1 : id);
}

// The single line and the series read the same fields. The series also takes the months frame's
// values.
LigneSaisie FrmSaisieDepense::Construit() const { return LigneDepense(compta(), Champs()); }

LignesSerie FrmSaisieDepense::ConstruitSerie() const { return SerieDepense(compta(), Champs(), cadreMois_->Champs()); }

ChampsDepense FrmSaisieDepense::Champs() const {
  ChampsDepense s;
  LitChampsCommuns(s);
  s.Pourcentage = pourcentage_->text().toStdString();
  s.Cheque = cheque_->text().toStdString();
  s.Origine = LigneChoisie(origine_);
  // A list with no selected row gives -1, and core decides whether that is refused.
  s.Destination = LigneChoisie(frais_);
  // The frame is hidden in a one-practitioner journal, on its first option.
  s.ModeRepartition = compta().Groupe ? ModeRepartition() : 1;
  // The manual parts go with every line, whatever the mode. They are those of the last accepted
  // DEF window, or the initial parts_.
  for (int a = 0; a < NombreMedecins; ++a) s.PartsManuelles[a] = parts_[a];
  return s;
}

QWidget* FrmSaisieDepense::Champ(ChampSaisie c) const {
  switch (c) {
    case ChampSaisie::Origine: return origine_;
    case ChampSaisie::Destination: return frais_;
    case ChampSaisie::Pourcentage: return pourcentage_;
    // A refused split sends the focus to DEF.
    case ChampSaisie::Repartition: return definir_;
    default: return FrmSaisie::Champ(c);
  }
}

// Day, month, origin, expense, percentage, VAT rate and split stay for the next line.
void FrmSaisieDepense::Vide() {
  for (QLineEdit* b : {libelle_, montant_, ht_, justificatif_, cheque_}) b->clear();
  coche_->setChecked(false);
}

void FrmSaisieDepense::AideChoisie(int position) {
  // A position outside the expense list leaves the current row unchanged. A valid one makes that
  // row current, which also resets the percentage.
  if (position >= 0 && position < frais_->count()) frais_->setCurrentRow(position);
}

void FrmSaisieDepense::DestinationChoisie(int rangee) {
  // -1 arrives when no row is current.
  if (rangee < 0) return;
  const auto code = static_cast<std::int16_t>(frais_->item(rangee)->data(Qt::UserRole).toInt());
  pourcentage_->setText(Q(PourcentageParDefaut(code)));
}

void FrmSaisieDepense::MetsAJourJustificatif() {
  boutonJustificatif_->setText(QString::fromStdString(TexteBoutonJustificatif(compta())));
  boutonJustificatif_->setEnabled(JustificatifSuivant(compta()).has_value());
}

// The associates are checked first, then the amount. The window opens on the current parts_, which
// are replaced only when it is accepted, so cancelling keeps the previous split.
void FrmSaisieDepense::Definir() {
  const Compta& c = compta();
  if (NombreAssocies(c) == 0) {
    dialogues().Message(this, "QJK", Q(MessagesGroupe::AucunAssocie), Dialogues::Boutons::Ok,
                        Dialogues::Icone::Information);
    return;
  }
  // The split is of the amount the line will store: a refund typed "+90" is split as -90.
  const std::string texte = montant_->text().toStdString();
  const std::optional<Monnaie> montant = MontantDepense(texte);
  if (!montant) {
    Refuse({ChampSaisie::Montant,
            std::string(SaisieVide(texte) ? MessagesSaisie::MontantDepenseVide : MessagesSaisie::MontantNonValide)});
    return;
  }
  FrmRepartitionManuelle fenetre(c, libelle_->text().toStdString(), *montant, parts_, this);
  if (fenetre.exec() == QDialog::Accepted) parts_ = fenetre.parts();
}

void FrmSaisieDepense::AjouteAide() {
  if (SaisieVide(libelle_->text().toStdString())) return;
  // With no current expense, the text is stored with position 0. For example, a current row of -1
  // becomes 0.
  const int rangee = std::max(frais_->currentRow(), 0);
  // Every false return from AjouteAide is reported as the 100-line limit, and the list is left
  // unrebuilt.
  if (!qjk::AjouteAide(compta(), "D", libelle_->text().toStdString(), static_cast<std::int16_t>(rangee))) {
    dialogues().Message(this, "QJK", "100 lignes maximum", Dialogues::Boutons::Ok, Dialogues::Icone::Information);
    return;
  }
  // The list is rebuilt from the journal's help texts, so the new text shows at once.
  RemplitAides(RemplitAidesDepenses(compta().AidesDepenses));
}

}  // namespace qjk::ui
