// The fixed-pitch font of statements and printouts, whose columns are counted in characters:
// the desktop's own, else the first fixed-pitch family installed.
#pragma once

#include <QFont>

namespace qjk::ui {

QFont PoliceFixe(double taillePoints = 0);

}  // namespace qjk::ui
