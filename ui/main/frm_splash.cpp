// The start-up window.
#include "ui/main/frm_splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qjk::ui {

// Drawn on a 16-unit grid: taille 72 gives u = 4.5 pixels, a page of 54 by 63 pixels at (9, 4.5),
// five rules at units 4 to 12, and a vertical line at unit 5.5.
QPixmap ImageCarnolet(int taille) {
  QPixmap p(taille, taille);
  // A transparent fill lets the background show around the rounded corners.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal u = taille / 16.0;
  g.setPen(QPen(QColor(40, 70, 130), u * 0.6));
  g.setBrush(QColor(250, 248, 235));
  g.drawRoundedRect(QRectF(2 * u, 1 * u, 12 * u, 14 * u), u, u);
  g.setPen(QPen(QColor(120, 150, 200), u * 0.4));
  for (int i = 0; i < 5; ++i) g.drawLine(QPointF(4 * u, (4 + 2 * i) * u), QPointF(12 * u, (4 + 2 * i) * u));
  g.setPen(QPen(QColor(190, 40, 40), u * 0.4));
  g.drawLine(QPointF(5.5 * u, 2 * u), QPointF(5.5 * u, 14 * u));
  return p;
}

FrmSplash::FrmSplash(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSplash");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setStyleSheet("QDialog#frmSplash { background: white; border: 2px solid #c8c8c8; }");

  auto* nom = new QLabel("QJK", this);
  QFont f("Comic Sans MS", 48, QFont::Bold);
  f.setItalic(true);
  nom->setFont(f);
  nom->setStyleSheet("color: #284682;");
  auto* image1 = new QLabel(this);
  image1->setPixmap(ImageCarnolet(72));
  auto* image2 = new QLabel(this);
  // The second picture is the same page tilted by 8 degrees, smoothed so the rotated lines stay
  // clean.
  image2->setPixmap(ImageCarnolet(72).transformed(QTransform().rotate(-8), Qt::SmoothTransformation));

  auto* libelleVersion = new QLabel("Version :", this);
  auto* version = new QLabel(VersionQJK, this);
  version->setObjectName("Version");

  auto* creer = new QPushButton("&Créer un nouveau carnolet", this);
  creer->setObjectName("CommandCréer");
  auto* ouvrir = new QPushButton("&Ouvrir un  carnolet", this);
  ouvrir->setObjectName("CommandOuvrir");
  auto* quitter = new QPushButton("Quitter", this);
  quitter->setObjectName("BtQuitter");
  // Enter chooses to open a journal.
  ouvrir->setDefault(true);

  auto* titre = new QHBoxLayout;
  titre->addWidget(image1);
  titre->addStretch();
  titre->addWidget(nom);
  titre->addStretch();
  titre->addWidget(image2);
  auto* ligneVersion = new QHBoxLayout;
  ligneVersion->addStretch();
  ligneVersion->addWidget(libelleVersion);
  ligneVersion->addWidget(version);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(28, 20, 28, 20);
  l->addLayout(titre);
  l->addLayout(ligneVersion);
  l->addSpacing(12);
  l->addWidget(creer);
  l->addWidget(ouvrir);
  l->addWidget(quitter);

  connect(creer, &QPushButton::clicked, this, [this] { Choisit(Demarrage::Creer); });
  connect(ouvrir, &QPushButton::clicked, this, [this] { Choisit(Demarrage::Ouvrir); });
  // Quit rejects the dialog and leaves choix_ at Aucun.
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);

  // The size is settled first, so that rect() gives the final size when the dialog is centred on
  // the primary screen's available area.
  adjustSize();
  if (QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

void FrmSplash::Choisit(Demarrage d) {
  // The choice is stored before accept(), so the caller reads it once exec() returns.
  choix_ = d;
  accept();
}

}  // namespace qjk::ui
