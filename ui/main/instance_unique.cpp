// One QJK per user. The sender writes one line of JSON, {"qjk":1,"ouvrir":["/abs/a.qjk",...]}
// and "\n"; the first program answers "ok\n"; the sender confirms with "pris\n" and only then
// are the paths handed on (cheminsRecus).
#include "ui/main/instance_unique.h"

#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>

namespace qjk::ui {

namespace {

constexpr int VersionMessage = 1;
// The first one's answer once it read the paths, then the sender's confirmation.
const QByteArray Accord = "ok\n";
const QByteArray Confirmation = "pris\n";

QByteArray Message(const QStringList& chemins) {
  QJsonObject o;
  o["qjk"] = VersionMessage;
  o["ouvrir"] = QJsonArray::fromStringList(chemins);
  return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// The paths of a message; nullopt when it is not one. Entries that are not absolute paths are
// dropped: the sender resolves relative ones in its own folder, which the receiver cannot know.
std::optional<QStringList> LitMessage(const QByteArray& ligne) {
  QJsonParseError erreur;
  const QJsonDocument doc = QJsonDocument::fromJson(ligne, &erreur);
  if (erreur.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  if (o.value("qjk").toInt() != VersionMessage || !o.value("ouvrir").isArray()) return std::nullopt;
  QStringList chemins;
  for (const QJsonValue& v : o.value("ouvrir").toArray()) {
    const QString c = v.toString();
    if (c.isEmpty() || c.contains(QChar(0)) || !QDir::isAbsolutePath(c)) continue;
    chemins << QDir::cleanPath(c);
  }
  return chemins;
}

}  // namespace

QStringList FichiersLigneCommande(const QStringList& arguments, const QString& dossierCourant) {
  const QDir base(dossierCourant);
  QStringList fichiers;
  bool options = true;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a.isEmpty()) continue;
    if (options && a == "--") {
      options = false;
      continue;
    }
    if (options && a == "--dossier") {
      ++i;  // its value is a folder, not a journal
      continue;
    }
    if (options && a.startsWith('-')) continue;
    fichiers << QDir::cleanPath(base.absoluteFilePath(a));
  }
  return fichiers;
}

InstanceUnique::InstanceUnique(const QString& cheminSocket, QObject* parent)
    : QObject(parent), cheminSocket_(cheminSocket), serveur_(new QLocalServer(this)) {
  // No socket options: Qt would then create the socket aside and rename it over whatever is
  // there, a live socket of another QJK included. A plain bind refuses, which tells us to ask it.
  connect(serveur_, &QLocalServer::newConnection, this, &InstanceUnique::NouvelleConnexion);
}

InstanceUnique::~InstanceUnique() = default;

QString InstanceUnique::CheminSocketUtilisateur() {
  // The runtime folder belongs to the user alone: Qt creates it 0700 when the session has none,
  // and gives nothing when it cannot be trusted (then no socket, rather than one in /tmp).
  const QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dossier.isEmpty()) return {};
  return dossier + "/qjk-" + QString::number(::getuid());
}

bool InstanceUnique::envoieAuPremier(const QStringList& chemins) {
  if (cheminSocket_.isEmpty()) {
    etat_ = Etat::SansEcoute;
    return false;
  }
  QStringList absolus;
  for (const QString& c : chemins) absolus << QDir::cleanPath(QDir::current().absoluteFilePath(c));
  QByteArray message = Message(absolus);
  while (message.size() > TailleMaxMessage + 1) {
    absolus.removeLast();
    message = Message(absolus);
  }

  auto essaie = [&]() -> std::optional<bool> {
    switch (Envoie(message)) {
      case Envoi::Pris: etat_ = Etat::Relais; return true;
      case Envoi::Muet: etat_ = Etat::PremierMuet; return false;
      case Envoi::Absent: return std::nullopt;
    }
    return std::nullopt;
  };
  if (auto r = essaie()) return *r;
  if (Ecoute()) return false;
  if (serveur_->serverError() == QAbstractSocket::AddressInUseError) {
    // Another QJK may have started listening in between: ask it before calling the file stale.
    if (auto r = essaie()) return *r;
    QLocalServer::removeServer(cheminSocket_);  // left by a program that crashed
    if (Ecoute()) return false;
  }
  etat_ = Etat::SansEcoute;
  return false;
}

InstanceUnique::Envoi InstanceUnique::Envoie(const QByteArray& message) {
  QLocalSocket s;
  s.connectToServer(cheminSocket_);
  if (!s.waitForConnected(delaiReponse_)) return Envoi::Absent;

  // An event loop rather than the blocking waits, so that both ends may live in one process.
  QByteArray reponse;
  QEventLoop boucle;
  QTimer minuterie;
  minuterie.setSingleShot(true);
  connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
  connect(&s, &QLocalSocket::disconnected, &boucle, &QEventLoop::quit);
  connect(&s, &QLocalSocket::readyRead, &boucle, [&] {
    reponse += s.read(Accord.size() - reponse.size());
    if (reponse.contains('\n') || reponse.size() >= Accord.size()) boucle.quit();
  });
  s.write(message);
  minuterie.start(delaiReponse_);
  boucle.exec();
  if (reponse != Accord) {
    s.abort();  // too late: the first one will not open them
    return Envoi::Muet;
  }
  s.write(Confirmation);
  s.flush();
  s.disconnectFromServer();
  return Envoi::Pris;
}

bool InstanceUnique::Ecoute() {
  if (!serveur_->listen(cheminSocket_)) return false;
  etat_ = Etat::Premier;
  return true;
}

void InstanceUnique::NouvelleConnexion() {
  while (QLocalSocket* s = serveur_->nextPendingConnection()) {
    s->setReadBufferSize(TailleMaxMessage + 1);
    auto connexion = std::make_shared<Connexion>();
    connect(s, &QLocalSocket::readyRead, this, [this, s, connexion] { Lit(s, *connexion); });
    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    // A client that says nothing does not keep its connection for ever.
    QTimer::singleShot(2 * delaiReponse_, s, [s] {
      s->abort();
      s->deleteLater();
    });
  }
}

void InstanceUnique::Lit(QLocalSocket* s, Connexion& c) {
  auto rejette = [&] {
    disconnect(s, &QLocalSocket::readyRead, this, nullptr);
    s->abort();
    s->deleteLater();
  };
  c.recu += s->read(TailleMaxMessage + 1 - c.recu.size());
  if (!c.chemins) {
    const qsizetype fin = c.recu.indexOf('\n');
    if (fin < 0) {
      if (c.recu.size() > TailleMaxMessage) rejette();
      return;  // otherwise the rest is on its way
    }
    c.chemins = LitMessage(c.recu.left(fin));
    if (!c.chemins) return rejette();
    c.recu.remove(0, fin + 1);
    s->write(Accord);
    c.recu += s->read(Confirmation.size());  // it may have come with the message
  }
  // The sender confirms once it knows we took the paths; one that gave up waiting (it told its
  // user so) leaves without confirming, and its paths are not opened behind its back.
  if (!Confirmation.startsWith(c.recu.left(Confirmation.size()))) return rejette();
  if (c.recu.size() < Confirmation.size()) return;
  disconnect(s, &QLocalSocket::readyRead, this, nullptr);
  s->disconnectFromServer();
  // From the event loop: a slot that shows a dialog does not hold up this one.
  QMetaObject::invokeMethod(this, [this, chemins = *c.chemins] { emit cheminsRecus(chemins); },
                            Qt::QueuedConnection);
}

}  // namespace qjk::ui
