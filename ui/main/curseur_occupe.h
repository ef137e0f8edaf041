// CurseurOccupe: shows the busy pointer for its lifetime and always restores it, whatever way
// the work ends.
#pragma once

#include <QApplication>
#include <QCursor>

namespace qjk::ui {

class CurseurOccupe {
 public:
  CurseurOccupe() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~CurseurOccupe() { QApplication::restoreOverrideCursor(); }
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

}  // namespace qjk::ui
