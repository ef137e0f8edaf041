// The annual results windows.
#include "ui/declaration/frm_resultat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/compute/calcul_compta.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// The size is passed with the data, so the view needs no terminating null.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

QLabel* Legende(QWidget* parent, const QString& texte, const char* nom = "") {
  auto* l = new QLabel(texte, parent);
  // An empty nom leaves the label's object name unset.
  if (*nom) l->setObjectName(nom);
  return l;
}

// The message of an export: an information when "Bal.bal" was written, else why not.
void AnnonceExport(QWidget* parent, Dialogues& d, const ResultatExport& r) {
  d.Message(parent, "QJK", Q(r.message), Dialogues::Boutons::Ok,
            r.ecrit ? Dialogues::Icone::Information : Dialogues::Icone::Avertissement);
}

}  // namespace

FrmResultat::FrmResultat(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent)
    : FenetreEtat(d, parent, "Texte"), c_(c), dossier_(dossier) {
  setObjectName("FrmResultat");
  setWindowTitle(Q(TitreResultats(c)));
  {
    // The busy cursor lasts only for the computation: leaving the block restores it before the
    // window shows.
    CurseurOccupe occupe;
    // The recomputation writes into r, which belongs to the caller and outlives this window.
    CalculeComptaForce(c, r);
    // Kept in resultats_ so that Exporter writes the totals of the statement on screen.
    resultats_ = ResultatsCompta(c, false);
  }
  principal_->addWidget(Legende(this, "TOUTES OPERATIONS: cochées et non cochées."));
  principal_->addWidget(Legende(this, Q(LegendeCalculResultats(c)), "LabelCalcul"));
  connect(AjouteExporter(), &QPushButton::clicked, this, &FrmResultat::Exporter);
  MontreEtat(resultats_.texte);
  OrdreTabulation({});
  resize(620, 640);
  boite()->setFocus();
}

void FrmResultat::Exporter() {
  // Exports the statement computed in the constructor; the dialog shows why when "Bal.bal" was not
  // written.
  AnnonceExport(this, d_, ExporteResultats(dossier_.toStdString(), c_, &resultats_));
}

FrmResultatMed::FrmResultatMed(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d,
                               QWidget* parent)
    : FenetreEtat(d, parent, "Texte"), c_(c), r_(r), dossier_(dossier) {
  setObjectName("FrmResultatMed");
  setWindowTitle(Q(TitreResultats(c)));
  {
    CurseurOccupe occupe;
    // No statement is built here: resultats_ stays empty until a name or the group button is
    // chosen.
    CalculeComptaForce(c, r);
  }
  liste_ = new QListWidget(this);
  liste_->setObjectName("List1");
  // Associates are numbered from 1, so list row i is associate i + 1.
  for (int a = 1; a <= NombreMedecins; ++a) liste_->addItem(Q(EntreeListeMedecin(c, a)));
  // The list shows at most six rows, plus its frame.
  liste_->setMaximumHeight(liste_->sizeHintForRow(0) * 6 + 2 * liste_->frameWidth());
  auto* groupe = new QPushButton("&Résultat du groupe", this);
  groupe->setObjectName("BtGroupe");
  groupe->setAutoDefault(false);

  auto* haut = new QHBoxLayout;
  haut->addWidget(liste_, 1);
  auto* droite = new QVBoxLayout;
  droite->addWidget(groupe);
  droite->addWidget(Legende(this, Q(LegendeCalculResultatsMedecin(c)), "LabelCalcul"));
  droite->addWidget(Legende(this, "Régularisations et frais importés de la SCM non pris en compte. "));
  droite->addStretch(1);
  haut->addLayout(droite, 1);
  principal_->addLayout(haut);
  connect(AjouteExporter(), &QPushButton::clicked, this, &FrmResultatMed::Exporter);

  // The statement follows the selected name, chosen by the mouse or the arrow keys (the
  // focus alone selects nothing).
  connect(liste_, &QListWidget::itemSelectionChanged, this, [this] {
    const auto choisis = liste_->selectedItems();
    // Example: the first row selected shows associate 1.
    if (!choisis.isEmpty()) Montre(ResultatsMedecin(c_, r_, liste_->row(choisis.first()) + 1));
  });
  connect(groupe, &QPushButton::clicked, this, [this] {
    // Clearing emits itemSelectionChanged, but with nothing selected that handler shows nothing;
    // the group statement is shown next.
    liste_->clearSelection();
    Montre(ResultatsCompta(c_, true));
  });
  // Enter on a name shows it; it does not close the window.
  QuitterParDefaut(false);
  OrdreTabulation({liste_, groupe});
  resize(620, 720);
  liste_->setFocus();
}

void FrmResultatMed::Montre(EtatResultats e) {
  resultats_ = std::move(e);
  MontreEtat(resultats_->texte);
}

void FrmResultatMed::Exporter() {
  // Before any name or group is chosen, a null pointer is passed for the statement.
  AnnonceExport(this, d_, ExporteResultats(dossier_.toStdString(), c_, resultats_ ? &*resultats_ : nullptr));
}

void OuvreResultats(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent) {
  // c.Groupe decides which window opens. Either one runs modally and is destroyed when its branch
  // ends.
  if (c.Groupe) {
    FrmResultatMed f(c, r, dossier, d, parent);
    f.exec();
  } else {
    FrmResultat f(c, r, dossier, d, parent);
    f.exec();
  }
}

}  // namespace qjk::ui
