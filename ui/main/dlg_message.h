// DlgMessage: the program's own message dialog ("Attention", no close box, bold text, "&Oui" and
// "&Non", an input box for questions that want a text). Escape answers "&Non".
#pragma once

#include <QDialog>

#include "core/main/reponse.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qjk::ui {

class DlgMessage : public QDialog {
  Q_OBJECT
 public:
  DlgMessage(GenreMessage genre, const QString& texte, QWidget* parent = nullptr);
  // Whether "&Oui" was chosen (false until answered), and the trimmed text typed then.
  bool oui() const { return oui_; }
  QString texte() const { return texteSaisi_; }

 protected:
  void reject() override;

 private:
  void Oui();
  void Non();

  QLabel* texte_;
  QLineEdit* saisie_;
  QPushButton* boutonOui_;
  QPushButton* boutonNon_;
  bool avecSaisie_ = false;
  bool oui_ = false;
  QString texteSaisi_;
};

}  // namespace qjk::ui
