// The ledger window: slot binding and the save question on close.
#include "ui/ledger/frm_tableau.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "core/workspace/journal.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {

FrmTableau::FrmTableau(Espace& espace, int slot, QWidget* parent) : QWidget(parent), espace_(espace) {
  setObjectName("FrmTableau");
  setAttribute(Qt::WA_DeleteOnClose);
  tag_ = QString(" %1").arg(slot);
  nom_ = new QLabel(this);
  nom_->setObjectName("NomCompta");
  nom_->setAlignment(Qt::AlignCenter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(nom_);
  InitialiseAffichageCompta();
}

void FrmTableau::InitialiseAffichageCompta() {
  const QString nom = QFileInfo(QString::fromStdString(compta().NomCompta)).fileName();
  setWindowTitle(nom);
  nom_->setText(nom);
}

void FrmTableau::closeEvent(QCloseEvent* e) {
  Compta& c = compta();
  if (c.modifie()) {
    const QString question = "Voulez vous enregistrer le travail de " + windowTitle() + " ?";
    if (dialogues().MessageQJK(this, question) == "oui") {
      std::optional<std::string> erreur;
      {
        CurseurOccupe occupe;
        erreur = EnregistreCompta(c);
      }
      if (erreur) {
        // Nothing is lost: the window stays open with its work.
        dialogues().Erreur(this, "Erreur", QString::fromStdString(*erreur));
        e->ignore();
        return;
      }
    }
  }
  const int slot = Slot();
  c.ComptaOuverte = 0;
  c.NomCompta.clear();
  InitialiseCompta(c);
  c.LignesModifiees = c.StructureModifiee = c.BiensModifies = c.DonneesModifiees = c.AidesModifiees = 0;
  e->accept();
  emit fermee(slot);
}

}  // namespace qjk::ui
