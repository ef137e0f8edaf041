// Qt's own French texts (standard buttons, file and print dialogs), so that no English shows in
// a French program.
#pragma once

class QApplication;
class QTranslator;

namespace qjk::ui {

// Installs Qt's French translations when the desktop has them (and returns them); without them
// Qt's English stays (nullptr).
QTranslator* ChargeTraductions(QApplication& app);

}  // namespace qjk::ui
