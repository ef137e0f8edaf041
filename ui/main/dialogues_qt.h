// The real dialogs behind Dialogues.
#pragma once

#include "ui/main/dialogues.h"

namespace qjk::ui {

// The implementation that dialogues() installs by default. Each method shows a modal Qt dialog and
// blocks until it is answered, then maps Qt's result to the Choix, optional or empty-text
// conventions of Dialogues.
class DialoguesQt : public Dialogues {
 public:
  Choix Message(QWidget* parent, const QString& titre, const QString& texte, Boutons boutons, Icone icone) override;
  std::optional<QString> Saisie(QWidget* parent, const QString& titre, const QString& invite,
                                const QString& defaut, int longueurMax) override;
  QString FichierAOuvrir(QWidget* parent, const QString& titre, const QString& dossier,
                         const QString& filtre) override;
  QString FichierAEnregistrer(QWidget* parent, const QString& titre, const QString& dossier,
                              const QString& filtre) override;
  ReponseQJK MessageQJK(QWidget* parent, GenreMessage genre, const QString& texte) override;
};

}  // namespace qjk::ui
