// Line commands on the line of the current grid row.
#include "core/main/presse_papiers.h"

#include "core/compute/calcul_compta.h"
#include "core/ledger/edition.h"

namespace qjk {
namespace {

ResultatCommandeLigne Insere(Compta& c, ResultatsCalcul& r, const Ecriture& l) {
  ResultatCommandeLigne res;
  // The month is set before inserting, so a refusal still tells which month was full.
  res.mois = l.Mois;
  // InsereLigne writes the new line's index into res.ligne.
  if (InsereLigne(c, l, &res.ligne) == Insertion::MoisPlein) {
    // On a full month, change stays false, ligne is -1 and nothing is recomputed.
    res.message = MessageMoisPlein(l.Mois);
    res.ligne = -1;
    return res;
  }
  CalculeCompta(c, r);
  res.change = true;
  return res;
}

ResultatCommandeLigne Retire(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int i) {
  SupprimeLigne(c, p.mois, i);
  CalculeCompta(c, r);
  // change is true, the month is given and ligne is -1, because the line is gone.
  return {true, p.mois, -1, std::nullopt};
}

}  // namespace

void CopieLigne(const Compta& c, const PlanGrille& p, int rangee, Ecriture& pressePapier) {
  // LigneAdressee maps the grid row to an index in the plan's month. A negative index means the
  // row holds no line, and the clipboard becomes LigneVide.
  const int i = LigneAdressee(c, p, rangee);
  pressePapier = i >= 0 ? c.Lignes[p.mois][i] : LigneVide;
}

ResultatCommandeLigne CoupeLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee,
                                 Ecriture& pressePapier) {
  // The copy comes first, so cutting an empty row also empties the clipboard. The index is then
  // looked up again.
  CopieLigne(c, p, rangee, pressePapier);
  const int i = LigneAdressee(c, p, rangee);
  if (i < 0) return {};
  return Retire(c, r, p, i);
}

ResultatCommandeLigne ColleLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, const Ecriture& pressePapier) {
  // The year summary and any month outside 1 to NombreMois are refused, as well as an empty
  // clipboard.
  if (pressePapier.estVide() || p.annee || p.mois < 1 || p.mois > NombreMois) return {};
  Ecriture l = pressePapier;
  // The line takes the month shown and keeps its own day.
  l.Mois = static_cast<std::int16_t>(p.mois);
  return Insere(c, r, l);
}

std::optional<std::string> QuestionEffacement(const Compta& c, const PlanGrille& p, int rangee) {
  const int i = LigneAdressee(c, p, rangee);
  if (i < 0) return std::nullopt;
  // Trailing spaces are cut from the label before it is quoted.
  return "Voulez vous vraiment effacer la ligne\n'" + std::string(c.Lignes[p.mois][i].Libelle.sansEspacesFin()) +
         "' ?";
}

ResultatCommandeLigne EffaceLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee,
                                  Ecriture& ligneEffacee) {
  const int i = LigneAdressee(c, p, rangee);
  if (i < 0) return {};
  // The line is kept before its removal and replaces the line deleted before it.
  ligneEffacee = c.Lignes[p.mois][i];
  return Retire(c, r, p, i);
}

ResultatCommandeLigne AnnuleEffacement(Compta& c, ResultatsCalcul& r, const Ecriture& ligneEffacee) {
  // Unlike a paste, the line goes back into its own Mois, whatever month is shown.
  if (ligneEffacee.estVide() || ligneEffacee.Mois < 1 || ligneEffacee.Mois > NombreMois) return {};
  return Insere(c, r, ligneEffacee);
}

}  // namespace qjk
