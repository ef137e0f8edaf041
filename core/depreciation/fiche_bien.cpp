// The asset frame: showing, computing, saving and printing an asset.
#include "core/depreciation/fiche_bien.h"

#include <algorithm>
#include <charconv>

#include "core/depreciation/date_saisie.h"
#include "core/depreciation/registre_biens.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

using Methode = MethodeAmortissement;

// A box read as an amount: a comma is the decimal point like ".", then the leading number.
std::string AvecPoint(std::string_view t) {
  // Spaces are dropped and a comma is turned into a point, so "1 234,50" reads as 1234.50.
  std::string s(SansEspaces(t));
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}
Monnaie Montant(std::string_view t) { return LitMontant(AvecPoint(t)); }

// The straight-line rate in percent, single precision shown to seven digits: 33.33, 20, 14.28571.
std::string TexteTaux(float t, char separateur) {
  char tampon[32];
  // Seven significant digits in general form hide the float's error: 0.2f × 100 gives 20, and one
  // seventh gives 14.28571.
  auto r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(t) * 100.0,
                         std::chars_format::general, 7);
  std::string s(tampon, r.ptr);
  // The point is then replaced by the desktop's decimal separator.
  std::replace(s.begin(), s.end(), '.', separateur);
  return s;
}

RangeeTableau Rangee(int k, const AnneePlan& a, char separateur) {
  // Row numbers start at 1 for plan row 0.
  return {std::to_string(k + 1), FormeS(a.annee), FormatCentimes(a.anterieur, separateur),
          FormatCentimes(a.dotation, separateur), FormatCentimes(a.residuel, separateur)};
}

// The result keeps its fields, so the caller gets back the boxes as edited so far along with the
// message.
ResultatCalculer Refus(ResultatCalculer r, std::string message) {
  r.message = std::move(message);
  return r;
}

}  // namespace

std::string TitreFenetreAmortissements(std::string_view nomCompta) {
  return "Amortissements de " + std::string(nomCompta);
}

CadreBien AfficheBien(const Bien& b, char separateur) {
  CadreBien c;
  c.Titre = "Modification de :" + b.Nature;
  c.Text[0] = b.DateAchat;
  c.Text[1] = b.Nature;
  c.Text[2] = FormatNombre(b.PrixTTC, separateur);
  c.Text[3] = FormatNombre(b.TvaRecuperable, separateur);
  c.Text[4] = FormatNombre(b.BaseAmortissable, separateur);
  c.Text[5] = FormatNombre(b.ValeurAmortissableMax, separateur);
  // The professional percentage and the duration are whole numbers in the asset and are shown as
  // such.
  c.Text[6] = std::to_string(b.PourcentageProf);
  c.Text[7] = std::to_string(b.Duree);
  if (b.Mode == "D") c.Option = Methode::Degressif;
  else if (b.Mode == "E") c.Option = Methode::SurDouzeMois;
  else c.Option = Methode::Lineaire;
  // An unknown mode shows as straight-line without the day prorata box.
  c.CheckProrataVisible = b.Mode == "L";
  c.CheckSpecVisible = b.Mode == "D";
  c.CheckSpec = b.AcquisPeriodeSpeciale != 0;
  c.CheckProrata = b.ProrataJour != 0;
  c.CkSortir = b.SortiPatrimoine != 0;
  c.Text[8] = FormatNombre(b.Taux, separateur);
  c.Text[9] = b.DateVente;
  c.Text[10] = FormatNombre(b.MontantVente, separateur);
  c.Text[11] = FormatNombre(b.PlusMoinsValue, separateur);
  // A zero percentage leaves the box at the frame's default rather than showing "0".
  if (b.PourcentageDotation != 0) c.Pourcentdotation = FormeS(b.PourcentageDotation);
  for (int k = 0; k < LignesTableauAmortissement; ++k) {
    const LigneAmortissement& l = b.Tableau[k];
    // Only table rows with a positive number are filled in; the others keep the frame's default
    // grid rows.
    if (l.No > 0)
      c.Grille[k] = {std::to_string(l.No), FormeS(l.Annee), FormatCentimes(l.AmortAnterieur, separateur),
                     FormatCentimes(l.Dotation, separateur), FormatCentimes(l.ValeurResiduelle, separateur)};
  }
  return c;
}

CadreBien CadreNouveauBien(char separateur) {
  CadreBien c = AfficheBien(Bien{}, separateur);
  c.Titre = "Création";
  // "Linéaire" is selected: its day-prorata box shows, as when the option is clicked.
  c.CheckProrataVisible = true;
  return c;
}

void ChoisitOption(CadreBien& c, MethodeAmortissement option) {
  c.Option = option;
  // Each option shows only its own check box; over twelve months shows neither.
  c.CheckProrataVisible = option == Methode::Lineaire;
  c.CheckSpecVisible = option == Methode::Degressif;
  if (option == Methode::SurDouzeMois) {
    // Over twelve months fixes the duration box at 1 and the rate box at 100, and Calculer does
    // the same again.
    c.Text[7] = "1";
    c.Text[8] = "100";
  }
}

