// The folder choice window.
#include "ui/files/frm_repert.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/files/fichiers_carnolets.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {

FrmRepert::FrmRepert(Mode mode, const QString& dossier, Dialogues& dialogues, QWidget* parent)
    : QDialog(parent), dossier_(dossier), dialogues_(dialogues) {
  setObjectName("frmRepert");
  setWindowTitle("Choisir un répertoire");
  const bool restauration = mode == Mode::Restauration;

  auto* label = new QLabel(restauration ? "Disque ou répertoire d'origine de la sauvegarde."
                                        : "Répertoire de destination de la sauvegarde de toutes les comptabilités:",
                           this);
  label->setObjectName("Label1");
  modele_ = new QFileSystemModel(this);
  // Only folders and drives are listed, without "." and "..", so the tree never shows a file.
  modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // Rooting the model at the file system root lets the tree reach every drive.
  modele_->setRootPath(QDir::rootPath());
  arbre_ = new QTreeView(this);
  arbre_->setObjectName("Dir1");
  arbre_->setModel(modele_);
  // Only the name column stays, and the size, type and date columns are hidden.
  for (int c = 1; c < modele_->columnCount(); ++c) arbre_->hideColumn(c);
  arbre_->header()->hide();
  arbre_->setMinimumSize(420, 300);
  // The tree starts on the user's home folder, so the text box is filled from it too.
  const QModelIndex depart = modele_->index(QDir::homePath());
  arbre_->setCurrentIndex(depart);
  arbre_->scrollTo(depart);
  texte_ = new QLineEdit(this);
  texte_->setObjectName("Text1");
  // The tree chooses as the user moves in it; the path can also be typed.
  connect(arbre_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { texte_->setText(QDir::toNativeSeparators(modele_->filePath(i))); });
  // Clicking the item that is already current emits no currentChanged, so a click rewrites a path
  // the user may have typed over.
  connect(arbre_, &QTreeView::clicked, this,
          [this](const QModelIndex& i) { texte_->setText(QDir::toNativeSeparators(modele_->filePath(i))); });

  auto* copier = new QPushButton(restauration ? "Restaurer à partir de ce répertoire" : "Copier dans ce répertoire", this);
  copier->setObjectName("Command1");
  copier->setDefault(true);
  auto* dernier = new QPushButton(this);
  dernier->setObjectName("Command2");
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("CancelButton");
  connect(copier, &QPushButton::clicked, this, &FrmRepert::Choisit);
  connect(dernier, &QPushButton::clicked, this, &FrmRepert::ChoisitDernier);
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);

  // The folder remembered from an earlier backup, or empty when none was recorded.
  dernier_ = QString::fromStdString(LitDernierRepertoire(dossier_.toStdString()));
  dernier->setText("Copier dans " + dernier_);
  // The shortcut appears only for a backup, and only when a folder is remembered.
  dernier->setVisible(!restauration && !dernier_.isEmpty());

  auto* l = new QVBoxLayout(this);
  l->addWidget(label);
  l->addWidget(arbre_, 1);
  l->addWidget(texte_);
  l->addWidget(copier);
  l->addWidget(dernier);
  l->addWidget(quitter);
  arbre_->setFocus();
}

void FrmRepert::Choisit() {
  const QString saisie = texte_->text().trimmed();
  // A refusal reason is shown and the dialog stays open, so choisi_ keeps its value.
  if (const auto refus = RefusRepertoire(saisie.toStdString())) {
    dialogues_.Message(this, "QJK", QString::fromStdString(*refus), Dialogues::Boutons::Ok,
                       Dialogues::Icone::Information);
    return;
  }
  choisi_ = saisie;
  // The configuration file is written only when the folder differs from the one remembered.
  if (choisi_ != dernier_) {
    // Not remembering the folder costs the user a click next time: not worth stopping for.
    (void)EcritDernierRepertoire(dossier_.toStdString(), choisi_.toStdString());
  }
  accept();
}

// The remembered folder is taken without the RefusRepertoire check that Choisit applies.
void FrmRepert::ChoisitDernier() {
  choisi_ = dernier_;
  accept();
}

}  // namespace qjk::ui
