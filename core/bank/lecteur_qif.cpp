// The QIF reader and the search for its date order.
#include "core/bank/lecteur_qif.h"

#include <string>

#include "core/bank/montant_banque.h"
#include "core/bank/texte_banque.h"

namespace qjk {

std::optional<OrdreDates> ChercheFormat(std::string_view texte) {
  bool dates = false;
  LignesBanque lignes(texte);
  for (LigneTexte l; lignes.suivante(l);) {
    const std::string_view t = Elague(l.texte);
    if (!t.starts_with('D')) continue;
    const auto d = LitTroisNombres(t.substr(1));
    if (!d) continue;  // the reader reports it
    // The second number is tested first: in "D03/25/2007" 25 can only be a day, so month first.
    // The first date that settles it decides for the whole file, and a date with both numbers
    // above 12 reads month first.
    if (d->second > 12) return OrdreDates::MoisDAbord;
    if (d->premier > 12) return OrdreDates::JourDAbord;
    dates = true;
  }
  if (dates) return std::nullopt;
  return OrdreDates::JourDAbord;
}

ReleveBanque LitQif(std::string_view texte, OrdreDates ordre) {
  ReleveBanque r;
  r.format = FormatBanque::Qif;
  LigneBanque courante;
  // Stores the transaction built so far when it has a date, then starts a new one, so a dateless
  // transaction is dropped with its label and amount. Returns false only when the limit is
  // reached, after EchecLecture has emptied r.
  auto termine = [&](const LigneTexte& l) -> bool {
    if (!courante.estVide()) {
      if (r.lignes.size() >= MaxLignesBanque) {
        EchecLecture(r, l.numero, l.texte, "plus de " + std::to_string(MaxLignesBanque) + " opérations");
        return false;
      }
      r.lignes.push_back(std::move(courante));
    }
    courante = LigneBanque{};
    return true;
  };

  LignesBanque lignes(texte);
  LigneTexte l;
  while (lignes.suivante(l)) {
    // Empty lines are skipped before l.texte[0] and substr(1) are read.
    if (l.texte.empty()) continue;
    const std::string_view suite = l.texte.substr(1);
    switch (l.texte[0]) {
      case '^':
        if (!termine(l)) return r;
        break;
      case 'D': {
        const auto d = LitTroisNombres(suite);
        // An unreadable date leaves jour and mois at 0, so the check below fails the file and d is
        // never read empty.
        const int jour = !d ? 0 : ordre == OrdreDates::JourDAbord ? d->premier : d->second;
        const int mois = !d ? 0 : ordre == OrdreDates::JourDAbord ? d->second : d->premier;
        if (jour < 1 || jour > 31 || mois < 1 || mois > 12) {
          EchecLecture(r, l.numero, l.texte, "date illisible");
          return r;
        }
        courante.Jour = static_cast<std::int16_t>(jour);
        courante.Mois = static_cast<std::int16_t>(mois);
        courante.Annee = static_cast<std::int16_t>(d->troisieme);
        break;
      }
      case 'P':
      case 'M':
        courante.Libelle = SansControles(suite);
        break;
      case 'T': {
        // Text without a number reads as 0 and, like 0 itself, becomes a debit.
        const Monnaie m = MontantBanque(suite);
        if (m > Monnaie{}) {
          courante.Couleur = CouleurCredit;
          courante.Montant = Elague(suite);
        } else {
          courante.Couleur = CouleurDebit;
          courante.Montant = FormeS(-m);
        }
        break;
      }
      default:
        break;
    }
  }
  // A last transaction without its closing "^" still counts.
  termine(l);
  return r;
}

}  // namespace qjk
