// FrmProprietes: the journal's properties (colour style, professional or personal columns, one
// practitioner or a group, VAT, which extra receipts count). "Ok" applies what the user changed;
// "&Quitter" and Escape leave the journal as it was. The caller recomputes and redraws.
#pragma once

#include <QDialog>

#include "core/group/proprietes.h"
#include "core/workspace/compta.h"

class QCheckBox;
class QRadioButton;

namespace qjk::ui {

class FrmProprietes : public QDialog {
  Q_OBJECT
 public:
  explicit FrmProprietes(const Compta& c, QWidget* parent = nullptr);

  // What the window shows selected.
  Proprietes choix() const;

 private:
  QRadioButton* classique_;
  QRadioButton* fun_;
  QRadioButton* professionnelle_;
  QRadioButton* personnelle_;
  QRadioButton* seul_;
  QRadioButton* groupe_;
  QCheckBox* tva_;
  QCheckBox* emprunts_;
  QCheckBox* autres_;
};

// "Propriétés de la compta" on journal c: the window, then the choice applied. Returns what
// changed (nothing when the window was left with "&Quitter").
ChangementProprietes ModifieProprietes(Compta& c, QWidget* parent);

}  // namespace qjk::ui
