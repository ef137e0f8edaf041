// FenetreEtat: what the statement windows share: a read-only fixed-pitch box showing a statement
// built in core, and the buttons under it ("&Exporter" for the annual results, "&Imprimer",
// "&Quitter"). Printing sends the statement as it stands through the printer seam; Escape and
// "&Quitter" close. The box keeps the statement's tabs at every eighth character.
#pragma once

#include <QDialog>
#include <initializer_list>
#include <string>

#include "core/workspace/imprimante.h"
#include "ui/group/lignes_medecins.h"  // SeparateurDecimal: the statements' separator on screen

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qjk::ui {

class Dialogues;

class FenetreEtat : public QDialog {
  Q_OBJECT
 public:
  // nomTexte: the box's objectName; taille: its font size in points (0: the desktop's).
  FenetreEtat(Dialogues& d, QWidget* parent, const char* nomTexte, double taille = 0,
              OrientationPage orientation = OrientationPage::Portrait);

  // The statement shown, as core built it (lines ended by CR LF).
  const std::string& etat() const { return etat_; }
  QPlainTextEdit* boite() const { return boite_; }

 protected:
  void MontreEtat(std::string texte);
  // Adds "&Exporter" before the other buttons; the window connects it.
  QPushButton* AjouteExporter();
  void Imprimer();
  // Tab goes through hauts (what the window shows above the box), the box, then the buttons.
  void OrdreTabulation(std::initializer_list<QWidget*> hauts);
  // Enter presses the focused button or closes the window; a window whose list takes Enter to
  // choose turns that off.
  void QuitterParDefaut(bool oui);

  Dialogues& d_;
  QVBoxLayout* principal_;   // what the window shows above the buttons goes here
  QHBoxLayout* boutons_;

 private:
  QPlainTextEdit* boite_;
  QPushButton* exporter_ = nullptr;
  QPushButton* imprimer_;
  QPushButton* quitter_;
  std::string etat_;
  OrientationPage orientation_;
};

}  // namespace qjk::ui
