// DlgChoixLigne: the two choosers of "&Passer" (the destination of a debit, the receipt kind of
// a credit): a list and "Ok". Ok does nothing until a line is chosen; closing the dialog
// (Escape, the close box) chooses nothing, so nothing is passed.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/entry/listes_saisie.h"

class QListWidget;

namespace qjk::ui {

class DlgChoixLigne : public QDialog {
  Q_OBJECT
 public:
  DlgChoixLigne(const QString& titre, const std::vector<ElementListe>& elements, QWidget* parent = nullptr);
  // The code of the chosen line; nullopt when the dialog was closed without a choice.
  std::optional<std::int16_t> code() const { return code_; }

 private:
  void Ok();
  QListWidget* liste_;
  std::optional<std::int16_t> code_;
};

// Shows the chooser modally and returns its choice.
std::optional<std::int16_t> ChoisitLigne(QWidget* parent, std::string_view titre,
                                         const std::vector<ElementListe>& elements);

}  // namespace qjk::ui
