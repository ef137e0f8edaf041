// Qt message boxes, input box, file dialogs and the program's own message dialog.
#include "ui/main/dialogues_qt.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/main/dlg_message.h"

namespace qjk::ui {
namespace {

// A function-local static holds the installed implementation and creates the Qt one on first use;
// dialogues() and InstalleDialogues both go through it.
std::unique_ptr<Dialogues>& Installe() {
  static std::unique_ptr<Dialogues> d = std::make_unique<DialoguesQt>();
  return d;
}

}  // namespace

// A reference taken here refers to the object installed at that moment; after InstalleDialogues,
// that object is owned by the pointer it returned.
Dialogues& dialogues() { return *Installe(); }

std::unique_ptr<Dialogues> InstalleDialogues(std::unique_ptr<Dialogues> d) {
  // The swap puts d in place and leaves the previous implementation in d, which is then handed
  // back to the caller.
  std::swap(Installe(), d);
  return d;
}

Dialogues::Choix DialoguesQt::Message(QWidget* parent, const QString& titre, const QString& texte, Boutons boutons,
                                      Icone icone) {
  QMessageBox boite(parent);
  boite.setWindowTitle(titre);
  boite.setText(texte);
  switch (icone) {
    case Icone::Aucune: boite.setIcon(QMessageBox::NoIcon); break;
    case Icone::Information: boite.setIcon(QMessageBox::Information); break;
    case Icone::Question: boite.setIcon(QMessageBox::Question); break;
    case Icone::Avertissement: boite.setIcon(QMessageBox::Warning); break;
    case Icone::Critique: boite.setIcon(QMessageBox::Critical); break;
  }
  switch (boutons) {
    case Boutons::Ok: boite.setStandardButtons(QMessageBox::Ok); break;
    case Boutons::OkAnnuler: boite.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Boutons::OuiNon: boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  switch (boite.exec()) {
    case QMessageBox::Yes: return Choix::Oui;
    case QMessageBox::No: return Choix::Non;
    case QMessageBox::Cancel: return Choix::Annuler;
    // Closing the box without a listed button gives its negative answer: Ok for an Ok box, Non for
    // a yes/no box, Annuler otherwise.
    default: return boutons == Boutons::Ok ? Choix::Ok : boutons == Boutons::OuiNon ? Choix::Non : Choix::Annuler;
  }
}

std::optional<QString> DialoguesQt::Saisie(QWidget* parent, const QString& titre, const QString& invite,
                                           const QString& defaut, int longueurMax) {
  QInputDialog d(parent);
  d.setWindowTitle(titre);
  d.setLabelText(invite);
  d.setInputMode(QInputDialog::TextInput);
  d.setTextValue(defaut);
  // QInputDialog has no length setting of its own, so its line edit child is looked up; if none is
  // found, the text is unlimited.
  if (longueurMax > 0)
    if (auto* l = d.findChild<QLineEdit*>()) l->setMaxLength(longueurMax);
  // Only a cancel gives nullopt; accepting an empty box returns an empty QString.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue();
}

QString DialoguesQt::FichierAOuvrir(QWidget* parent, const QString& titre, const QString& dossier,
                                    const QString& filtre) {
  return QFileDialog::getOpenFileName(parent, titre, dossier, filtre);
}

QString DialoguesQt::FichierAEnregistrer(QWidget* parent, const QString& titre, const QString& dossier,
                                         const QString& filtre) {
  // DontConfirmOverwrite keeps the interface's rule that callers ask their own overwrite question.
  return QFileDialog::getSaveFileName(parent, titre, dossier, filtre, nullptr, QFileDialog::DontConfirmOverwrite);
}

Dialogues::ReponseQJK DialoguesQt::MessageQJK(QWidget* parent, GenreMessage genre, const QString& texte) {
  // Runs modally; the answer is read after the dialog has closed, through the getters of
  // DlgMessage.
  DlgMessage dlg(genre, texte, parent);
  dlg.exec();
  return {dlg.oui(), dlg.texte()};
}


}  // namespace qjk::ui
