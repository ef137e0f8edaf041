// One QJK per user: a later program hands its journals to the first one; a socket file left by
// a crash or garbage on the socket do not stop the first one from taking the next journals.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "ui/main/instance_unique.h"

namespace qjk::ui {
namespace {

using Etat = InstanceUnique::Etat;

// The socket of a program that crashed: bound, never listened to, never removed.
void SocketAbandonne(const QString& chemin) {
  const QByteArray c = QFile::encodeName(chemin);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  ASSERT_LT(c.size(), static_cast<qsizetype>(sizeof adresse.sun_path));
  std::memcpy(adresse.sun_path, c.constData(), c.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(chemin));
}

// A second program hands paths to the first; returns what the first received.
QList<QStringList> Relais(InstanceUnique& premier, const QString& socket, const QStringList& chemins) {
  QSignalSpy recus(&premier, &InstanceUnique::cheminsRecus);
  InstanceUnique second(socket);
  EXPECT_TRUE(second.envoieAuPremier(chemins));
  EXPECT_EQ(second.etat(), Etat::Relais);
  if (recus.isEmpty()) recus.wait(2000);
  QList<QStringList> r;
  for (const QList<QVariant>& signal : recus) r << signal.at(0).toStringList();
  return r;
}

TEST(InstanceUnique, LeSecondProgrammeConfieSesCarnoletsAuPremier) {
  QTemporaryDir dossier;
  const QString socket = dossier.path() + "/s";
  InstanceUnique premier(socket);
  EXPECT_FALSE(premier.envoieAuPremier({}));
  EXPECT_EQ(premier.etat(), Etat::Premier);

  // Relative paths are resolved in the second program's folder, not the first one's.
  const QString ici = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dossier.path()));
  const QList<QStringList> recus =
      Relais(premier, socket, {"Compta2026.qjk", "../autre/./Année 2027.QJK", "/home/u/ligne\nsur deux.qjk"});
  QDir::setCurrent(ici);
  const QString parent = QFileInfo(dossier.path()).path();
  EXPECT_EQ(recus, QList<QStringList>({{dossier.path() + "/Compta2026.qjk", parent + "/autre/Année 2027.QJK",
                                        "/home/u/ligne\nsur deux.qjk"}}));

  // With nothing to open, the first one is still told (it comes to the front).
  EXPECT_EQ(Relais(premier, socket, {}), QList<QStringList>({QStringList()}));
}

TEST(InstanceUnique, UnSocketLaisseParUnPlantageEstRemplace) {
  for (const bool fichierOrdinaire : {false, true}) {
    SCOPED_TRACE(fichierOrdinaire ? "fichier ordinaire" : "socket abandonné");
    QTemporaryDir dossier;
    const QString socket = dossier.path() + "/s";
    if (fichierOrdinaire) {
      QFile f(socket);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("reste");
    } else {
      SocketAbandonne(socket);
    }
    InstanceUnique premier(socket);
    EXPECT_FALSE(premier.envoieAuPremier({}));
    EXPECT_EQ(premier.etat(), Etat::Premier);
    EXPECT_EQ(Relais(premier, socket, {"/j/Compta2026.qjk"}), QList<QStringList>({{"/j/Compta2026.qjk"}}));
  }
}

// A client by hand: writes envoi, waits for the answer or the hang-up, then writes ensuite (if
// any) and leaves. Returns the answer.
QByteArray ClientBrut(const QString& socket, const QByteArray& envoi, const QByteArray& ensuite) {
  QLocalSocket s;
  s.connectToServer(socket);
  if (!s.waitForConnected(1000)) return "pas de connexion";
  QByteArray reponse;
  QObject::connect(&s, &QLocalSocket::readyRead, [&] { reponse += s.readAll(); });
  s.write(envoi);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return reponse.endsWith('\n') || s.state() == QLocalSocket::UnconnectedState; }, 5000));
  if (!ensuite.isEmpty() && s.state() == QLocalSocket::ConnectedState) {
    s.write(ensuite);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.state() == QLocalSocket::UnconnectedState; }, 5000));
  }
  return reponse;
}

