// Reader and writer of the structure file, its defaults and the derived lists.
#include "core/workspace/structure.h"

#include <algorithm>
#include <memory>

#include "core/workspace/champs.h"
#include "core/workspace/encodage.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// Counts of values in the file: labels for kinds 1..200, 100 positions per layout, and return
// records limited to 0..150.
constexpr int LabelsFichier = 200;    // kinds 1..200
constexpr int PositionsFichier = 100; // positions 0..99
constexpr int RecordsDeclaration = 151;
constexpr const char* OptionsRecettesDefaut = "0000000000";
constexpr const char* CSGDeductible = "CSG déduct";

// Layout 4 of files written before it existed: the VAT view.
constexpr std::array<std::int16_t, 13> PresentationTvaDefaut = {90, 91, 92, 196, 195, 197, 56,
                                                                 97, 55, 54,  81,  99,  98};

// True for an empty text or one made only of spaces. A tab counts as content.
bool EstVide(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Sections 1 to 6: labels, layouts 0..3, 2035 correspondence.
template <class V, class Libelles, class Presentations, class Correspondance>
void ChampsColonnes(V& v, Libelles& libelles, Presentations& presentations, Correspondance& correspondance) {
  // Label 0 is neither read nor written.
  for (int k = 1; k <= LabelsFichier; ++k) v.texte(libelles[k]);
  // Four layouts of 100 kinds each, every value kept within 0..200.
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < PositionsFichier; ++i) v.entier(presentations[p][i], 0, NombreTypesColonnes - 1, 0);
  // Only positions 0..99 of the correspondence are in the file, each a record number within
  // 0..150.
  for (int k = 0; k < PositionsFichier; ++k) v.entier(correspondance[k], 0, RecordsDeclaration - 1, 0);
}

// The colour setting: -1, 0 or 2; a highlight (2) reads as colours, since its destination is
// not kept from one opening to the next.
void Couleurs(LecteurChamps& v, ModeCouleurs& c) {
  // -1, 1 and 2 all become EnCouleur, and only 0 becomes Noir. The value is assigned only while
  // the reader is still ok, so a cut file leaves the previous setting.
  std::int16_t n = 0;
  v.entier(n, -1, 2, -1);
  if (v.ok()) c = n == 0 ? ModeCouleurs::Noir : ModeCouleurs::EnCouleur;
}
void Couleurs(EcrivainChamps& v, ModeCouleurs c) { v.entier(static_cast<std::int16_t>(c)); }

void Taille(LecteurChamps& v, TailleCaracteres& t) {
  // As for the colours, the size changes only when the field was read.
  bool grand = false;
  v.booleen(grand, Vrai::Un);
  if (v.ok()) t = grand ? TailleCaracteres::Grande : TailleCaracteres::Petite;
}
void Taille(EcrivainChamps& v, TailleCaracteres t) { v.booleen(t == TailleCaracteres::Grande, Vrai::Un); }

// Ten characters at most: the options are read one character at a time.
void Options(LecteurChamps& v, std::string& options) {
  // Walks at most 10 UTF-8 characters, leaving i on the byte after the tenth. A text under 10
  // characters becomes the default: "0101" reads as "0000000000". A longer text is cut:
  // "01010101011" keeps its first 10 characters.
  std::string t;
  v.texte(t);
  if (!v.ok()) return;
  std::size_t i = 0;
  for (int n = 0; n < 10 && i < t.size(); ++n) LitCaractereUtf8(t, i);
  options = NombreCaracteres(t) < 10 ? std::string(OptionsRecettesDefaut) : t.substr(0, i);
}
// A blank value would read back as the default anyway; write the default itself.
void Options(EcrivainChamps& v, const std::string& options) {
  v.texte(EstVide(options) ? std::string_view(OptionsRecettesDefaut) : std::string_view(options));
}

