// What the checking windows share: core statements shown in a box.
#pragma once

#include <QString>
#include <string>

#include "ui/main/controles.h"
#include "ui/main/polices.h"  // PoliceFixe

namespace qjk::ui {

// Core texts end their lines with CR LF; the boxes hold LF.
inline QString TexteEcran(const std::string& t) { return QString::fromStdString(t).replace("\r\n", "\n"); }

}  // namespace qjk::ui
