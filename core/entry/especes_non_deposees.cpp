// Cash not deposited.
#include "core/entry/especes_non_deposees.h"

#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/entry/saisie_ligne.h"
#include "core/entry/saisie_nombres.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// The cash receipt column: the fourth receipt origin.
constexpr int ColonneEspeces = TypesRecettes[3];

}  // namespace

std::string TitreEspecesND(int mois, std::string_view nomCompta) {
  // NomsMois is indexed from 1, and a month out of 1..NombreMois gives an empty name in the
  // caption.
  const std::string_view nom = mois >= 1 && mois <= NombreMois ? NomsMois[mois] : std::string_view{};
  return "Calcul espèces non déposées. (" + std::string(nom) + " )de " + std::string(nomCompta);
}

std::string ExplicationEspecesND() {
  return "Vous avez pris des espèces dans la sacoche\n"
         "au lieu de les déposer en banque!! (C'est pas bien)\n"
         "Cette somme (espèces du mois moins espèces déposées)\n"
         "doit fictivement être déposée puis retirée du compte.\n"
         "QJK fait ces 2 opérations pour vous.";
}

Monnaie EspecesDeposees(const Compta& c, int m) {
  Monnaie total;
  if (m < 1 || m > NombreMois) return total;
  // Counting stops at the first empty line, so lines after it are not counted; a month out of
  // range gives zero.
  for (const Ecriture& e : c.Lignes[m]) {
    if (e.estVide()) break;
    if (e.TypeRecette == ColonneEspeces) total += MontantBase(c, e);
  }
  return total;
}

int DernierJourDuMois(int m) {
  switch (m) {
    // February is always 28, since no year is taken into account.
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

CalculEspecesND CalculeEspecesND(int m, Monnaie deposees, std::string_view totalTape) {
  CalculEspecesND r;
  // The order matters: with nothing deposited, the typed box is not even read, and neither lines
  // nor a message come back.
  if (deposees.estNul()) return r;
  if (SaisieVide(totalTape)) {
    r.message = std::string(MessagesSaisie::MontantDepenseVide);
    return r;
  }
  const std::optional<Monnaie> tape = LitMontantSaisi(totalTape);
  if (!tape) {
    r.message = std::string(MessagesSaisie::MontantNonValide);
    return r;
  }
  // Deposited 900: typing 1200 gives two lines of 300; typing 900 gives nothing; typing 800 gives
  // the PlusDepose message.
  const Monnaie d = *tape - deposees;
  if (d.estNul()) return r;
  if (d < Monnaie{}) {
    r.message = std::string(MessagesEspecesND::PlusDepose);
    return r;
  }
  Ecriture depot;
  depot.Jour = static_cast<std::int16_t>(DernierJourDuMois(m));
  depot.Mois = static_cast<std::int16_t>(m);
  // Both amounts: without VAT on cash, the amount including tax is the amount itself, and a
  // VAT journal counts the amount excluding tax.
  depot.Montant = depot.MontantHT = d;
  depot.TypeRecette = static_cast<std::int16_t>(ColonneEspeces);
  depot.Libelle = "Dépôt espèces";
  // The copy keeps the day, month and both amounts; it leaves the cash column and is booked from
  // the professional account to the practitioner's.
  Ecriture retrait = depot;
  retrait.TypeRecette = 0;
  retrait.Libelle = "Retrait espèces";
  retrait.Origine = static_cast<std::int16_t>(Colonne::ComptePro);
  retrait.Destination = static_cast<std::int16_t>(Colonne::ComptePraticien);
  r.lignes = {depot, retrait};
  return r;
}

std::optional<std::string> AjouteLignesEspecesND(Compta& c, ResultatsCalcul& r, const std::vector<Ecriture>& lignes) {
  for (const Ecriture& l : lignes) {
    int dejaLa = 0;
    // dejaLa counts every new line of the same month, including l itself, so two lines in a month
    // with one free line are refused.
    for (const Ecriture& autre : lignes) dejaLa += autre.Mois == l.Mois;
    if (NombreLignes(c, l.Mois) + dejaLa > LignesParMois) return MessageMoisPlein(l.Mois);
  }
  // Lines are inserted only once every month has passed the check, and the journal is then
  // recomputed into r.
  for (const Ecriture& l : lignes) InsereLigne(c, l);
  CalculeCompta(c, r);
  return std::nullopt;
}

}  // namespace qjk
