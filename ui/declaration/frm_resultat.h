// The annual results windows: FrmResultat, the journal's statement, and FrmResultatMed, for a
// group journal, the group's or one associate's statement, chosen in the list of names. Both
// recompute the journal on opening (whatever its automatic computation says), print the
// statement shown and export its totals to the journals folder's "Bal.bal".
#pragma once

#include <QString>
#include <optional>

#include "core/compute/resultats.h"
#include "core/declaration/resultats_annee.h"
#include "core/workspace/compta.h"
#include "ui/declaration/fenetre_etat.h"

class QListWidget;

namespace qjk::ui {

class FrmResultat : public FenetreEtat {
  Q_OBJECT
 public:
  FrmResultat(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent = nullptr);

 private:
  void Exporter();

  const Compta& c_;
  QString dossier_;
  EtatResultats resultats_;
};

class FrmResultatMed : public FenetreEtat {
  Q_OBJECT
 public:
  FrmResultatMed(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent = nullptr);

  QListWidget* liste() const { return liste_; }

 private:
  void Montre(EtatResultats e);
  void Exporter();

  const Compta& c_;
  const ResultatsCalcul& r_;
  QString dossier_;
  QListWidget* liste_;
  std::optional<EtatResultats> resultats_;  // the statement shown, none before a click
};

// Opens the window of the journal: FrmResultatMed for a group journal, FrmResultat otherwise.
void OuvreResultats(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent);

}  // namespace qjk::ui