ResultatCalculer Calculer(ChampsSaisieBien champs, MethodeAmortissement option, bool acquisPeriodeSpeciale,
                          bool prorataJour, char separateur) {
  using namespace std::chrono;
  ResultatCalculer r;
  r.champs = std::move(champs);
  auto& T = r.champs;
  // The checks run in order: nature, purchase date, sale date, price, duration. The first one that
  // fails returns with its message.
  if (SansEspaces(T[1]).empty()) return Refus(std::move(r), "Donner la nature (un nom)!!");

  ParametresPlan p;
  p.methode = option;
  p.prorataJour = prorataJour;
  p.acquisPeriodeSpeciale = acquisPeriodeSpeciale;
  const auto achat = LitDateSaisie(T[0]);
  // 30/12/1899 is the desktop's zero date, which the program always took for "no date".
  if (!achat || *achat == year{1899} / December / 30) return Refus(std::move(r), "Pas de date d'achat!!!");
  p.achat = *achat;

  if (!SansEspaces(T[9]).empty()) {
    const auto vente = LitDateSaisie(T[9]);
    if (!vente) return Refus(std::move(r), "Date de vente non valide");
    // The dates are compared as day counts, so a sale on the purchase day is refused too.
    if (sys_days(*vente) <= sys_days(*achat))
      return Refus(std::move(r), "Date de Vente antérieure à la date d'achat!!!");
    p.vente = *vente;
    // The sale price is read only when a sale date is given; otherwise it stays zero.
    p.prixVente = Montant(T[10]);
  }

  const Monnaie prix = Montant(T[2]);
  if (prix.estNul()) return Refus(std::move(r), "Pas de prix d'achat ttc....");
  if (option == Methode::SurDouzeMois) {
    T[7] = "1";
    T[8] = "100";
  }
  // The base is the price minus the recoverable VAT, written back into box 4 in the file's decimal
  // form.
  p.base = prix - Montant(T[3]);
  T[4] = FormatDecimalFichier(p.base);

  // The duration box is read as an amount, so fractional periods reach the plan.
  p.duree = LitMontant(T[7]);
  // Checked here as well, so this message comes before the rate box is rewritten.
  if (p.duree < Monnaie::depuisEntier(1) || p.duree > Monnaie::depuisEntier(DureeMaximale))
    return Refus(std::move(r), "Durée incorrecte....");
  // The rate box shows the straight-line rate in percent; declining clears it, because its rate
  // depends on the purchase year.
  if (option == Methode::Lineaire) T[8] = TexteTaux(TauxLineaire(p.duree), separateur);
  if (option == Methode::Degressif) T[8].clear();

  PlanAmortissement plan = CalculePlan(p);
  if (plan.refus) return Refus(std::move(r), std::move(*plan.refus));
  // The gain or loss is set only when the plan reached the sale year.
  if (plan.plusMoinsValue) T[11] = FormatUnites(*plan.plusMoinsValue);
  for (std::size_t k = 0; k < plan.annees.size(); ++k)
    r.lignes.push_back(Rangee(static_cast<int>(k), plan.annees[k], separateur));
  return r;
}

std::optional<std::string> CalculerCadre(CadreBien& c, char separateur) {
  // The frame's boxes are replaced even on refusal, so any field rewritten before the failing
  // check is shown.
  ResultatCalculer r = Calculer(c.Text, c.Option, c.CheckSpec, c.CheckProrata, separateur);
  c.Text = std::move(r.champs);
  if (r.message) return r.message;
  // The grid is cleared and then filled from the top, so rows beyond the plan stay empty.
  c.Grille = GrilleTableau{};
  std::copy(r.lignes.begin(), r.lignes.end(), c.Grille.begin());
  return std::nullopt;
}

Bien EnregBien(const CadreBien& c) {
  Bien b;
  b.DateAchat = SansEspaces(c.Text[0]);
  b.Nature = SansEspaces(c.Text[1]);
  b.PrixTTC = Montant(c.Text[2]);
  b.TvaRecuperable = Montant(c.Text[3]);
  b.BaseAmortissable = Montant(c.Text[4]);
  // The maximum depreciable value is set to the base.
  b.ValeurAmortissableMax = b.BaseAmortissable;
  b.PourcentageProf = LitEntier16(AvecPoint(c.Text[6]));
  b.Duree = LitEntier16(AvecPoint(c.Text[7]));
  b.Mode = c.Option == Methode::Degressif ? "D" : c.Option == Methode::SurDouzeMois ? "E" : "L";
  // Check boxes are stored as -1 when checked and 0 otherwise, which AfficheBien tests with != 0.
  b.AcquisPeriodeSpeciale = c.CheckSpec ? -1 : 0;
  b.ProrataJour = c.CheckProrata ? -1 : 0;
  b.Taux = Montant(c.Text[8]);
  b.DateVente = SansEspaces(c.Text[9]);
  b.MontantVente = Montant(c.Text[10]);
  b.PlusMoinsValue = Montant(c.Text[11]);
  b.SortiPatrimoine = c.CkSortir ? -1 : 0;
  b.PourcentageDotation = LitEntier16(AvecPoint(c.Pourcentdotation));
  for (int k = 0; k < LignesTableauAmortissement; ++k) {
    const RangeeTableau& g = c.Grille[k];
    LigneAmortissement& l = b.Tableau[k];
    // Every grid row is read back; AfficheBien shows again only the rows whose number reads as
    // positive.
    l.No = LitEntier16(AvecPoint(g[0]));
    l.Annee = LitEntier32(AvecPoint(g[1]));
    l.AmortAnterieur = Montant(g[2]);
    l.Dotation = Montant(g[3]);
    l.ValeurResiduelle = Montant(g[4]);
  }
  return b;
}

