// Scripted dialogs for window tests.
#include "tests/ui/support/dialogues_scriptes.h"

#include <gtest/gtest.h>

namespace qjk::test {
namespace {

// Keeps the scripted object alive while installed, and puts the real dialogs back after.
class Relais : public ui::Dialogues {
 public:
  // Relais holds a shared pointer to the same DialoguesScriptes that Installe returns, so answers
  // the test queues later through Repond are the ones the program's dialogs receive, and questions
  // recorded here are the ones the test reads.
  explicit Relais(std::shared_ptr<DialoguesScriptes> s) : s_(std::move(s)) {}
  Choix Message(QWidget* p, const QString& t, const QString& x, Boutons b, Icone i) override {
    return s_->Message(p, t, x, b, i);
  }
  std::optional<QString> Saisie(QWidget* p, const QString& t, const QString& i, const QString& d, int n) override {
    return s_->Saisie(p, t, i, d, n);
  }
  QString FichierAOuvrir(QWidget* p, const QString& t, const QString& d, const QString& f) override {
    return s_->FichierAOuvrir(p, t, d, f);
  }
  QString FichierAEnregistrer(QWidget* p, const QString& t, const QString& d, const QString& f) override {
    return s_->FichierAEnregistrer(p, t, d, f);
  }
  ReponseQJK MessageQJK(QWidget* p, GenreMessage g, const QString& t) override { return s_->MessageQJK(p, g, t); }

 private:
  std::shared_ptr<DialoguesScriptes> s_;
};

}  // namespace

std::shared_ptr<DialoguesScriptes> DialoguesScriptes::Installe() {
  auto s = std::make_shared<DialoguesScriptes>();
  // A forwarding relay is installed rather than the scripted object itself, so the test keeps its
  // own shared pointer to queue answers and inspect questions.
  ui::InstalleDialogues(std::make_unique<Relais>(s));
  return s;
}

QStringList DialoguesScriptes::textes() const {
  QStringList l;
  for (const auto& q : questions_) l << q.texte;
  return l;
}

QString DialoguesScriptes::Suivante(const QString& parDefaut) {
  if (reponses_.empty()) {
    // Every caller records its question before asking for an answer, so back() names the dialog
    // left unanswered; the failure is non-fatal and the caller's default lets the command go on.
    ADD_FAILURE() << "dialogue sans réponse prévue : " << questions_.back().texte.toStdString();
    return parDefaut;
  }
  QString r = reponses_.front();
  reponses_.pop_front();
  return r;
}

ui::Dialogues::Choix DialoguesScriptes::Message(QWidget*, const QString& titre, const QString& texte,
                                                Boutons boutons, Icone icone) {
  questions_.push_back({"message", titre, texte, icone});
  if (boutons == Boutons::Ok) return Choix::Ok;  // nothing to decide
  // Default when no answer is queued: "non" for a yes/no box, "annuler" otherwise; any unknown
  // answer, a misspelling included, falls through to Non.
  const QString r = Suivante(boutons == Boutons::OuiNon ? "non" : "annuler");
  if (r == "oui") return Choix::Oui;
  if (r == "ok") return Choix::Ok;
  if (r == "annuler") return Choix::Annuler;
  return Choix::Non;
}

std::optional<QString> DialoguesScriptes::Saisie(QWidget*, const QString& titre, const QString& invite,
                                                 const QString& defaut, int longueurMax) {
  questions_.push_back({"saisie", titre, invite, Icone::Aucune, GenreMessage::OuiNon, defaut});
  QString r = Suivante({});
  // The text "<annuler>" stands for the Cancel button, while an empty answer is an accepted empty
  // entry.
  if (r == "<annuler>") return std::nullopt;
  // A limit of 0 or less means no limit; with 7, the answer "Cab20270" becomes "Cab2027".
  if (longueurMax > 0) r.truncate(longueurMax);
  return r;
}

QString DialoguesScriptes::FichierAOuvrir(QWidget*, const QString& titre, const QString&, const QString&) {
  // The title is recorded as the text too, so textes() lists file prompts by title; folder and
  // filter are not recorded.
  questions_.push_back({"ouvrir", titre, titre});
  return Suivante({});
}

QString DialoguesScriptes::FichierAEnregistrer(QWidget*, const QString& titre, const QString&, const QString&) {
  questions_.push_back({"enregistrer", titre, titre});
  return Suivante({});
}

ui::Dialogues::ReponseQJK DialoguesScriptes::MessageQJK(QWidget*, GenreMessage genre, const QString& texte) {
  questions_.push_back({"qjk", "Attention", texte, Icone::Aucune, genre});
  switch (genre) {
    case GenreMessage::Information: return {true, {}};
    case GenreMessage::Saisie: {
      const QString r = Suivante({});
      // An empty answer reports the input as refused; any other is trimmed, so " Cab2027 " gives
      // "Cab2027".
      return {!r.isEmpty(), r.trimmed()};
    }
    case GenreMessage::OuiNon: break;
  }
  // Only "oui" gives true; a missing answer defaults to "non", so an unscripted question is
  // declined.
  return {Suivante("non") == "oui", {}};
}

}  // namespace qjk::test
