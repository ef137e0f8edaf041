// Subcommands of the checking windows: controle (the validity report), erreur (the error
// finder's result for a month and a bank balance), compare (two journals side by side, the grid
// as tab-separated text) and chercher (the search list and its total). Each prints what its
// window shows, with a point as decimal separator.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/check/comparaison.h"
#include "core/check/recherche.h"
#include "core/check/validite.h"
#include "core/compute/calcul_compta.h"

namespace qjk::cli {
namespace {

// Statements end their lines with CR LF; the terminal gets LF, as the window's box shows them.
void EcritTexte(std::ostream& out, std::string_view t) {
  // Drops only the CR of each CR LF pair. A lone CR, or one at the very end, is written as it is,
  // so "a\r\nb\r" comes out as "a\nb\r".
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
    out << t[i];
  }
}

// Prints the validity report with its line ends converted. It always exits 0: the problems found
// are part of the report, not a failure of the command.
int Controle(Carnolet& c, const Contexte& ctx) {
  EcritTexte(ctx.out, RapportValidite(c.compta));
  return 0;
}

struct ArgumentsErreur {
  std::string journal;
  int mois = 0;
  // Kept as the typed text, so that LitSoldeBanque reads exactly what a user would type in the
  // window.
  std::string solde;
};

void DeclareErreur(CLI::App& s, ArgumentsErreur& o) {
  s.add_option("--mois", o.mois, "le mois examiné, 1 à 12")
      ->type_name("M")
      ->required()
      ->transform(Entier(1, NombreMois, "mois invalide"));
  s.add_option("--solde-banque", o.solde, "le solde de la banque à la fin du mois, tel qu'il est saisi")
      ->type_name("MONTANT")
      ->required();
  // Refuses an empty balance once parsing is complete, before Erreur runs.
  s.parse_complete_callback([&o] {
    if (o.solde.empty()) throw ArgumentsInvalides("--solde-banque vide");
  });
}

// Prints the journal's end-of-month balance, counting checked lines. With no entry that month, the
// balance line shows zero, the PasDEcritureCeMois message follows and the search is skipped, still
// with exit code 0.
int Erreur(const ArgumentsErreur& o, Carnolet& c, const Contexte& ctx) {
  const std::optional<Monnaie> solde = SoldeFinDeMois(c.compta, c.resultats, o.mois);
  ctx.out << "Solde fin de mois dans QJK tenant compte des 'cochés' : " << FormatCourt(solde.value_or(Monnaie{}))
          << '\n';
  if (!solde) {
    ctx.out << PasDEcritureCeMois << '\n';
    return 0;
  }
  // The typed text is copied into a modifiable string before LitSoldeBanque reads it.
  std::string tape = o.solde;
  const Monnaie banque = LitSoldeBanque(tape);
  // ChercheErreur gets both the journal's balance and the bank's. Its CR LF text is printed with
  // LF line ends, followed by a final newline.
  EcritTexte(ctx.out, ChercheErreur(c.compta, o.mois, *solde, banque));
  ctx.out << '\n';
  return 0;
}

struct ArgumentsCompare {
  std::string journal1, journal2;
  int vue = 1;
  // The month stays text, as the window's box holds it; MoisDuTotal turns it into the last month
  // of the totals row.
  std::string mois = "12";
};

void DeclareCompare(CLI::App& s, ArgumentsCompare& o) {
  s.add_option("JOURNAL1", o.journal1, "chemin du premier carnolet sans son extension")->required();
  s.add_option("JOURNAL2", o.journal2, "chemin du second carnolet sans son extension")->required();
  s.add_option("--vue", o.vue,
               "1 recettes (par défaut), 2 dépenses, 3 compte professionnel, 4 chaque colonne de frais")
      ->type_name("1..4")
      ->transform(Entier(1, 4, "vue invalide"));
  s.add_option("--mois", o.mois, "dernier mois de la rangée des totaux (12 par défaut), comme la case de la fenêtre")
      ->type_name("M");
}

// Loads both journals itself, and each failed load ends the command. RefusComparaison can refuse
// the pair before Compare runs. The first journal is passed to Compare twice, as first and as
// third argument. The output is the title, then what the figures count, then the rows.
int Comparer(const ArgumentsCompare& o, const Contexte& ctx) {
  auto a = ChargeJournal(o.journal1, Lecture::Ouverture, ctx);
  if (!a) return EchecTravail;
  auto b = ChargeJournal(o.journal2, Lecture::Ouverture, ctx);
  if (!b) return EchecTravail;
  if (const auto refus = RefusComparaison(2, &a->compta, &b->compta)) return ctx.Echec(*refus);
  const Comparaison r =
      Compare(a->compta, b->compta, a->compta, static_cast<VueComparaison>(o.vue), MoisDuTotal(o.mois));
  ctx.out << r.titre << '\n' << r.precision << '\n';
  // Each row prints exactly its first three cells, tab-separated.
  for (const auto& rangee : r.rangees) ctx.out << rangee[0] << '\t' << rangee[1] << '\t' << rangee[2] << '\n';
  return 0;
}

struct ArgumentsChercher {
  std::string journal;
  CriteresRecherche k;
};

// Every criterion is optional; the ones not given keep their CriteresRecherche defaults.
void DeclareChercher(CLI::App& s, ArgumentsChercher& o) {
  s.add_option("--jour", o.k.jour, "le jour des lignes")->type_name("J");
  s.add_option("--mois", o.k.mois, "le mois des lignes")->type_name("M");
  s.add_option("--mots", o.k.libelle, "un texte que le libellé contient (majuscules ou minuscules)")
      ->type_name("TEXTE");
  s.add_option("--montant", o.k.montant, "le montant (virgule ou point)")->type_name("MONTANT");
  s.add_flag("--ht", o.k.ht, "les montants hors taxes (case « Ht »)");
  s.add_option("--origine", o.k.origine, "la colonne d'origine d'une dépense, 60 à 80")
      ->type_name("TYPE")
      ->transform(Entier(60, 80, "origine invalide"));
  // The range check admits 1 to 100, wider than the accepted set. The callback below narrows it to
  // 1–49, 51, 52, 53, 57 or 100, with 0 meaning no destination criterion. For example, 50 passes
  // the range but fails the callback.
  s.add_option("--destination", o.k.destination,
               "la colonne de destination : 1 à 49, 51, 52, 53, 57 ou 100")
      ->type_name("TYPE")
      ->transform(Entier(1, 100, "destination invalide"));
  // The receipt column is kept as text and must be one of the six listed values.
  s.add_option("--recette", o.k.typeRecette, "la colonne d'une recette")
      ->type_name("TYPE")
      ->check(Parmi({"93", "94", "95", "96", "58", "59"}, "recette invalide"));
  s.add_option("--justificatif", o.k.justificatif, "le numéro de justificatif")->type_name("N");
  s.add_option("--mode", o.k.cheque, "le numéro du chèque ou le mode de paiement (majuscules comprises)")
      ->type_name("TEXTE");
  s.parse_complete_callback([&o] {
    const int d = o.k.destination;
    if (d != 0 && !((d >= 1 && d <= 49) || d == 51 || d == 52 || d == 53 || d == 57 || d == 100))
      throw ArgumentsInvalides("destination invalide : " + std::to_string(d) + " (1 à 49, 51, 52, 53, 57 ou 100)");
  });
}

// Runs the search with '.' as decimal separator and prints each line of the result on a line of
// its own.
int Chercher(const ArgumentsChercher& o, Carnolet& c, const Contexte& ctx) {
  const ResultatRecherche r = Cherche(c.compta, o.k, '.');
  for (const std::string& l : r.lignes) ctx.out << l << '\n';
  return 0;
}

const Enregistrement controle{SurJournal("controle",
                                         "Contrôle la validité des lignes du carnolet : le rapport de la fenêtre "
                                         "« Controler la validité les lignes ».",
                                         Lecture::Chiffres, &Controle)};
const Enregistrement erreur{SurJournal("erreur",
                                       "Cherche l'erreur de rapprochement d'un mois : les lignes dont le montant "
                                       "égale l'écart entre le solde de la banque et celui du carnolet.",
                                       Lecture::Chiffres, &DeclareErreur, &Erreur)};
// Registered as a plain command rather than on a journal, because Comparer loads its two journals
// itself.
const Enregistrement compare{Simple("compare",
                                    "Compare deux carnolets comme la fenêtre de comparaison : le titre de la vue, "
                                    "ce que comptent les chiffres, puis la grille, cellules séparées par des "
                                    "tabulations.",
                                    &DeclareCompare, &Comparer)};
const Enregistrement chercher{SurJournal("chercher",
                                         "Cherche les lignes qui répondent à tous les critères donnés et affiche la "
                                         "liste et son total comme la fenêtre de recherche.",
                                         Lecture::Ouverture, &DeclareChercher, &Chercher)};

}  // namespace
}  // namespace qjk::cli
