// The line-copy window.
#include "ui/entry/frm_recup_ligne.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "core/entry/plusieurs_mois.h"
#include "core/main/carnolets.h"
#include "ui/entry/cadre_mois.h"
#include "ui/group/lignes_medecins.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {

// The line is kept as a copy in source_, so the dialog does not depend on the caller's line
// staying alive. The day, label, amount and months come prefilled from the line and the suggested
// frequency pas.
FrmRecupLigne::FrmRecupLigne(Compta& cible, ResultatsCalcul& resultats, const Ecriture& source, int pas,
                             QWidget* parent)
    : QDialog(parent), cible_(cible), resultats_(resultats), source_(source) {
  setObjectName("frmRecupLigne");
  setWindowTitle("Copier dans la compta " + QString::fromStdString(NomDuCarnolet(cible.NomCompta)));
  // The decimal separator is passed so that the amount prefilled in the box uses the same
  // separator the user types.
  const ChampsRecupLigne champs = ChampsRecupInitiaux(source, pas, SeparateurDecimal());

  jour_ = new QLineEdit(this);
  jour_->setObjectName("Jour");
  jour_->setMaxLength(2);
  // The box takes two digits, but its width holds four characters plus a margin.
  jour_->setMaximumWidth(jour_->fontMetrics().horizontalAdvance("0000") + 12);
  libelle_ = new QLineEdit(this);
  libelle_->setObjectName("Libelle");
  // 30 characters typed, but a label of 40 written elsewhere is not cut on its way.
  libelle_->setMaxLength(std::max<int>(30, QTexte(champs.Libelle).size()));
  montant_ = new QLineEdit(this);
  montant_->setObjectName("Montant");
  cadre_ = new CadreMois("Ecriture sur plusieurs mois", this);
  quitter_ = new QPushButton("&Quitter", this);
  quitter_->setObjectName("CancelButton");
  quitter_->setAutoDefault(false);
  // Enter anywhere writes the series: it is the window's only action.
  cadre_->bouton()->setDefault(true);

  jour_->setText(QTexte(champs.Jour));
  libelle_->setText(QTexte(champs.Libelle));
  montant_->setText(QTexte(champs.Montant));
  cadre_->Remplit(champs.mois);

  auto* grille = new QGridLayout;
  auto ligne = [&](int r, const QString& texte, QWidget* w) {
    auto* l = new QLabel(texte, this);
    l->setBuddy(w);
    grille->addWidget(l, r, 0);
    grille->addWidget(w, r, 1);
  };
  ligne(0, "Jour", jour_);
  ligne(1, "Libellé:", libelle_);
  ligne(2, cible.GereTVA ? "Montant TTC:" : "Montant:", montant_);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(quitter_);
  auto* l = new QVBoxLayout(this);
  l->addLayout(grille);
  l->addWidget(cadre_);
  l->addLayout(boutons);

  // Tab goes from day to label to amount, then through the months frame's first month, last month,
  // step and its button, and ends on "&Quitter".
  QWidget* ordre[] = {jour_, libelle_, montant_, cadre_->premier(), cadre_->dernier(), cadre_->pas(), cadre_->bouton(),
                      quitter_};
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
  connect(cadre_, &CadreMois::valide, this, &FrmRecupLigne::Valide);
  connect(quitter_, &QPushButton::clicked, this, &QDialog::reject);
  jour_->setFocus();
  // The width is fixed at 520 pixels. The height is whatever the layout asks for.
  resize(520, sizeHint().height());
}

// The boxes are read as typed. SerieRecup then either builds the line and its months or returns
// the refusal for the first field it rejects.
void FrmRecupLigne::Valide() {
  ChampsRecupLigne s;
  s.Jour = jour_->text().toStdString();
  s.Libelle = libelle_->text().toStdString();
  s.Montant = montant_->text().toStdString();
  s.mois = cadre_->Champs();
  const LignesSerie l = SerieRecup(cible_, source_, s);
  if (l.refus) {
    // A refused month field is matched to its box in the months frame. When the frame has no box
    // for that field, the refusal goes to the day or the label, and any other field goes to the
    // amount box.
    QLineEdit* boite = cadre_->Boite(l.refus->champ);
    if (!boite) boite = l.refus->champ == ChampSaisie::Jour      ? jour_
                        : l.refus->champ == ChampSaisie::Libelle ? libelle_
                                                                 : montant_;
    RefuseBoite(this, boite, QTexte(l.refus->message));
    return;
  }
  const AjoutSerie a = AjouteSerie(cible_, resultats_, l.ligne, l.mois);
  // The count builds up over every press of the frame's button, so inserees() reports everything
  // this dialog wrote.
  inserees_ += a.inserees;
  // The months that could not take the line are listed one per line in a single warning. Lines for
  // the other months have already gone in.
  if (!a.refus.empty()) {
    QStringList mois;
    for (const std::string& r : a.refus) mois << QTexte(r);
    dialogues().Message(this, "Attention", mois.join('\n'), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  }
  // When nothing went in, the dialog stays open so the months or the values can be changed.
  if (a.inserees > 0) accept();
}

// A slot that is not open shows no window and reports nothing written.
bool RecupereLigne(Espace& espace, int slot, const Ecriture& source, int pas, QWidget* parent) {
  if (!espace.ouvert(slot)) return false;
  FrmRecupLigne f(espace.compta(slot), espace.resultats(slot), source, pas, parent);
  f.exec();
  // A user who leaves with "&Quitter" before writing anything gets 0 here, so false is returned.
  return f.inserees() > 0;
}

}  // namespace qjk::ui
