// FrmSaisie: what the receipt and expense dialogs share: the journal they write to (a slot of
// the Espace, given when the dialog is made), the day, month, label, amount, VAT and voucher
// boxes with the VAT boxes kept in step, the help list, the "Ok Ressaisir", "Ok Quitter",
// "&Quitter" and "&Aide" buttons, and the "Ok" action: the line is built and checked in core, a
// refusal is shown with the focus on its field and every typed value kept, an accepted line is
// inserted and computed, and ligneAjoutee tells where it went. The months frame writes the
// line into a series of months instead. In transfer mode the dialog writes one line into the
// journal given, without "Ok Ressaisir" nor the months frame.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <initializer_list>
#include <optional>

#include "core/entry/aides.h"
#include "core/entry/plusieurs_mois.h"
#include "core/entry/saisie_ligne.h"
#include "core/main/espace.h"

class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qjk::ui {

class CadreMois;

// Plain entry, or one side of a transfer between two journals.
enum class ModeSaisie { Simple, Virement };

class FrmSaisie : public QDialog {
  Q_OBJECT
 public:
  int Slot() const { return slot_; }
  bool Virement() const { return mode_ == ModeSaisie::Virement; }
  // The last line written by "Ok" (not by the months frame).
  const std::optional<Ecriture>& ligneEcrite() const { return ligneEcrite_; }

 signals:
  // A line was inserted at position `position` of month `mois` of the dialog's journal, and the
  // journal recomputed.
  void ligneAjoutee(int mois, int position);
  // The months frame wrote its lines, and the journal was recomputed.
  void lignesAjoutees();
  // "&Aide" was pressed.
  void aideDemandee();

 protected:
  struct NomsBoutons {
    const char* ressaisir;
    const char* montant;  // caption of Montant in a journal that manages VAT
    const char* ht;       // caption of HT
    const char* aides;    // caption of the help list
    const char* cadre;    // caption of the months frame
  };
  FrmSaisie(Espace& espace, int slot, ModeSaisie mode, const NomsBoutons& noms, QWidget* parent);

  Compta& compta() { return espace_.compta(slot_); }
  const Compta& compta() const { return espace_.compta(slot_); }
  char Separateur() const;

  // The line the boxes describe, or the refusal.
  virtual LigneSaisie Construit() const = 0;
  // The line the boxes describe for the months frame, its months, or the refusal.
  virtual LignesSerie ConstruitSerie() const = 0;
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
  // "Ok pour X mois"; true when lines went in.
  bool ValideSerie();

  // The boxes both dialogs have, as typed.
  template <class Champs>
  void LitChampsCommuns(Champs& s) const {
    s.Jour = jour_->text().toStdString();
    s.Mois = mois_->text().toStdString();
    s.Libelle = libelle_->text().toStdString();
    s.Montant = montant_->text().toStdString();
    s.TVA = tva_->currentText().toStdString();
    s.HT = ht_->text().toStdString();
    s.Justificatif = justificatif_->text().toStdString();
    s.Coche = coche_->isChecked();
  }
  // The selected row of a list, -1 when none is selected (the current row alone is no choice).
  static int LigneChoisie(const QListWidget* l);

  // The boxes on the left, the help list and what goes under it on the right, the buttons below.
  void Dispose(QLayout* champs, std::initializer_list<QWidget*> sousLesAides);

  // Hidden when the journal does not manage VAT.
  void MontreTVA(bool tva);
  // The credit side of a transfer starts from the day, month, label and amount of the expense.
  void Preremplit(const Ecriture& virement);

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
  CadreMois* cadreMois_;

 private:
  bool eventFilter(QObject* o, QEvent* e) override;
  void ChoisitAide(QListWidgetItem* item);
  void MontantTape();
  void HTTape();
  void TauxChange();

  Espace& espace_;
  const int slot_;
  const ModeSaisie mode_;
  std::optional<Ecriture> ligneEcrite_;
  BoiteTVA tapee_ = BoiteTVA::Montant;  // the amount box typed last, which a new rate keeps
};

}  // namespace qjk::ui
