// Qt's own French texts (standard buttons, file and print dialogs), so that no English shows in
// a French program.
#pragma once

class QApplication;

namespace qjk::ui {

// Installs Qt's French translations when the desktop has them; without them Qt's English stays.
void ChargeTraductions(QApplication& app);

}  // namespace qjk::ui
