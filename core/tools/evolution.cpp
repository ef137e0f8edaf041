// Growth of an amount over the years.
#include "core/tools/evolution.h"

#include <cstdint>
#include <optional>

#include "core/workspace/imprimante_texte.h"

namespace qjk {
namespace {

// Every table line ends with CR LF.
constexpr std::string_view FinLigne = "\r\n";

// a + a x r rounded to four decimals (ties to even), or nullopt when it does not fit in money.
std::optional<Monnaie> AnneeSuivante(Monnaie a, Monnaie r) {
  // The product of two four-decimal values carries eight decimals; 128 bits hold it exactly.
  // Limite keeps the quotient by Echelle within int64, and the sum is checked separately.
  const __int128 produit = static_cast<__int128>(a.dixMilliemes()) * r.dixMilliemes();
  constexpr __int128 Limite = static_cast<__int128>(INT64_MAX) * Monnaie::Echelle;
  if (produit > Limite || produit < -Limite) return std::nullopt;
  const __int128 somme = static_cast<__int128>(a.dixMilliemes()) + DiviseArrondiPair(produit, Monnaie::Echelle);
  if (somme > INT64_MAX || somme < INT64_MIN) return std::nullopt;
  return Monnaie::depuisDixMilliemes(static_cast<std::int64_t>(somme));
}

}  // namespace

std::string TableauEvolution(std::string_view somme, std::string_view taux, const Separateurs& sep) {
  Monnaie a = LitNombreSaisi(somme);
  // The percentage becomes a fraction with ties to even on ten-thousandths: "4,5" reads 45000,
  // divided by 100 gives 450, which is 0.045.
  const Monnaie r = Monnaie::depuisDixMilliemes(DiviseArrondiPair(LitNombreSaisi(taux).dixMilliemes(), 100));
  std::string t(FinLigne);
  // r times 100 shows the rounded rate back as a percentage.
  t += "Une somme de " + TexteNombre(a, sep) + " placée à " + TexteNombre(r * Monnaie::depuisEntier(100), sep) +
       " % donne au bout de:";
  t += FinLigne;
  t += FinLigne;
  // Each year compounds the previous year's four-decimal amount; only the shown text is cut to
  // cents.
  for (int d = 1; d <= AnneesEvolution; ++d) {
    const std::optional<Monnaie> suivante = AnneeSuivante(a, r);
    if (!suivante) {
      t += "Au bout de " + std::to_string(d) + " ans, le montant dépasse la limite du calcul : le tableau s'arrête ici.";
      t += FinLigne;
      break;
    }
    a = *suivante;
    t += std::to_string(d) + " ans:\t\t" + FormatCentimesSansZero(a, sep);
    t += FinLigne;
  }
  return t;
}

// The table text is printed as passed in, not recomputed.
std::string ImprimeEvolution(Imprimante& p, std::string_view tableau) {
  p.Police("System", 10);
  p.Gras(true);
  p.FinLigne();
  p.Texte("             EVOLUTION");
  p.FinLigne();
  p.FinLigne();
  p.Gras(false);
  p.FinLigne();
  ImprimeTexte(p, tableau);
  p.FinLigne();
  return TermineDocument(p);
}

}  // namespace qjk
