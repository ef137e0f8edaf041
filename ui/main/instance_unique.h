// One QJK per user: the first program listens on a local socket; a later `qjk FICHIER` hands
// its journals to it and ends, so that two programs never write the same files. The socket lives
// in the user's runtime folder (mode 0700) and is named after the user id: accounts never meet.
// Messages are bounded; what does not parse is dropped; a socket file left by a crash (nobody
// answers on it) is removed and made anew.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace qjk::ui {

// The files named on a command line, as absolute paths (relative ones taken from
// dossierCourant), in their order. The program name, the options ("-x", "--x") and the value of
// "--dossier DIR" are left out; after "--" every argument is a file.
QStringList FichiersLigneCommande(const QStringList& arguments, const QString& dossierCourant);

class InstanceUnique : public QObject {
  Q_OBJECT
 public:
  enum class Etat {
    AvantEnvoi,   // envoieAuPremier not called yet
    Relais,       // a running QJK took the paths: this process ends
    Premier,      // this process is the first one and receives the paths of the later ones
    SansEcoute,   // no running QJK, but the socket could not be created: runs alone
    PremierMuet,  // a QJK of this user is running but did not answer (stopped or hung)
  };

  // The receiver refuses a longer message whole; the sender leaves out the last paths that do not
  // fit (sixty paths of 4 KiB fit, far more than the four journals the program opens).
  static constexpr qsizetype TailleMaxMessage = 256 * 1024;

  // cheminSocket: CheminSocketUtilisateur() in the program; empty: no socket, runs alone.
  explicit InstanceUnique(const QString& cheminSocket, QObject* parent = nullptr);
  ~InstanceUnique() override;

  // The socket of this user: <runtime folder>/qjk-<uid>; empty when there is no runtime folder.
  static QString CheminSocketUtilisateur();

  // Call once, at start-up. Hands chemins (made absolute) to a running QJK of this user, even an
  // empty list (it then comes to the front); true when it took them. Otherwise this process
  // becomes the first one when it can: see etat().
  bool envoieAuPremier(const QStringList& chemins);
  Etat etat() const { return etat_; }

  // How long the running QJK has to answer (connect, read and reply), in milliseconds.
  void setDelaiReponse(int ms) { delaiReponse_ = ms; }

 signals:
  // On the first instance, once per later `qjk`: the absolute paths it was given (maybe none).
  // Emitted from the event loop once the sender confirmed, so a slot may show dialogs.
  void cheminsRecus(const QStringList& chemins);

 private:
  enum class Envoi { Absent, Pris, Muet };
  Envoi Envoie(const QByteArray& message);
  bool Ecoute();
  struct Connexion {
    QByteArray recu;
    std::optional<QStringList> chemins;  // once the message is read
  };
  void NouvelleConnexion();
  void Lit(QLocalSocket* s, Connexion& c);

  QString cheminSocket_;
  QLocalServer* serveur_;
  Etat etat_ = Etat::AvantEnvoi;
  int delaiReponse_ = 5000;
};

}  // namespace qjk::ui
