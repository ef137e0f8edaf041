// FrmSaisie: what the receipt and expense dialogs share: the journal they write to (a slot of
// the Espace, given when the dialog is made), the day, month, label, amount, VAT and voucher
// boxes with the VAT boxes kept in step, the help list, the "Ok Ressaisir", "Ok Quitter",
// "&Quitter" and "&Aide" buttons, and the "Ok" action: the line is built and checked in core, a
// refusal is shown with the focus on its field and every typed value kept, an accepted line is
// inserted and computed, and ligneAjoutee tells where it went.
#pragma once

#include <QDialog>

#include "core/entry/aides.h"
#include "core/entry/saisie_ligne.h"
#include "core/main/espace.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qjk::ui {

class FrmSaisie : public QDialog {
  Q_OBJECT
 public:
  int Slot() const { return slot_; }

 signals:
  // A line was inserted at position `position` of month `mois` of the dialog's journal, and the
  // journal recomputed.
  void ligneAjoutee(int mois, int position);
  // "&Aide" was pressed.
  void aideDemandee();

 protected:
  struct NomsBoutons {
    const char* ressaisir;
    const char* montant;  // caption of Montant in a journal that manages VAT
    const char* ht;       // caption of HT
    const char* aides;    // caption of the help list
  };
  FrmSaisie(Espace& espace, int slot, const NomsBoutons& noms, QWidget* parent);

  Compta& compta() { return espace_.compta(slot_); }
  const Compta& compta() const { return espace_.compta(slot_); }
  char Separateur() const;

  // The line the boxes describe, or the refusal.
  virtual LigneSaisie Construit() const = 0;
  // The widget a refusal sends the focus to.
  virtual QWidget* Champ(ChampSaisie c) const;
  // "Ok Ressaisir" after a line went in: empties what changes from one line to the next.
  virtual void Vide() = 0;
  // A help text chosen: its label goes to Libellé and its position selects the list row.
  virtual void AideChoisie(int position) = 0;
  // Fills the help list; each item carries its position.
  void RemplitAides(const std::vector<ElementAide>& aides);
  // Shows a refusal in a plain message box, then gives the focus to the field.
  void Refuse(const RefusSaisie& r);
  // The "Ok" action; true when the line went in.
  bool Valide();

  // Hidden when the journal does not manage VAT.
  void MontreTVA(bool tva);

  QLineEdit* jour_;
  QLineEdit* mois_;
  QLineEdit* libelle_;
  QLabel* labelMontant_;
  QLineEdit* montant_;
  QLabel* labelTVA_;
  QComboBox* tva_;
  QLabel* labelHT_;
  QLineEdit* ht_;
  QLineEdit* justificatif_;
  QCheckBox* coche_;
  QLabel* labelAides_;
  QListWidget* aides_;
  QPushButton* okRessaisir_;
  QPushButton* ok_;
  QPushButton* quitter_;
  QPushButton* aide_;

 private:
  bool eventFilter(QObject* o, QEvent* e) override;
  void ChoisitAide(QListWidgetItem* item);
  void MontantTape();
  void HTTape();
  void TauxChange();

  Espace& espace_;
  const int slot_;
  BoiteTVA tapee_ = BoiteTVA::Montant;  // the amount box typed last, which a new rate keeps
};

}  // namespace qjk::ui