// Sections 7 to 12: associates, turnover, sharing, settings, receipt options, reserved values.
template <class V, class C>
void ChampsReglages(V& v, C& c) {
  // One template serves both the reader and the writer, so field order and ranges always match.
  // The sections are the names of associates 1..10, a 12×10 turnover table, and 101 sharing modes
  // within 0..3.
  for (int a = 1; a <= NombreMedecins; ++a) v.texte(c.NomsMedecins[a]);
  for (int m = 0; m < NombreMois; ++m)
    for (int a = 1; a <= NombreMedecins; ++a) v.montant(c.ChiffreAffaires[m][a]);
  for (int k = 0; k <= 100; ++k) v.entier(c.RepartitionColonne[k], 0, 3, 0);
  v.entier(c.RepartitionDefaut, 0, 4, 0);
  v.entier(c.MoisCourant, 1, NombreMois, 1);
  v.entier(c.PresentationCourante, 0, NombrePresentations - 1, 0);
  v.booleen(c.CalculCoche, Vrai::MoinsUn);
  v.booleen(c.CalculAuto, Vrai::MoinsUn);
  Couleurs(v, c.Couleurs);
  v.booleen(c.Groupe, Vrai::MoinsUn);
  v.booleen(c.GereTVA, Vrai::Un);
  v.booleen(c.TVACreation, Vrai::Un);
  Taille(v, c.TaillePolice);
  Options(v, c.OptionsRecettes);
  // The reserved values are passed through without limits.
  for (auto& r : c.ReserveStructure) v.entier(r);
}

// Section 13: layout 4, missing in older files.
template <class V, class C>
void ChampsPresentationTva(V& v, C& c) {
  for (int i = 0; i < PositionsFichier; ++i) v.entier(c.Presentations[4][i], 0, NombreTypesColonnes - 1, 0);
}

void Modifie(Compta& c) { c.Modifs.StructureModifiee = true; }

// Fills only blank labels, and each one filled marks the structure modified. Labels the user wrote
// are kept.
void DefautsRecettes(Compta& c) {
  auto defaut = [&c](int k, const char* texte) {
    if (!EstVide(c.LibellesColonnes[k])) return;
    c.LibellesColonnes[k] = texte;
    Modifie(c);
  };
  defaut(Colonne::AutresRecettes, "Autres rct");
  defaut(Colonne::ChargesFacultatives, "Char Soc Fac");
  defaut(Colonne::CarteBancaire, "Carte bancair");
}

// Searches kinds 1..49 only; begin()+50 is excluded.
bool ContientCSG(const Compta& c) {
  return std::any_of(c.LibellesColonnes.begin() + 1, c.LibellesColonnes.begin() + 50,
                     [](const std::string& l) { return l == CSGDeductible; });
}

}  // namespace

// Origins 1..10 are the ten labels starting at ComptePro, and destinations 1..3 the three starting
// at Amortir. Destinations 4..50 are "Cpt: n" padded to 10 characters plus label n: for n=5 "Cpt:
// 5    Loyer", for n=12 "Cpt: 12   " plus the label, so the labels line up.
void ConstruitListes(Compta& c) {
  for (int i = 1; i <= 10; ++i) c.ListeOrigines[i] = c.LibellesColonnes[Colonne::ComptePro + i - 1];
  for (int i = 1; i <= 3; ++i) c.ListeDestinations[i] = c.LibellesColonnes[Colonne::Amortir + i - 1];
  for (int n = 1; n <= 47; ++n)
    c.ListeDestinations[n + 3] = ("Cpt: " + std::to_string(n) + "     ").substr(0, 10) + c.LibellesColonnes[n];
  for (int i = 1; i <= 6; ++i) c.ListeRecettes[i] = c.LibellesColonnes[TypesRecettes[i - 1]];
}

// Sections 1..12 are read straight into c. A cut file therefore leaves the fields already read
// changed and the others as c held them.
RapportStructure LitContenuStructure(Compta& c, std::string_view octets) {
  RapportStructure r;
  LecteurLignes f(octets);
  LecteurChamps v(f);
  ChampsColonnes(v, c.LibellesColonnes, c.Presentations, c.Correspondance2035);
  ChampsReglages(v, c);
  // Reflects sections 1..12 only. A file that just lacks layout 4 is not reported as cut.
  r.tronque = !v.ok();
  // Layout 4 is read on its own: an older file simply ends before it.
  LecteurChamps tva(f);
  // A second reader on the same line reader continues after section 12. It is used only when the
  // first reader finished.
  if (v.ok()) ChampsPresentationTva(tva, c);
  r.valeursCorrigees = v.corriges() + tva.corriges();
  if (!v.ok() || !tva.ok()) {
    // Only the first 13 positions of layout 4 are replaced. The rest keep what the failed read or
    // c left there.
    std::copy(PresentationTvaDefaut.begin(), PresentationTvaDefaut.end(), c.Presentations[4].begin());
    Modifie(c);
  }
  DefautsRecettes(c);
  if (!ContientCSG(c)) {
    // Puts "CSG déduct" right after the last label used among 1..49: if 27 is the last, it goes to
    // 28. Nothing is added when all are blank.
    for (int h = 49; h >= 1; --h) {
      if (EstVide(c.LibellesColonnes[h])) continue;
      c.LibellesColonnes[h + 1] = CSGDeductible;
      Modifie(c);
      break;
    }
  }
  ConstruitListes(c);
  return r;
}

