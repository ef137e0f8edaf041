// Driving a modal dialog from a test: the dialog's own event loop runs inside the command that
// opens it, so the test's steps run from a timer once it is shown.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace qjk::test {

// Runs lance, which opens a modal dialog of class D, and drives the dialog with f while it is
// open; a dialog f leaves open is cancelled. True when such a dialog opened.
template <class D>
bool AvecDialogue(const std::function<void()>& lance, const std::function<void(D&)>& f) {
  bool vu = false;
  // A timer of this scope: when no dialog opens, it never fires after the scope is gone.
  QTimer minuterie;
  minuterie.setSingleShot(true);
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!d) return;
    vu = true;
    // Keys act as a user's only in the active window (a box entered by Tab selects its text);
    // the offscreen platform activates no window by itself.
    QApplication::setActiveWindow(d);
    f(*d);
    if (d->isVisible()) d->reject();
  });
  minuterie.start(0);
  lance();
  return vu;
}

}  // namespace qjk::test
