// Subcommand totaux: the results of the central computation of a journal, as JSON.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/compute/calcul_compta.h"
#include "core/compute/partage.h"

namespace qjk::cli {
namespace {

std::string Cle(int i) { return std::to_string(i); }

// {"kind": "amount"} for the non-zero kinds only.
Json NonNuls(const std::array<Monnaie, NombreTypesColonnes>& t) {
  Json j = Json::object();
  for (int k = 0; k < NombreTypesColonnes; ++k)
    if (!t[k].estNul()) j[Cle(k)] = JsonMontant(t[k]);
  return j;
}

// Month by month, the opening value then one value per line (offset 1) or one per line (offset 0).
template <typename Valeur>
Json ParMois(const Compta& c, int decalage, Valeur valeur) {
  Json j = Json::object();
  for (int m = 1; m <= NombreMois; ++m) {
    Json liste = Json::array();
    const int n = NombreLignes(c, m) + decalage;
    for (int p = 0; p < n; ++p) liste.push_back(JsonMontant(valeur(m, p)));
    j[Cle(m)] = liste;
  }
  return j;
}

Json ParAssocie(const Compta& c, int n, int decalage, const ParLigneMedecin& t) {
  Json j = Json::object();
  for (int a = 1; a <= n; ++a) j[Cle(a)] = ParMois(c, decalage, [&](int m, int p) { return t[m][p][a]; });
  return j;
}

int Totaux(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage("totaux", err);
  auto c = NouvelleCompta();
  if (!OuvreJournal(*c, args[0], "totaux", err)) return EchecTravail;
  CalculeComptaForce(*c);
  const ResultatsCalcul& r = c->Resultats;

  Json j = Json::object();
  Json mois = Json::object();
  for (int m = 1; m <= NombreMois; ++m) mois[Cle(m)] = NonNuls(r.TotauxMois[m]);
  j["TotauxMois"] = mois;
  j["TotauxAnnee"] = NonNuls(r.TotauxAnnee);
  j["TotauxSemestre"] = NonNuls(r.TotauxSemestre);
  Json recettes = Json::object(), toutes = Json::object();
  for (int m = 1; m <= NombreMois; ++m) {
    recettes[Cle(m)] = JsonMontant(r.TotalRecettesMois[m]);
    toutes[Cle(m)] = JsonMontant(r.TotalToutesRecettesMois[m]);
  }
  j["TotalRecettesMois"] = recettes;
  j["TotalToutesRecettesMois"] = toutes;
  j["SoldeLigne"] = ParMois(*c, 1, [&](int m, int p) { return r.SoldeLigne[m][p]; });
  if (Vrai(c->Groupe)) {
    const int n = NombreAssocies(*c);
    j["SoldeLigneMedecin"] = ParAssocie(*c, n, 1, r.SoldeLigneMedecin);
    j["PartLigneMedecin"] = ParAssocie(*c, n, 0, r.PartLigneMedecin);
    j["PartProLigneMedecin"] = ParAssocie(*c, n, 0, r.PartProLigneMedecin);
  }
  Json tva = Json::object();
  for (int m = 1; m <= NombreMois; ++m) {
    Monnaie collectee, deductible;
    TVAMois(*c, m, collectee, deductible);
    tva[Cle(m)] = Json{{"collectee", JsonMontant(collectee)}, {"deductible", JsonMontant(deductible)}};
  }
  j["TVAMois"] = tva;
  j["ChiffreAffairesManquant"] = r.ChiffreAffairesManquant;
  Imprime(out, j);
  return 0;
}

const Enregistrement totaux{{"totaux", "JOURNAL",
                             "Calcule le carnolet (calcul automatique forcé) et affiche ses totaux, soldes et "
                             "parts des associés en JSON.",
                             &Totaux}};

}  // namespace
}  // namespace qjk::cli
