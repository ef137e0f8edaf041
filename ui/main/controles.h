// Small pieces every window builds with: the program's texts as Qt strings, the user's decimal
// separator, push buttons known by their object name, design sizes given in twips.
#pragma once

#include <QPushButton>
#include <QString>
#include <string_view>

class QLineEdit;
class QRect;

namespace qjk::ui {

// A UTF-8 text of the core as a Qt string.
inline QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The user's decimal separator, as the ledger window shows amounts; ',' when the locale's is
// not one ASCII character.
char SeparateurDecimal();

// A push button named `nom`, the dialog's default when it has the focus.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte);
// A push button that Enter on another control never presses: for windows where Enter opens,
// stores or moves in a grid or a list.
QPushButton* BoutonSansEntree(QWidget* parent, const char* nom, const QString& texte);

// Shows `boite` over a grid's cell (its rectangle in the grid's viewport), holding `texte` with
// the cursor at its end, and gives it the keyboard: the in-place edit box of the grids.
void OuvreBoiteSurCase(QLineEdit* boite, const QRect& cellule, const QString& texte);

// A size designed in twips, in pixels on this screen.
int Pixels(const QWidget* w, int twips);

}  // namespace qjk::ui
