// Reader and writer of the structure file, its defaults and the derived lists.
#include "core/workspace/structure.h"

#include <algorithm>
#include <memory>

#include "core/workspace/colonnes.h"
#include "core/workspace/encodage.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {
namespace {

constexpr int LabelsFichier = 200;    // kinds 1..200
constexpr int PositionsFichier = 100; // positions 0..99
constexpr int RecordsDeclaration = 151;
constexpr const char* OptionsRecettesDefaut = "0000000000";
constexpr const char* CSGDeductible = "CSG déduct";

// Layout 4 of files written before it existed: the VAT view.
constexpr std::array<std::int16_t, 13> PresentationTvaDefaut = {90, 91, 92, 196, 195, 197, 56,
                                                                 97, 55, 54,  81,  99,  98};

bool EstVide(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Reads the next line; false once the file is at its end.
bool Suivante(LecteurLignes& f, std::string_view& l) {
  if (f.fin()) return false;
  l = f.suivante();
  return true;
}

std::int16_t DansBornes(std::string_view l, int min, int max, std::int16_t defaut, int& corriges) {
  const std::int16_t v = LitEntier16(l);
  if (v >= min && v <= max) return v;
  ++corriges;
  return defaut;
}

// Stored booleans: any non-zero value reads as the documented true value.
std::int16_t LitBooleen(std::string_view l, std::int16_t vrai) { return LitEntier16(l) != 0 ? vrai : 0; }

// Sections 1 to 6 (labels, layouts 0..3, correspondence) into the given arrays; false when the
// file ends first.
struct Colonnes {
  std::array<std::string, NombreTypesColonnes>& libelles;
  std::array<std::array<std::int16_t, NombrePositions>, NombrePresentations>& presentations;
  std::array<std::int16_t, 101>& correspondance;
};

bool LitColonnes(LecteurLignes& f, Colonnes c, int& corriges) {
  std::string_view l;
  for (int k = 1; k <= LabelsFichier; ++k) {
    if (!Suivante(f, l)) return false;
    c.libelles[k] = LitTexteFichier(l);
  }
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < PositionsFichier; ++i) {
      if (!Suivante(f, l)) return false;
      c.presentations[p][i] = DansBornes(l, 0, NombreTypesColonnes - 1, 0, corriges);
    }
  for (int k = 0; k < PositionsFichier; ++k) {
    if (!Suivante(f, l)) return false;
    c.correspondance[k] = DansBornes(l, 0, RecordsDeclaration - 1, 0, corriges);
  }
  return true;
}

// Sections 7 to 12.
bool LitReglages(LecteurLignes& f, Compta& c, int& corriges) {
  std::string_view l;
  for (int a = 1; a <= NombreMedecins; ++a) {
    if (!Suivante(f, l)) return false;
    c.NomsMedecins[a] = LitTexteFichier(l);
  }
  for (int m = 0; m < NombreMois; ++m)
    for (int a = 1; a <= NombreMedecins; ++a) {
      if (!Suivante(f, l)) return false;
      c.ChiffreAffaires[m][a] = LitMontant(l);
    }
  for (int k = 0; k <= 100; ++k) {
    if (!Suivante(f, l)) return false;
    c.RepartitionColonne[k] = DansBornes(l, 0, 3, 0, corriges);
  }
  for (int i = 0; i < 10; ++i) {
    if (!Suivante(f, l)) return false;
    switch (i) {
      case 0: c.RepartitionDefaut = DansBornes(l, 0, 4, 0, corriges); break;
      case 1: c.MoisCourant = DansBornes(l, 1, NombreMois, 1, corriges); break;
      case 2: c.PresentationCourante = DansBornes(l, 0, NombrePresentations - 1, 0, corriges); break;
      case 3: c.CalculCoche = LitBooleen(l, -1); break;
      case 4: c.CalculAuto = LitBooleen(l, -1); break;
      case 5: {
        // The highlight of one destination (2) is not kept from one opening to the next.
        const std::int16_t v = DansBornes(l, -1, 2, -1, corriges);
        c.Couleurs = v == 0 ? 0 : -1;
        break;
      }
      case 6: c.Groupe = LitBooleen(l, -1); break;
      case 7: c.GereTVA = LitBooleen(l, 1); break;
      case 8: c.TVACreation = LitBooleen(l, 1); break;
      case 9: c.TaillePolice = LitBooleen(l, 1); break;
    }
  }
  if (!Suivante(f, l)) return false;
  {
    // Ten characters at most: the options are read one character at a time.
    std::string t = LitTexteFichier(l);
    std::size_t i = 0;
    for (int n = 0; n < 10 && i < t.size(); ++n) LitCaractereUtf8(t, i);
    c.OptionsRecettes = NombreCaracteres(t) < 10 ? std::string(OptionsRecettesDefaut) : t.substr(0, i);
  }
  for (auto& r : c.ReserveStructure) {
    if (!Suivante(f, l)) return false;
    r = LitEntier16(l);
  }
  return true;
}

void Modifie(Compta& c) { c.StructureModifiee = -1; }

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

bool ContientCSG(const Compta& c) {
  return std::any_of(c.LibellesColonnes.begin() + 1, c.LibellesColonnes.begin() + 50,
                     [](const std::string& l) { return l == CSGDeductible; });
}

}  // namespace

