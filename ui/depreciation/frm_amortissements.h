// FrmAmortissements: the asset window of a journal: the list of its assets, the frame where one
// is created or modified and its table computed, the practice company's allowance, the printed
// asset sheet. Changes go into the journal's register at once; the disk gets them with the
// journal's next save. Every rule lives in core/depreciation; this only draws and asks.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "core/depreciation/fiche_bien.h"
#include "core/workspace/compta.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace qjk::ui {

class Dialogues;

class FrmAmortissements : public QDialog {
  Q_OBJECT
 public:
  // aide: what "&Aide" opens (the program's help pages).
  FrmAmortissements(Compta& c, const std::string& nomJournal, Dialogues& d, std::function<void()> aide,
                    QWidget* parent = nullptr);

  // Escape, the close box and "&Quitter": the question when the frame holds unsaved changes,
  // then the reminder to save the journal.
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ChargeListeDivers(int selection);
  // The frame as the widgets hold it, and the widgets showing a frame.
  CadreBien Lit() const;
  void Ecrit(const CadreBien& c);
  void ActiveCadre(bool actif);
  // The frame holds something the register does not.
  bool Modifie() const;
  // Asks before the frame's unsaved changes are dropped; true to go on.
  bool AbandonneModifications();
  void Ouvre(int place);
  void Creer();
  void Modifier();
  void Effacer();
  void ChoisitOption(MethodeAmortissement m);
  void Calculer();
  void Enregistrer();
  void Imprimer();
  char Separateur() const;

  Compta& c_;
  Dialogues& d_;
  std::function<void()> aide_;
  CadreBien cadre_;    // what the widgets cannot hold: caption, grid, which ticks show
  CadreBien affiche_;  // the frame as last shown or saved
  int placeEditee_ = -1;
  bool cadreActif_ = false;

  QListWidget* liste_;
  QGroupBox* cadreBien_;
  std::array<QLineEdit*, NombreChampsBien> texte_{};
  QButtonGroup* options_;
  QCheckBox* checkSpec_;
  QCheckBox* checkProrata_;
  QCheckBox* ckSortir_;
  QLineEdit* pourcentDotation_;
  QPushButton* btCalculer_;
  QPushButton* btEnregistrer_;
  QTableWidget* grille_;
  QLineEdit* amortSCM_;
};

}  // namespace qjk::ui
