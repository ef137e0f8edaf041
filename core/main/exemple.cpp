// Lines of the example journal, made by code so that they always match the template.
#include "core/main/exemple.h"

#include <array>

#include "core/main/carnolets.h"
#include "core/workspace/colonnes.h"
#include "core/workspace/fichiers.h"

namespace qjk {
namespace {

// Column kinds of the professional template used here.
constexpr std::int16_t Loyer = 6, Assurances = 13, Vehicule = 14, Telecom = 18, ChargesObligatoires = 16,
                       FraisFinanciers = 21, Achats = 1, Cotisations = 19, Energie = 11;
constexpr std::int16_t CptPro = 60, Carte = 63;
constexpr std::int16_t Cheques = 94, Especes = 96, CarteBancaire = 59;

// depuisDixMilliemes takes ten-thousandths, so one centime is 100 of them. For example,
// Euros(2650) is 26.50, stored as 265000.
Monnaie Euros(std::int64_t centimes) { return Monnaie::depuisDixMilliemes(centimes * 100); }

void Ajoute(Compta& c, Ecriture e) {
  // The amount before tax equals the amount. The example is created with OptionsCreation{}, whose
  // tva is false.
  e.MontantHT = e.Montant;
  InsereLigne(c, e);
}

Ecriture Recette(int jour, int mois, const char* libelle, std::int64_t centimes, std::int16_t type,
                 const char* mode) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = Euros(centimes);
  e.TypeRecette = type;
  e.ModePaiement = mode;
  return e;
}

// justificatif is shared by reference across the whole journal. Each expense takes the next number
// (1, 2, 3...) in the order of the calls, across months.
Ecriture Depense(int jour, int mois, const char* libelle, std::int64_t centimes, std::int16_t destination,
                 int pourcent, std::int16_t origine, std::string_view mode, std::int32_t& justificatif) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = Euros(centimes);
  e.Destination = destination;
  e.Origine = origine;
  // A whole percentage: 70 means seventy percent professional use.
  e.PourcentPro = Monnaie::depuisEntier(pourcent);
  e.ModePaiement = mode;
  e.NoJustificatif = ++justificatif;
  return e;
}

}  // namespace

std::string NomExemple(int annee) { return "Exemple" + std::to_string(annee); }

void RemplitLignesExemple(Compta& c) {
  c.SoldeInitial = Euros(482350);
  std::int32_t justificatif = 0;
  // chq() pre-increments, so the first cheque expense is numbered 2041519 and the following ones
  // run on from there.
  std::int32_t cheque = 2041518;
  // Number of consultations of each weekly deposit, so that months differ a little.
  constexpr std::array<int, 16> consultations = {14, 17, 12, 16, 15, 18, 13, 17, 16, 14, 19, 15, 13, 16, 18, 14};
  for (int m = 1; m <= 4; ++m) {
    for (int semaine = 0; semaine < 4; ++semaine) {
      // The cheque deposits fall on days 3, 10, 17 and 24, and the card transfers on the next day:
      // 4, 11, 18 and 25.
      const int jour = 3 + 7 * semaine;
      // The index runs from 0 to 15 over the four months of four weeks. For March, week 2, it is
      // (3-1)*4+2 = 10, which gives n = 19.
      const int n = consultations[(m - 1) * 4 + semaine];
      // About eighty consultations a week at 26.50, paid by cheque, card or cash.
      Ajoute(c, Recette(jour, m, "Remise de chèques", (2 * n + 2) * 2650 + 3000, Cheques, ""));
      Ajoute(c, Recette(jour + 1, m, "Télétransmission carte bancaire", (3 * n) * 2650, CarteBancaire, "CB"));
    }
    // The cash deposits are 15*2650 = 39750 (397.50) and 12*2650+2000 = 33800 (338.00).
    Ajoute(c, Recette(14, m, "Dépôt espèces", 15 * 2650, Especes, ""));
    Ajoute(c, Recette(28, m, "Dépôt espèces", 12 * 2650 + 2000, Especes, ""));

    // The lambda holds cheque by reference, so successive calls give consecutive numbers.
    auto chq = [&cheque] { return std::to_string(++cheque); };
    Ajoute(c, Depense(2, m, "Loyer cabinet", 95000, Loyer, 100, CptPro, "VIR", justificatif));
    Ajoute(c, Depense(5, m, "Assurance responsabilité civile pro", 14280, Assurances, 100, CptPro, "PRE", justificatif));
    Ajoute(c, Depense(8, m, "Téléphone et internet", 6499, Telecom, 80, CptPro, "PRE", justificatif));
    Ajoute(c, Depense(10, m, "Carburant", 7820, Vehicule, 70, Carte, "CB", justificatif));
    Ajoute(c, Depense(15, m, "URSSAF cotisations personnelles", 61200, ChargesObligatoires, 100, CptPro, "PRE",
                      justificatif));
    Ajoute(c, Depense(15, m, "CARMF retraite", 78500, ChargesObligatoires, 100, CptPro, "PRE", justificatif));
    Ajoute(c, Depense(20, m, "Électricité cabinet", 8350, Energie, 100, CptPro, "PRE", justificatif));
    // The transfer to the practitioner's account has a professional share of 0 %.
    Ajoute(c, Depense(25, m, "Virement vers compte perso", 450000, Colonne::ComptePraticien, 0, CptPro, "VIR",
                      justificatif));
    Ajoute(c, Depense(30, m, "Agios et frais bancaires", 1240, FraisFinanciers, 100, CptPro, "PRE", justificatif));
    // Odd months only, so January and March.
    if (m % 2 == 1)
      Ajoute(c, Depense(12, m, "Matériel à usage unique", 18690, Achats, 100, CptPro, chq(), justificatif));
    if (m == 1) {
      Ajoute(c, Depense(18, m, "Cotisation AGA", 21000, Cotisations, 100, CptPro, chq(), justificatif));
      Ajoute(c, Depense(22, m, "Cotisation ordre des médecins", 33500, Cotisations, 100, CptPro, chq(), justificatif));
    }
    // March only.
    if (m == 3) Ajoute(c, Depense(9, m, "Entretien véhicule, révision", 24860, Vehicule, 70, Carte, "CB", justificatif));
  }
  // The first two months are reconciled with the bank statements, March in part.
  for (int m = 1; m <= 3; ++m)
    for (int p = 0; p < NombreLignes(c, m); ++p)
      if (m < 3 || c.Lignes[m][p].Jour <= 15) c.Lignes[m][p].Coche = true;
  // The current month is April, the last month filled.
  c.MoisCourant = 4;
}

std::optional<std::string> CreeExemple(Compta& c, const std::filesystem::path& dossier, int annee) {
  const std::filesystem::path base = dossier / NomExemple(annee);
  // A ".qjs" file alone also blocks the name, so a partly present journal is never overwritten.
  if (FichierJournalExiste(base, ".qjk") || FichierJournalExiste(base, ".qjs"))
    return "Le carnolet " + NomExemple(annee) + " existe déjà.";
  // The lines must come after PrepareNouvelleCompta, whose InitialiseCompta would erase them.
  // EnregistreCompta then writes every file under the new name.
  PrepareNouvelleCompta(c, base, OptionsCreation{});
  RemplitLignesExemple(c);
  return EnregistreCompta(c);
}

}  // namespace qjk
