// The annual results statements.
#include "core/declaration/resultats_annee.h"

#include "core/declaration/etats.h"
#include "core/declaration/remplissage2035.h"
#include "core/declaration/totaux_resultats.h"
#include "core/depreciation/textes_biens.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

bool Blanc(std::string_view t) { return SansEspaces(t).empty(); }

// One column's line: indent, label on 20 characters, ":", the total right-aligned on 15, " E".
// A column with neither a label nor a total has no line.
void Entree(std::string& s, const Compta& c, int k, Monnaie total, std::size_t retrait) {
  const std::string& libelle = c.LibellesColonnes[k];
  if (total.estNul() && Blanc(libelle)) return;
  // The indent is 1 for the journal and group statements and 2 for an associate's statement, so an
  // associate's lines sit one space further right.
  s.append(retrait, ' ');
  s += Ajuste(libelle, 20);
  s += ':';
  s += ADroite(EnFormeS(total), 15);
  s += " E";
  s += CRLF;
}

// Index 0 is accepted, and any index outside 0..NombreMedecins gives an empty name, so
// EntreeListeMedecin(c, 11) yields "11  " with nothing after it.
std::string NomMedecin(const Compta& c, int a) {
  return a >= 0 && a <= NombreMedecins ? std::string(SansEspaces(c.NomsMedecins[a])) : std::string();
}

// Only labels 1..49 are copied, the same range as the exported totals, so each exported total has
// its label at the same index.
void Libelles(const Compta& c, TotauxFraisExportes& t) {
  for (int k = 1; k <= 49; ++k) t.libelles[k] = c.LibellesColonnes[k];
}

constexpr std::string_view OuvrirAutreCompta = "\nOuvrir IMMEDIATEMENT l'autre compta pour importer.";

}  // namespace

// Section A prints deductible totals including imported totals and regularisations, while section
// B prints the whole amounts from TotalFrais. Only section B's figures go into the export.
EtatResultats ResultatsCompta(const Compta& c, bool groupe) {
  EtatResultats e;
  std::string& s = e.texte;
  s += CRLF;
  s += ' ';
  s += c.NomCompta;
  if (groupe) s += c.GereTVA ? " en HT." : " en TTC.";
  s += CRLF;
  s += CRLF;
  s += "A- Frais déductibles.";
  s += CRLF;
  for (int k = 1; k <= 49; ++k)
    Entree(s, c, k, ArrondiUnites(TotalDeductible(c, k, Paiement::Tous, Imports::Avec)), 1);
  s += CRLF;
  s += groupe ? "B- Frais totaux (déductibles ou non)." : "B- Frais déductibles ou non.";
  s += CRLF;
  for (int k = 1; k <= 49; ++k) {
    const Monnaie total = ArrondiUnites(TotalFrais(c, k));
    // The exported total is the same rounded value that is printed, so Bal.bal matches the
    // statement on screen.
    e.exportes.totaux[k] = total;
    Entree(s, c, k, total, 1);
  }
  s += CRLF;
  s += " Compte du Praticien::";
  // The practitioner's account and the amount to hand back are written with fixed labels rather
  // than through Entree. They therefore always appear, even when zero or when their column label
  // is blank.
  s += ADroite(EnFormeS(ArrondiUnites(TotalFrais(c, Colonne::ComptePraticien))), 15);
  s += " E";
  s += CRLF;
  s += CRLF;
  s += " A rétrocéder:       :";
  s += ADroite(EnFormeS(ArrondiUnites(TotalDeductible(c, Colonne::Retroceder, Paiement::Tous, Imports::Avec))), 15);
  s += " E";
  s += CRLF;
  s += CRLF;
  // The group's totals are the journal's: they go out as the journal's, whoever is selected.
  e.exportes.genre = "FRAIS ";
  Libelles(c, e.exportes);
  e.messageExport = "Exportation des totaux des frais effectuée." + std::string(OuvrirAutreCompta);
  return e;
}

// a is not range-checked here. For an index outside 1..NombreMedecins the name is empty and every
// per-associate total is 0, because TotalMedecin returns nothing for non-associates.
EtatResultats ResultatsMedecin(const Compta& c, const ResultatsCalcul& r, int a) {
  EtatResultats e;
  std::string& s = e.texte;
  const std::string nom = NomMedecin(c, a);
  s += CRLF;
  s += ' ';
  s += c.NomCompta;
  s += CRLF;
  s += CRLF;
  s += c.GereTVA ? "  FRAIS déductible (HT) de " : "  FRAIS déductible (TTC) de ";
  s += nom;
  s += CRLF;
  s += CRLF;
  Monnaie somme;
  for (int k = 1; k <= 49; ++k) {
    const Monnaie total = ArrondiUnites(TotalDeductibleMedecin(c, r, k, a));
    e.exportes.totaux[k] = total;
    // The sum adds the already rounded column totals, so "Total des frais" equals the sum of the
    // printed lines. With 10.40 and 5.60, for example, it shows 10 + 6 = 16.
    somme += total;
    Entree(s, c, k, total, 2);
  }
  const Monnaie retrocede = ArrondiUnites(TotalPartMedecin(c, r, Colonne::Retroceder, a));
  // The handed-back share is shown only when positive and is never added into somme, as the
  // closing "(Sans amortissement ni retrocession)" line notes.
  if (retrocede > Monnaie{}) {
    s += CRLF;
    s += "Somme rétrocédée pour ce médecin: ";
    s += EnFormeS(retrocede);
    s += CRLF;
    s += CRLF;
    s += "(passant dans 'A retrocéder')";
  }
  s += CRLF;
  s += "Total des frais de l'année: ";
  s += EnFormeS(somme);
  s += CRLF;
  s += "(Sans amortissement ni retrocession)";
  s += CRLF;
  // Unlike the journal statement, the export kind names the associate, so the exported file
  // records whose expenses these are.
  e.exportes.genre = "FRAIS de " + nom;
  Libelles(c, e.exportes);
  e.messageExport = "Exportation des totaux des frais de " + nom + " effectuée." + std::string(OuvrirAutreCompta);
  return e;
}

std::string TitreResultats(const Compta& c) { return "Résultats annuels de " + c.NomCompta; }

std::string_view LegendeCalculResultats(const Compta& c) {
  return c.GereTVA ? "  Calculs sur HT." : "  Calculs sur TTC.";
}

std::string_view LegendeCalculResultatsMedecin(const Compta& c) {
  return c.GereTVA ? " Toutes opérations. Calculs sur HT." : " Toutes opérations. Calculs sur TTC.";
}

std::string EntreeListeMedecin(const Compta& c, int a) { return std::to_string(a) + "  " + NomMedecin(c, a); }

ResultatExport ExporteResultats(const std::filesystem::path& dossier, const Compta& c, const EtatResultats* etat) {
  // With no statement nothing is written, and the fixed prompt asks the user to pick a doctor or
  // the group first.
  if (!etat) return {false, std::string(MessageExportSansEtat)};
  // Any error text from ExporteBalFrais is returned as the message unchanged, and the statement's
  // own success message is kept back.
  if (auto erreur = ExporteBalFrais(dossier, c.NomCompta, etat->exportes)) return {false, *erreur};
  return {true, etat->messageExport};
}

}  // namespace qjk
