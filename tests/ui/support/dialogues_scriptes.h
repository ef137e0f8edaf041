// DialoguesScriptes: answers every dialog from a queue and records what was asked, so window
// tests check the exact messages a user would see. Installed for the lifetime of the object.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "ui/main/dialogues.h"

namespace qjk::test {

class DialoguesScriptes : public ui::Dialogues {
 public:
  struct Question {
    QString genre;  // "message", "saisie", "ouvrir", "enregistrer", "qjk" (the program's own dialog)
    QString titre;
    QString texte;
    Icone icone = Icone::Aucune;
    GenreMessage genreQJK = GenreMessage::OuiNon;
    QString defaut{};  // the answer an input box proposes
  };

  // Installs a fresh scripted implementation; the previous one comes back on destruction.
  static std::shared_ptr<DialoguesScriptes> Installe();

  // Answers, in order: "oui"/"non"/"ok"/"annuler" for message boxes and yes/no questions, the
  // text for the others (an input question of the program's own dialog answered "" is "&Non").
  // Informations need no answer.
  void Repond(const QString& r) { reponses_.push_back(r); }
  const std::vector<Question>& questions() const { return questions_; }
  QStringList textes() const;
  bool toutesUtilisees() const { return reponses_.empty(); }

  Choix Message(QWidget*, const QString& titre, const QString& texte, Boutons boutons, Icone icone) override;
  // An answer longer than the box takes is cut, as the box would have stopped the typing.
  std::optional<QString> Saisie(QWidget*, const QString& titre, const QString& invite, const QString& defaut,
                                int longueurMax) override;
  QString FichierAOuvrir(QWidget*, const QString& titre, const QString& dossier, const QString& filtre) override;
  QString FichierAEnregistrer(QWidget*, const QString& titre, const QString& dossier, const QString& filtre) override;
  ReponseQJK MessageQJK(QWidget*, GenreMessage genre, const QString& texte) override;

 private:
  QString Suivante(const QString& parDefaut);
  std::deque<QString> reponses_;
  std::vector<Question> questions_;
};

}  // namespace qjk::test