ResultatEnregistrement Enregistrer(Compta& compta, int indexEdite, const CadreBien& c) {
  ResultatEnregistrement res;
  RegistreBiens& r = compta.Registre;
  if (SansEspaces(c.Text[1]).empty()) {
    res.message = "Il faut au moins donner un nom (nature du bien).";
    return res;
  }
  int place = indexEdite;
  // An index outside the register means a new asset, placed in the first free slot; an edited
  // index overwrites its own slot in place.
  if (place < 0 || place >= NombreBiensMax) {
    auto libre = PlaceLibre(r);
    if (!libre) {
      res.message = "Il y a 150 biens amortissables";
      return res;
    }
    place = *libre;
  }
  r.Biens[place] = EnregBien(c);
  // Only the in-memory register and its modified flag change; the disk is written only when the
  // accounts are saved.
  compta.Modifs.BiensModifies = true;
  res.enregistre = true;
  res.place = place;
  res.message =
      "Enregistrement dans la liste=OK\n"
      "Pour enregistrer définitivement dans la compta, sur disque: enregistrer la COMPTA.";
  return res;
}

std::string ImprimeFicheImmobilisation(Imprimante& p, const CadreBien& c) {
  auto vide = [&p](bool gras) { ImprimeLigne(p, "", gras); };
  auto rubrique = [&p](std::string_view titre, std::size_t colonne, std::string_view valeur, std::string_view suite,
                       bool gras) {
    // The title goes at column 0 and ": " at the given column, then the value and the suffix
    // follow directly.
    ImprimeLigne(p, LigneEnColonnes().place(0, titre).place(colonne, ": ").suite(valeur).suite(suite).texte(), gras);
  };
  const auto& T = c.Text;

  p.Police("System", 12);
  for (int i = 0; i < 4; ++i) vide(true);
  ImprimeLigne(p, "                        FICHE D'IMMOBILISATION ET D'AMORTISSEMENT", true);
  vide(true);
  vide(true);
  rubrique("       Nature", 20, T[1], "", true);
  rubrique("       Acheté le", 20, T[0], "", true);
  vide(false);
  rubrique("       Prix d'achat", 30, SansEspaces(T[2]), " € ", false);
  rubrique("       Tva Récupérable", 30, SansEspaces(T[3]), " € ", false);
  rubrique("       Base amortissable", 30, SansEspaces(T[4]), " € ", false);
  std::string methode;
  if (c.Option == Methode::Lineaire) methode = "linéaire, taux:  " + std::string(SansEspaces(T[8])) + " %";
  else if (c.Option == Methode::Degressif) methode = "dégressif";
  else methode = "exceptionnel sur 12 mois";
  rubrique("       Amorti sur", 30, SansEspaces(T[7]), " ans en " + methode, false);
  vide(false);
  LigneEnColonnes titres;
  titres.place(12, "Année").place(27, "Amort ant").place(43, "Dotat an").place(59, "Valeur résid");
  ImprimeLigne(p, titres.texte(), true);
  vide(false);
  // Every row of the table, the fiftieth included.
  for (const RangeeTableau& g : c.Grille) {
    const std::string_view no = SansEspaces(g[0]);
    // Printing stops at the first row whose number is empty or "0".
    if (no.empty() || no == "0") break;
    LigneEnColonnes ligne;
    constexpr std::array<std::size_t, 5> Colonnes{0, 12, 28, 46, 64};
    // Each of the five cells is stripped and placed at its column, followed by two spaces.
    for (std::size_t i = 0; i < g.size(); ++i) ligne.place(Colonnes[i], std::string(SansEspaces(g[i])) + "  ");
    ImprimeLigne(p, ligne.texte(), false);
  }
  // The sale block is printed only when a sale date was typed.
  if (!SansEspaces(T[9]).empty()) {
    vide(false);
    rubrique("       Date de cession", 30, SansEspaces(T[9]), "", false);
    rubrique("       Prix de cession", 30, SansEspaces(T[10]), " € ", false);
    rubrique("       Plus ou moins value", 30, SansEspaces(T[11]), " € ", false);
  }
  return TermineDocument(p);
}

}  // namespace qjk