void ConstruitListes(Compta& c) {
  for (int i = 1; i <= 10; ++i) c.ListeOrigines[i] = c.LibellesColonnes[Colonne::ComptePro + i - 1];
  for (int i = 1; i <= 3; ++i) c.ListeDestinations[i] = c.LibellesColonnes[Colonne::Amortir + i - 1];
  for (int n = 1; n <= 47; ++n)
    c.ListeDestinations[n + 3] = ("Cpt: " + std::to_string(n) + "     ").substr(0, 10) + c.LibellesColonnes[n];
  for (int i = 1; i <= 6; ++i) c.ListeRecettes[i] = c.LibellesColonnes[TypesRecettes[i - 1]];
}

RapportStructure LitContenuStructure(Compta& c, std::string_view octets) {
  RapportStructure r;
  LecteurLignes f(octets);
  const bool complet = LitColonnes(f, {c.LibellesColonnes, c.Presentations, c.Correspondance2035}, r.valeursCorrigees) &&
                       LitReglages(f, c, r.valeursCorrigees);
  r.tronque = !complet;
  bool finAtteinte = !complet;
  std::string_view l;
  for (int p = 0; p < PositionsFichier && !finAtteinte; ++p) {
    if (!Suivante(f, l)) finAtteinte = true;
    else c.Presentations[4][p] = DansBornes(l, 0, NombreTypesColonnes - 1, 0, r.valeursCorrigees);
  }
  if (finAtteinte) {
    std::copy(PresentationTvaDefaut.begin(), PresentationTvaDefaut.end(), c.Presentations[4].begin());
    Modifie(c);
  }
  DefautsRecettes(c);
  if (!ContientCSG(c)) {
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
  auto lit = [&c](std::string_view o) { return LitContenuStructure(c, o); };
  return ChargeFichierJournal<RapportStructure>(base, ".qjs", lit);
}

std::string ContenuStructure(const Compta& c) {
  std::string s;
  s.reserve(16384);
  for (int k = 1; k <= LabelsFichier; ++k) AjouteLigne(s, EcritTexteFichier(c.LibellesColonnes[k]));
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < PositionsFichier; ++i) AjouteLigne(s, FormatEntierFichier(c.Presentations[p][i]));
  for (int k = 0; k < PositionsFichier; ++k) AjouteLigne(s, FormatEntierFichier(c.Correspondance2035[k]));
  for (int a = 1; a <= NombreMedecins; ++a) AjouteLigne(s, EcritTexteFichier(c.NomsMedecins[a]));
  for (int m = 0; m < NombreMois; ++m)
    for (int a = 1; a <= NombreMedecins; ++a) AjouteLigne(s, FormatDecimalFichier(c.ChiffreAffaires[m][a]));
  for (int k = 0; k <= 100; ++k) AjouteLigne(s, FormatEntierFichier(c.RepartitionColonne[k]));
  for (std::int16_t v : {c.RepartitionDefaut, c.MoisCourant, c.PresentationCourante, c.CalculCoche, c.CalculAuto,
                         c.Couleurs, c.Groupe, c.GereTVA, c.TVACreation, c.TaillePolice})
    AjouteLigne(s, FormatEntierFichier(v));
  AjouteLigne(s, EcritTexteFichier(c.OptionsRecettes));
  for (std::int16_t v : c.ReserveStructure) AjouteLigne(s, FormatEntierFichier(v));
  for (int i = 0; i < PositionsFichier; ++i) AjouteLigne(s, FormatEntierFichier(c.Presentations[4][i]));
  return s;
}

std::optional<std::string> EcritStructure(Compta& c, const std::filesystem::path& base) {
  // A blank value would read back as the default anyway; write the default itself.
  if (EstVide(c.OptionsRecettes)) c.OptionsRecettes = OptionsRecettesDefaut;
  auto erreur = EcritFichierJournal(base, ".qjs", ".zjs", ContenuStructure(c));
  if (!erreur) c.StructureModifiee = 0;
  return erreur;
}

RapportStructure RecupereContenuStructure(Compta& c, std::string_view octets) {
  RapportStructure r;
  // Read aside first, so that a file cut short leaves the journal as it was.
  auto libelles = std::make_unique<std::array<std::string, NombreTypesColonnes>>();
  auto presentations = c.Presentations;
  auto correspondance = c.Correspondance2035;
  LecteurLignes f(octets);
  if (!LitColonnes(f, {*libelles, presentations, correspondance}, r.valeursCorrigees)) {
    r.tronque = true;
    return r;
  }
  std::copy(libelles->begin() + 1, libelles->end(), c.LibellesColonnes.begin() + 1);
  std::copy_n(presentations.begin(), 4, c.Presentations.begin());
  std::copy_n(correspondance.begin(), PositionsFichier, c.Correspondance2035.begin());
  DefautsRecettes(c);
  if (!ContientCSG(c)) {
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
  switch (LitFichier(CheminFichierJournal(base, ".qjs"), octets)) {
    case EtatLecture::Absent: return RapportStructure{.absent = true};
    case EtatLecture::Erreur: return RapportStructure{.illisible = true};
    case EtatLecture::TropGrand: return RapportStructure{.tronque = true};
    case EtatLecture::Lu: break;
  }
  return RecupereContenuStructure(c, octets);
}

std::string MessagePasDeStructure(const std::filesystem::path& base) {
  return "Erreur pas de fichier " + base.string() +
         ".qjs  Vérifier que 'structure.qjs' est bien dans le répertoire '\\compta'";
}

}  // namespace qjk
