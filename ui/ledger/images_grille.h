// The small pictures of the ledger window, drawn once: tick states (two sets, by presentation
// style), notes present or absent, group or single user.
#pragma once

#include <QPixmap>

namespace qjk::ui {

QPixmap ImageDeCoche(bool cochee, bool classique);
QPixmap ImageNotes(bool presente);
QPixmap ImageGroupe(bool groupe);

}  // namespace qjk::ui
