// frmRepert ("Choisir un répertoire"): the folder a backup of every journal goes to, or a
// restore comes from. The folder tree or the typed path give the folder; the second button
// offers the folder chosen last time, remembered in "Config.qjx" of the journals folder.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QFileSystemModel;

namespace qjk::ui {

class Dialogues;

class FrmRepert : public QDialog {
  Q_OBJECT
 public:
  enum class Mode { Sauvegarde, Restauration };
  // dossier: the journals folder, where "Config.qjx" lives.
  FrmRepert(Mode mode, const QString& dossier, Dialogues& dialogues, QWidget* parent = nullptr);

  // The chosen folder; empty when the user gave up.
  const QString& RepertoireSauvegarde() const { return choisi_; }

 private:
  void Choisit();
  void ChoisitDernier();

  QString dossier_;
  Dialogues& dialogues_;
  QString dernier_;
  QString choisi_;
  QFileSystemModel* modele_;
  QTreeView* arbre_;
  QLineEdit* texte_;
};

}  // namespace qjk::ui
