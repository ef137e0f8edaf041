// Subcommand totaux: the results of the central computation of a journal, as JSON.
#include "cli/commande.h"
#include "cli/json.h"
#include "core/compute/calcul_compta.h"
#include "core/compute/partage.h"

namespace qjk::cli {
namespace {

// {"kind": "amount"} for the non-zero kinds only.
void NonNuls(EcrivainJson& j, const std::array<Monnaie, NombreTypesColonnes>& t) {
  // Zero amounts are skipped, so a month whose kinds are all zero shows as {} and the set of keys
  // can differ from month to month; kind k is written as the number key k.
  j.Objet([&] {
    for (int k = 0; k < NombreTypesColonnes; ++k)
      if (!t[k].estNul()) j.Cle(k).Valeur(t[k]);
  });
}

// Month by month, the lines' values: with the opening value first (decalage 1) or not (0).
template <class Valeur>
void ParMois(EcrivainJson& j, const Compta& c, int decalage, Valeur valeur) {
  // Keys run from 1 to NombreMois; each month's array holds NombreLignes(c, m) + decalage values.
  // For example, 3 lines with decalage 1 give 4 values, p = 0..3, each passed to valeur.
  j.Objet([&] {
    for (int m = 1; m <= NombreMois; ++m) {
      j.Cle(m).Tableau([&] {
        const int n = NombreLignes(c, m) + decalage;
        for (int p = 0; p < n; ++p) j.Valeur(valeur(m, p));
      });
    }
  });
}

// Writes one object per associate, numbered 1 to n, each holding month-by-month arrays read as
// t[m][p][a]; associate index 0 is never written.
void ParAssocie(EcrivainJson& j, const Compta& c, int n, int decalage, const ParLigneMedecin& t) {
  j.Objet([&] {
    for (int a = 1; a <= n; ++a) {
      j.Cle(a);
      ParMois(j, c, decalage, [&](int m, int p) { return t[m][p][a]; });
    }
  });
}

// Writes one JSON object to ctx.out and returns 0; ChargeJournal has already computed the journal
// with Lecture::Chiffres, so the figures exist even when CalculAuto is off.
int Totaux(Carnolet& carnolet, const Contexte& ctx) {
  const Compta& c = carnolet.compta;
  const ResultatsCalcul& r = carnolet.resultats;
  EcrivainJson j(ctx.out);
  j.Objet([&] {
    j.Cle("TotauxMois").Objet([&] {
      for (int m = 1; m <= NombreMois; ++m) {
        j.Cle(m);
        NonNuls(j, r.TotauxMois[m]);
      }
    });
    j.Cle("TotauxAnnee");
    NonNuls(j, r.TotauxAnnee);
    j.Cle("TotauxSemestre");
    NonNuls(j, r.TotauxSemestre);
    j.Cle("TotalRecettesMois").Objet([&] {
      for (int m = 1; m <= NombreMois; ++m) j.Cle(m).Valeur(r.TotalRecettesMois[m]);
    });
    j.Cle("TotalToutesRecettesMois").Objet([&] {
      for (int m = 1; m <= NombreMois; ++m) j.Cle(m).Valeur(r.TotalToutesRecettesMois[m]);
    });
    j.Cle("SoldeLigne");
    // Each month's balances carry one more value than the month has lines (decalage 1), the
    // opening value first, while the associates' shares below use decalage 0.
    ParMois(j, c, 1, [&](int m, int p) { return r.SoldeLigne[m][p]; });
    // The per-associate sections exist only for a group journal; otherwise the object goes
    // straight from SoldeLigne to TVAMois.
    if (c.Groupe) {
      const int n = NombreAssocies(c);
      j.Cle("SoldeLigneMedecin");
      ParAssocie(j, c, n, 1, r.SoldeLigneMedecin);
      j.Cle("PartLigneMedecin");
      ParAssocie(j, c, n, 0, r.PartLigneMedecin);
      j.Cle("PartProLigneMedecin");
      ParAssocie(j, c, n, 0, r.PartProLigneMedecin);
    }
    j.Cle("TVAMois").Objet([&] {
      for (int m = 1; m <= NombreMois; ++m) {
        Monnaie collectee, deductible;
        // VAT is not taken from the results: TVAMois recomputes it from the journal for each month
        // and fills the two amounts.
        TVAMois(c, m, collectee, deductible);
        j.Cle(m).Objet([&] {
          j.Membre("collectee", collectee);
          j.Membre("deductible", deductible);
        });
      }
    });
    j.Membre("ChiffreAffairesManquant", r.ChiffreAffairesManquant);
  });
  // Without Termine, the buffered tail (up to 64 KiB) never reaches ctx.out.
  j.Termine();
  return 0;
}

// Registered during static initialisation, so linking this file is enough for the subcommand to
// exist; main never names it.
const Enregistrement totaux{
    SurJournal("totaux",
               "Calcule le carnolet (calcul automatique forcé) et affiche ses totaux, soldes et "
               "parts des associés en JSON.",
               Lecture::Chiffres, &Totaux)};

}  // namespace
}  // namespace qjk::cli