RapportStructure ChargeStructure(Compta& c, const std::filesystem::path& base) {
  // File access and its error states are left to ChargeFichierJournal, with the .qjs extension.
  auto lit = [&c](std::string_view o) { return LitContenuStructure(c, o); };
  return ChargeFichierJournal<RapportStructure>(base, ".qjs", lit);
}

// Always writes all 13 sections, layout 4 included, through the templates the reader uses.
std::string ContenuStructure(const Compta& c) {
  std::string s;
  s.reserve(16384);
  EcrivainChamps v(s);
  ChampsColonnes(v, c.LibellesColonnes, c.Presentations, c.Correspondance2035);
  ChampsReglages(v, c);
  ChampsPresentationTva(v, c);
  return s;
}

std::optional<std::string> EcritStructure(const Compta& c, const std::filesystem::path& base) {
  return EcritFichierJournal(base, ".qjs", ".zjs", ContenuStructure(c));
}

// Sections 1..6 are read into copies and applied only when complete. The settings and layout 4 are
// never touched.
RapportStructure RecupereContenuStructure(Compta& c, std::string_view octets) {
  RapportStructure r;
  // Read aside first, so that a file cut short leaves the journal as it was.
  auto libelles = std::make_unique<std::array<std::string, NombreTypesColonnes>>();
  auto presentations = c.Presentations;
  auto correspondance = c.Correspondance2035;
  LecteurLignes f(octets);
  LecteurChamps v(f);
  ChampsColonnes(v, *libelles, presentations, correspondance);
  // Corrections are counted even when the file turns out to be cut.
  r.valeursCorrigees = v.corriges();
  if (!v.ok()) {
    r.tronque = true;
    return r;
  }
  std::copy(libelles->begin() + 1, libelles->end(), c.LibellesColonnes.begin() + 1);
  std::copy_n(presentations.begin(), 4, c.Presentations.begin());
  std::copy_n(correspondance.begin(), PositionsFichier, c.Correspondance2035.begin());
  DefautsRecettes(c);
  if (!ContientCSG(c)) {
    // Unlike loading, this puts "CSG déduct" in the first blank label among 1..49, not after the
    // last one used.
    for (int k = 1; k <= 49; ++k) {
      if (!EstVide(c.LibellesColonnes[k])) continue;
      c.LibellesColonnes[k] = CSGDeductible;
      Modifie(c);
      break;
    }
  }
  ConstruitListes(c);
  return r;
}

RapportStructure RecupereStructure(Compta& c, const std::filesystem::path& base) {
  std::string octets;
  // An oversized file is reported as cut, and c is left unchanged in every state except Lu.
  switch (LitFichier(CheminFichierJournal(base, ".qjs"), octets)) {
    case EtatLecture::Absent: return RapportStructure{.absent = true};
    case EtatLecture::Erreur: return RapportStructure{.illisible = true};
    case EtatLecture::TropGrand: return RapportStructure{.tronque = true};
    case EtatLecture::Lu: break;
  }
  return RecupereContenuStructure(c, octets);
}

// For a base "/dossier/Cabinet" this gives "Erreur pas de fichier /dossier/Cabinet.qjs  Vérifier
// que 'Cabinet.qjs' est bien dans le répertoire '/dossier'".
std::string MessagePasDeStructure(const std::filesystem::path& base) {
  // The journal's own structure file and its real folder, not a folder of another system.
  return "Erreur pas de fichier " + base.string() + ".qjs  Vérifier que '" + base.filename().string() +
         ".qjs' est bien dans le répertoire '" + base.parent_path().string() + "'";
}

}  // namespace qjk
