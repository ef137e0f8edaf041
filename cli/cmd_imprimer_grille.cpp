// Subcommand imprimer-grille: the printout of a month's grid as "&Imprimer..." makes it (the
// paged layout, or the eight-column page), written to a PDF file through the program's Qt
// printer, or as the text of its pages.
#include <dlfcn.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commande.h"
#include "cli/pdf/impression_pdf.h"
#include "core/ledger/grille.h"
#include "core/ledger/impression_grille.h"
#include "core/workspace/imprimante_texte.h"
#include "core/workspace/limites.h"

namespace qjk::cli {
namespace {

struct ArgumentsImprimerGrille {
  std::string journal;
  int mois = 0;
  bool septColonnes = false;
  ReglagesImpressionGrille reglages;
  std::string pdf;
};

void DeclareImprimerGrille(CLI::App& s, ArgumentsImprimerGrille& o) {
  s.add_option("--mois", o.mois, "le mois imprimé, 1 à 12")
      ->required()
      ->type_name("M")
      ->transform(Entier(1, NombreMois, "mois invalide"));
  CLI::Option* sept = s.add_flag("--7col", o.septColonnes, "la page unique de huit colonnes et 24 lignes");
  CLI::Option* colonnes = s.add_option("--colonnes", o.reglages.colonnesParPage, "colonnes par page (11 par défaut)")
                              ->type_name("C")
                              ->transform(Entier(-999999, 999999, "nombre de colonnes invalide"));
  CLI::Option* lignes = s.add_option("--lignes", o.reglages.lignesParPage, "lignes par page (30 par défaut)")
                            ->type_name("L")
                            ->transform(Entier(-999999, 999999, "nombre de lignes invalide"));
  CLI::Option* pdf =
      s.add_option("--pdf", o.pdf, "le fichier PDF à écrire ; sans lui, le texte des pages (saut de page entre elles)")
          ->type_name("FICHIER");
  s.parse_complete_callback([&o, sept, colonnes, lignes, pdf] {
    if (sept->count() > 0 && colonnes->count() + lignes->count() > 0)
      throw ArgumentsInvalides("--colonnes et --lignes ne vont pas avec --7col");
    if (pdf->count() > 0 && o.pdf.empty()) throw ArgumentsInvalides("--pdf sans nom de fichier");
  });
}

// The PDF module beside qjk-cli (build tree), else where it is installed. Never unloaded: Qt
// stays loaded until the process ends.
ImprimePdf ChargeModulePdf(std::string& erreur) {
  std::error_code e;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", e);
  if (e) {
    erreur = "impression PDF indisponible : programme introuvable";
    return nullptr;
  }
  const std::filesystem::path dossier = programme.parent_path();
  for (const std::filesystem::path& module : {dossier / ModulePdf, dossier / QJK_MODULES_RELATIF / ModulePdf}) {
    if (!std::filesystem::exists(module, e)) continue;
    void* h = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* raison = dlerror();
      erreur = "impression PDF indisponible : " + std::string(raison ? raison : module.string());
      return nullptr;
    }
    if (void* f = dlsym(h, EntreePdf)) return reinterpret_cast<ImprimePdf>(f);
    erreur = "impression PDF indisponible : " + module.string() + " n'est pas le module attendu";
    return nullptr;
  }
  erreur = "impression PDF indisponible : " + std::string(ModulePdf) + " introuvable";
  return nullptr;
}

int ImprimerGrille(const ArgumentsImprimerGrille& o, Carnolet& carnolet, const Contexte& ctx) {
  // What the ledger window shows once opened on that month: every line, the user's decimal
  // separator being a point here.
  carnolet.compta.MoisCourant = static_cast<std::int16_t>(o.mois);
  OptionsGrille options;
  options.separateur = '.';
  ContenuGrille grille;
  ConstruitGrille(carnolet.compta, carnolet.resultats, VueTableau{}, options, grille);
  ReglagesImpressionGrille r = o.reglages;
  r.miseEnPage = o.septColonnes ? MiseEnPageGrille::HuitColonnes : MiseEnPageGrille::Pages;
  const std::string legende = carnolet.compta.NomCompta;  // the window's caption
  const std::string mois(NomsMois[static_cast<std::size_t>(o.mois)]);
  auto document = [&](Imprimante& p) { return ImprimeGrille(p, grille, legende, mois, r); };

  // The pages as text first: a refusal stops here, before any file is touched.
  ImprimanteTexte texte;
  if (const std::string refus = document(texte); !refus.empty()) return ctx.Echec(refus);
  if (o.pdf.empty()) {
    ctx.out << texte.TextePages();
    return 0;
  }
  if (texte.documents().empty()) return ctx.Echec("rien à imprimer : la première colonne n'a pas de titre");
  std::string erreur;
  const ImprimePdf imprime = ChargeModulePdf(erreur);
  if (!imprime) return ctx.Echec(erreur);
  if (const std::string echec = imprime(std::filesystem::absolute(o.pdf).string(), document); !echec.empty())
    return ctx.Echec(echec);
  return 0;
}

const Enregistrement imprimerGrille{
    SurJournal("imprimer-grille",
               "Imprime la grille d'un mois comme « Imprimer... » de la fenêtre du carnolet : dans un fichier PDF "
               "(--pdf), ou le texte des pages.",
               Lecture::Ouverture, &DeclareImprimerGrille, &ImprimerGrille)};

}  // namespace
}  // namespace qjk::cli
