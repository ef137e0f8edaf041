// Pictures drawn with QPainter: no image files to ship, crisp at any scale.
#include "ui/ledger/images_grille.h"

#include <QPainter>
#include <QPainterPath>

namespace qjk::ui {
namespace {

// Draws the ledger grid's small pictures into transparent pixmaps with QPainter. Vierge gives the
// blank canvas each picture starts on. DessineCoche paints one tick box, and ImageDeCoche draws
// the four tick states once into a static table picked by style and state. ImageNotes and
// ImageGroupe draw anew on each call.
QPixmap Vierge(int l, int h) {
  QPixmap p(l, h);
  p.fill(Qt::transparent);
  return p;
}

QPixmap DessineCoche(bool cochee, bool classique) {
  QPixmap p = Vierge(14, 14);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor trait = classique ? QColor(0, 0, 160) : QColor(0, 140, 0);
  g.setPen(QPen(trait, 1));
  g.setBrush(Qt::white);
  // The classique style draws a square; the other draws a circle of the same 11-pixel size inside
  // the 14-pixel canvas.
  if (classique) g.drawRect(QRectF(1.5, 1.5, 11, 11));
  else g.drawEllipse(QRectF(1.5, 1.5, 11, 11));
  if (cochee) {
    QPainterPath v;
    v.moveTo(3.5, 7.5);
    v.lineTo(6, 10.5);
    v.lineTo(11, 3.5);
    g.setPen(QPen(classique ? QColor(0, 150, 0) : QColor(200, 0, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    g.drawPath(v);
  }
  return p;
}

}  // namespace

QPixmap ImageDeCoche(bool cochee, bool classique) {
  // Filled on the first call only; the bools index as 0 or 1, so images[1][0] is the classique box
  // unticked.
  static const QPixmap images[2][2] = {{DessineCoche(false, false), DessineCoche(true, false)},
                                       {DessineCoche(false, true), DessineCoche(true, true)}};
  return images[classique][cochee];
}

QPixmap ImageNotes(bool presente) {
  QPixmap p = Vierge(16, 16);
  QPainter g(&p);
  g.setPen(QColor(120, 100, 0));
  g.setBrush(presente ? QColor(255, 255, 128) : QColor(245, 245, 245));
  g.drawRect(2, 1, 12, 14);
  if (presente)
    for (int y = 4; y <= 12; y += 3) g.drawLine(4, y, 12, y);
  return p;
}

QPixmap ImageGroupe(bool groupe) {
  // A group is 22 pixels wide so a second figure fits 8 pixels to the right, drawn first so the
  // front figure overlaps it.
  QPixmap p = Vierge(groupe ? 22 : 14, 14);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  auto personne = [&g](int x, QColor c) {
    g.setBrush(c);
    g.drawEllipse(QRectF(x + 3, 1, 6, 6));
    g.drawRoundedRect(QRectF(x + 1, 7.5, 10, 6), 3, 3);
  };
  if (groupe) personne(9, QColor(90, 120, 200));
  personne(1, QColor(40, 70, 160));
  return p;
}

}  // namespace qjk::ui
