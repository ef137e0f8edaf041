// Dialogues: every message box, question, input box, file dialog and the program's own message
// dialog go through this interface, so that window tests can answer them. The Qt implementation
// shows real dialogs; tests install a scripted one.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/main/reponse.h"

class QWidget;

namespace qjk::ui {

class Dialogues {
 public:
  enum class Boutons { Ok, OkAnnuler, OuiNon };
  enum class Icone { Aucune, Information, Question, Avertissement, Critique };
  enum class Choix { Ok, Annuler, Oui, Non };

  virtual ~Dialogues() = default;

  // A standard message box: the title stays verbatim.
  virtual Choix Message(QWidget* parent, const QString& titre, const QString& texte, Boutons boutons,
                        Icone icone) = 0;
  // An input box; nullopt when cancelled. longueurMax > 0: the box takes no more characters,
  // so the user sees the limit while typing.
  virtual std::optional<QString> Saisie(QWidget* parent, const QString& titre, const QString& invite,
                                        const QString& defaut, int longueurMax = 0) = 0;
  // File dialogs; an empty text when cancelled. The save dialog never asks about overwriting:
  // the program asks its own question.
  virtual QString FichierAOuvrir(QWidget* parent, const QString& titre, const QString& dossier,
                                 const QString& filtre) = 0;
  virtual QString FichierAEnregistrer(QWidget* parent, const QString& titre, const QString& dossier,
                                      const QString& filtre) = 0;
  // The program's own message dialog. oui: "&Oui" was chosen; texte: what was typed in the
  // input box of a Saisie, trimmed.
  struct ReponseQJK {
    bool oui = false;
    QString texte;
  };
  virtual ReponseQJK MessageQJK(QWidget* parent, GenreMessage genre, const QString& texte) = 0;

  // Shortcuts for the common forms.
  void Information(QWidget* parent, const QString& titre, const QString& texte) {
    Message(parent, titre, texte, Boutons::Ok, Icone::Information);
  }
  void Erreur(QWidget* parent, const QString& titre, const QString& texte) {
    Message(parent, titre, texte, Boutons::Ok, Icone::Critique);
  }
  void InformationQJK(QWidget* parent, const QString& texte) { MessageQJK(parent, GenreMessage::Information, texte); }
  bool QuestionQJK(QWidget* parent, const QString& texte) { return MessageQJK(parent, GenreMessage::OuiNon, texte).oui; }
  // The typed text; empty when "&Non" was chosen or nothing typed.
  QString SaisieQJK(QWidget* parent, const QString& texte) {
    const ReponseQJK r = MessageQJK(parent, GenreMessage::Saisie, texte);
    return r.oui ? r.texte : QString();
  }
};

// The implementation in use (the Qt one unless a test installed another).
Dialogues& dialogues();
// Installs d and returns the previous implementation.
std::unique_ptr<Dialogues> InstalleDialogues(std::unique_ptr<Dialogues> d);

}  // namespace qjk::ui