TEST(InstanceUnique, CeQuiNeSeLitPasEstIgnore) {
  QTemporaryDir dossier;
  const QString socket = dossier.path() + "/s";
  InstanceUnique premier(socket);
  premier.setDelaiReponse(1000);
  ASSERT_FALSE(premier.envoieAuPremier({}));
  QSignalSpy recus(&premier, &InstanceUnique::cheminsRecus);

  // 24 bytes of frame around the path: exactly the limit before the end of line.
  const QString cheminLong = "/" + QString(InstanceUnique::TailleMaxMessage - 24, 'a');
  const QByteArray longMaisJuste = "{\"qjk\":1,\"ouvrir\":[\"" + cheminLong.toLatin1() + "\"]}\n";
  const QByteArray valide = "{\"qjk\":1,\"ouvrir\":[\"/a.qjk\"]}\n";
  struct Cas {
    QByteArray envoi, ensuite, reponse;
  };
  const Cas cas[] = {
      {"n'importe quoi\n", "pris\n", ""},
      {QByteArray("\xff\xfe\x00\x01\n", 5), "pris\n", ""},
      {"[\"/a.qjk\"]\n", "pris\n", ""},
      {"{\"qjk\":1,\"ouvrir\":\"/a.qjk\"}\n", "pris\n", ""},
      {"{\"qjk\":2,\"ouvrir\":[\"/a.qjk\"]}\n", "pris\n", ""},
      {"{\"ouvrir\":[\"/a.qjk\"]}\n", "pris\n", ""},
      {"{\"qjk\":1,\"ouvrir\":[\"/a.qjk\"]", "", ""},  // never ends: dropped after the delay
      {QByteArray(InstanceUnique::TailleMaxMessage + 100, 'x'), "", ""},
      {longMaisJuste.left(longMaisJuste.size() - 4) + "a\"]}\n", "pris\n", ""},  // one byte over
      // Read, but the sender gave up before confirming, or said something else.
      {valide, "", "ok\n"},
      {valide, "merci\n", "ok\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.envoi.left(40).toStdString() + " / " + c.ensuite.toStdString());
    EXPECT_EQ(ClientBrut(socket, c.envoi, c.ensuite), c.reponse);
  }
  QTest::qWait(50);
  EXPECT_EQ(recus.size(), 0);

  // Entries that are not absolute paths are dropped; a message of exactly the limit is taken;
  // the confirmation may come with the message.
  EXPECT_EQ(ClientBrut(socket, "{\"qjk\":1,\"ouvrir\":[\"relatif.qjk\",5,\"\",\"/j/A.qjk\",\"/j/../k/B.qjk\"]}\n", "pris\n"),
            "ok\n");
  EXPECT_EQ(ClientBrut(socket, longMaisJuste + "pris\n", ""), "ok\n");
  if (recus.size() < 2) recus.wait(2000);
  ASSERT_EQ(recus.size(), 2);
  EXPECT_EQ(recus.at(0).at(0).toStringList(), QStringList({"/j/A.qjk", "/k/B.qjk"}));
  EXPECT_EQ(recus.at(1).at(0).toStringList(), QStringList({cheminLong}));

  // The first program still takes the journals of the next one.
  EXPECT_EQ(Relais(premier, socket, {"/j/C.qjk"}), QList<QStringList>({{"/j/C.qjk"}}));
}

TEST(InstanceUnique, UnPremierQuiNeRepondPasNestPasRemplace) {
  // A stopped program: its socket accepts the connection, but nobody reads.
  QTemporaryDir dossier;
  const QString socket = dossier.path() + "/s";
  QLocalServer arrete;
  ASSERT_TRUE(arrete.listen(socket));
  InstanceUnique second(socket);
  second.setDelaiReponse(300);
  EXPECT_FALSE(second.envoieAuPremier({"/j/A.qjk"}));
  EXPECT_EQ(second.etat(), Etat::PremierMuet);
  EXPECT_TRUE(QFile::exists(socket));  // the running program keeps its socket
}

TEST(InstanceUnique, SansSocketPossibleLeProgrammeTourneSeul) {
  for (const QString& socket : {QString(), QString("/dossier-qui-n-existe-pas/qjk/s")}) {
    InstanceUnique seul(socket);
    EXPECT_FALSE(seul.envoieAuPremier({"/j/A.qjk"}));
    EXPECT_EQ(seul.etat(), Etat::SansEcoute);
  }
}

TEST(FichiersLigneCommande, CheminsAbsolusSansLesOptions) {
  struct Cas {
    QStringList arguments;
    QStringList fichiers;
  };
  const Cas cas[] = {
      {{"qjk"}, {}},
      {{"qjk", "Compta2026.qjk"}, {"/home/u/Compta2026.qjk"}},
      {{"qjk", "--dossier", "/d", "a.QJK", "--dossier=/e", "/x/../y/B.qjk", "../c.qjk"},
       {"/home/u/a.QJK", "/y/B.qjk", "/home/c.qjk"}},
      {{"qjk", "-v", "", "a.qjk", "--", "--dossier", "-b.qjk"},
       {"/home/u/a.qjk", "/home/u/--dossier", "/home/u/-b.qjk"}},
      {{"qjk", "--dossier"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(FichiersLigneCommande(c.arguments, "/home/u"), c.fichiers);
  }
}

}  // namespace
}  // namespace qjk::ui
