// FrmTableau: the ledger window of one slot: the month grid with its edit box, the 13 month
// tabs, the buttons of the top area, the vertical tool bar and the status bar. It owns its slot
// number and what it shows of the journal (VueTableau), and asks the save question when it
// closes with unsaved work. Every rule about what the grid shows or how an edit changes a line
// lives in core.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "core/ledger/edition.h"
#include "core/main/espace.h"
#include "core/main/presse_papiers.h"
#include "ui/main/menus_principaux.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;
class QToolButton;

namespace qjk::ui {

class GrilleVue;
class ModeleGrille;

class FrmTableau : public QWidget {
  Q_OBJECT
 public:
  FrmTableau(Espace& espace, int slot, QWidget* parent = nullptr);

  int Slot() const { return slot_; }
  Compta& compta() { return espace_.compta(slot_); }
  ResultatsCalcul& resultats() { return espace_.resultats(slot_); }
  const VueTableau& vue() const { return vue_; }
  // The main window's choice list, filled for the kind of the current column.
  void ChoisitListe(QListWidget* liste) { liste_ = liste; }

  // On every activation: buttons and tabs from the journal's settings, the "RD" view of the
  // current month.
  void InitialiseAffichageCompta();
  // Redraws the current month (or the year summary while it is shown).
  void AfficheTableau();
  // Commits the edit box, or the choice list's selected item, into the current line.
  void MiseaJourLigne();
  // Selects tab k: 0..11 a month, 12 the year summary.
  void ChoisitOnglet(int k);
  // Shows month m (in the full view when the current one hides the line) with line p's row
  // current, so that a line just entered is seen where it went.
  void MontreLigne(int m, int p);

  // Line commands of the "&Edition" menu, on the line of the current row.
  void CopieLigne();
  void CoupeLigne();
  void ColleLigne();
  void EffaceLigne();
  void AnnuleEffacement();

  // Commands of the main window's menus and of the tool bar.
  void ChoisitCouleurs(ModeCouleurs couleurs);
  void Surbrillance();
  void BasculeUneLigneSurDeux();
  void BasculeLigneVerte();
  void ChoisitTaille(TailleCaracteres taille);
  void ChoisitVue(Vue vue);
  void ChoisitCalculAutomatique(bool actif);
  void ChoisitCalculSurCoche(bool surCoche);
  void ChoisitStructure(int n);
  // The column help lines again, after a label of the journal changed.
  void ReconstruitAides();

  GrilleVue* grille() const { return grille_; }
  ModeleGrille* modele() const { return modele_; }

 signals:
  void fermee(int slot);
  // A key of the tool bar that runs a main-window command.
  void commande(Commande c);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreeHaut(QWidget* parent);
  void CreeBarreOutils();
  void CreeOnglets(QWidget* parent);
  void AppliqueStyle();
  void MetsAJourBoutons();
  void MontreBoutonsMois(bool mois);
  void MetsAJourNotes();
  void AfficheGroupe();
  void CelluleChangee(const QModelIndex& courant);
  void OuvreEdition(const QString& tape);
  void MontreBoite(const QString& texte);
  void OuvreListe(const QString& tape);
  void ValideListe(QListWidgetItem* item);
  void FermeEdition();
  // Commits the edit box into its cell's line and redraws.
  ResultatEdition Commite();
  // Commits, then makes current the row of the line edited moved by deplacement rows and
  // decalage columns.
  void Valide(int deplacement, int decalage, bool focusGrille = true);
  // After a commit from a choice list: redraw and the line edited is current again.
  void Suit(const ResultatEdition& r, int colonne);
  void CommandeLigne(const ResultatCommandeLigne& r);
  int RangeeCommande();
  int LigneDeRangee(int rangee) const;
  int RangeeDeLigne(int ligne) const;
  void PoseLargeurs(const QFont& police, bool grand);
  SaisieGrille Saisie(const QString& texte) const;
  void DoubleClic(const QModelIndex& i);
  void ClicDroit(const QPoint& global);
  void FocusRecu();
  void Montre(const std::vector<MessageGrille>& messages);
  void Notes();
  void RemplitListe(int k);
  int TypeCourant() const;
  char Separateur() const;

  Espace& espace_;
  const int slot_;
  VueTableau vue_;
  int rangeeCourante_ = 0, colonneCourante_ = 0;  // the current cell, where the edit box opens
  std::optional<std::string> ouverture_;          // the box opened on the cell's own value
  QHash<int, int> largeursUtilisateur_;            // widths dragged by the user, by column kind
  bool largeursEnCours_ = false;
  QListWidget* liste_ = nullptr;  // owned by the main window, which outlives this one
  GrilleVue* grille_;
  ModeleGrille* modele_;
  AidesColonnes aides_;
  bool affichageEnCours_ = false;
  bool affichageTermine_ = false;

  QLabel* labelMois_;
  QLabel* labelRD_;
  QPushButton* bt1erJanvier_;
  QPushButton* btSaisieRecette_;
  QPushButton* btSaisieDepense_;
  QPushButton* btRecettes_;
  QPushButton* btRegularisation_;
  QPushButton* btFraisImp_;
  QPushButton* btBalance_;
  QPushButton* btPenseBete_;
  QPushButton* btCoche_;
  QButtonGroup* structures_;
  QButtonGroup* onglets_;
  QToolBar* barre_;
  QLabel* panneauFranc_;
  QLabel* imageGroupe_;
  QLabel* panneauGroupe_;
  QLabel* panneauAide_;
};

}  // namespace qjk::ui
