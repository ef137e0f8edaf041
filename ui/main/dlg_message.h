// DlgMessage: the program's own message dialog ("Attention", no close box, bold text, "&Oui" and
// "&Non", an input box for questions that want a text). Escape answers "&Non".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qjk::ui {

class DlgMessage : public QDialog {
  Q_OBJECT
 public:
  // reponse: the text with its mark ("*", "+" or none).
  explicit DlgMessage(const QString& reponse, QWidget* parent = nullptr);
  // "oui", "non" or the typed text; "non" (or "" for an input question) until answered.
  QString reponse() const { return reponse_; }

 protected:
  void reject() override;

 private:
  void Oui();
  void Non();

  QLabel* texte_;
  QLineEdit* saisie_;
  QPushButton* oui_;
  QPushButton* non_;
  bool avecSaisie_ = false;
  QString reponse_;
};

}  // namespace qjk::ui
