// Reader and writer of the asset file.
#include "core/workspace/fichier_biens.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "core/workspace/encodage.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {
namespace {

constexpr int LignesEnTete = 5;
// The stride of one asset in the file, used to count the assets held in the unread remainder
// beyond the hundredth.
constexpr int LignesParBien = 21 + 7 * LignesTableauAmortissement;  // 371

// The cast keeps Windows-1252 letters at 0x80 and above, which are negative in a signed char, from
// counting as control characters; DEL (0x7F) counts as one.
bool EstControle(char o) { return static_cast<unsigned char>(o) < 0x20 || o == 0x7F; }
// True for an empty view too, so an empty numeric line reads as 0 without being counted as
// corrected.
bool EstBlanc(std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; }

// Texts other than the nature keep their commas; like every file text they lose their leading
// spaces on reading, and a control character becomes a space so the text stays on its line.
std::string LitTexte(std::string_view ligne) {
  std::string s;
  s.reserve(ligne.size());
  for (char o : ligne) {
    // The control character becomes a space before the leading-space test, so a leading tab is
    // dropped as well: "\t  Lyon" reads as "Lyon", while trailing spaces stay.
    if (EstControle(o)) o = ' ';
    if (o != ' ' || !s.empty()) s += o;
  }
  return Cp1252VersUtf8(s);
}

std::string EcritTexte(std::string_view texte) {
  std::string s = Utf8VersCp1252(texte);
  // Replacing after the conversion catches any CR or LF in the text, which would otherwise split
  // the value and shift every later field by one line.
  std::replace_if(s.begin(), s.end(), EstControle, ' ');
  return s;
}

// Reads one field per line; after the end of the file it reads nothing and remembers the cut.
class LecteurBien {
 public:
  // corriges is a reference to the caller's counter, so it must outlive this reader; every
  // unreadable or out-of-range number adds one to it.
  LecteurBien(LecteurLignes& f, int& corriges) : f_(f), corriges_(corriges) {}
  bool coupe() const { return coupe_; }

  template <class T>
  void operator()(std::string_view, T& valeur, FormeChamp forme) {
    std::string_view l;
    // Once the end is met, every later field of the asset is left untouched rather than set, so a
    // cut asset keeps the fields read before the cut.
    if (coupe_ || !f_.suivante(l)) {
      coupe_ = true;
      return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
      valeur = forme == FormeChamp::TexteVirgules ? LitTexteFichier(l) : LitTexte(l);
    } else if constexpr (std::is_same_v<T, Monnaie>) {
      valeur = LitMonnaie(l);
    } else {
      valeur = LitEntierBorne<T>(l);
    }
  }

  // Public because the header reads its allowance line through it directly; a blank line gives a
  // zero amount uncounted, while text that holds no number gives zero and counts one correction.
  Monnaie LitMonnaie(std::string_view l) {
    auto m = LitNombreDebut(l);
    if (m) return *m;
    if (!EstBlanc(l)) ++corriges_;
    return {};
  }

 private:
  template <class T>
  T LitEntierBorne(std::string_view l) {
    auto m = LitNombreDebut(l);
    if (!m) {
      if (!EstBlanc(l)) ++corriges_;
      return 0;
    }
    // The number is read as an amount and brought back to a whole number through
    // DiviseArrondiPair; a value outside T's range, such as 40000 in a 16-bit field, becomes 0 and
    // counts one correction.
    const std::int64_t v = DiviseArrondiPair(m->dixMilliemes(), Monnaie::Echelle);
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
      ++corriges_;
      return 0;
    }
    return static_cast<T>(v);
  }

  LecteurLignes& f_;
  int& corriges_;
  bool coupe_ = false;
};

class EcrivainBien {
 public:
  explicit EcrivainBien(std::string& s) : s_(s) {}

  template <class T>
  void operator()(std::string_view, const T& valeur, FormeChamp forme) {
    if constexpr (std::is_same_v<T, std::string>) {
      AjouteLigne(s_, forme == FormeChamp::TexteVirgules ? EcritTexteFichier(valeur) : EcritTexte(valeur));
    } else {
      Monnaie m;
      // Integer fields go through Monnaie so they share the decimal or percent file format with
      // amount fields.
      if constexpr (std::is_same_v<T, Monnaie>) m = valeur;
      else m = Monnaie::depuisEntier(valeur);
      AjouteLigne(s_, forme == FormeChamp::P ? FormatPourcentFichier(m) : FormatDecimalFichier(m));
    }
  }

 private:
  std::string& s_;
};

// Reads one asset; false when the file ends inside it.
bool LitBien(LecteurLignes& f, Bien& b, int& corriges) {
  LecteurBien lit(f, corriges);
  // Fields are read in the same order ChampsBien and ChampsLigneAmortissement give the writer, so
  // a read followed by a write keeps each value on its line.
  ChampsBien(b, lit);
  for (LigneAmortissement& l : b.Tableau) ChampsLigneAmortissement(l, lit);
  return !lit.coupe();
}

std::size_t NombreLignesFichier(std::string_view octets) {
  if (octets.empty()) return 0;
  // A last line without a final LF still counts: "a\nb" gives 2 lines, "a\n" gives 1.
  return static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n')) + (octets.back() != '\n');
}

void OptionsParDefaut(RegistreBiens& r) {
  if (EstBlanc(r.OptionsCompta)) r.OptionsCompta = OptionsComptaDefaut;
}

}  // namespace

std::vector<std::string> AvertissementsBiens(const RapportBiens& r, const std::string& fichier) {
  std::vector<std::string> v;
  if (r.illisible) v.push_back("Le fichier " + fichier + " n'a pas pu être lu.");
  if (r.tronque)
    v.push_back("Le fichier " + fichier + " est incomplet : son dernier bien n'a pas été lu en entier.");
  if (r.biensSansNature > 0)
    v.push_back("Le fichier " + fichier + " contient " + std::to_string(r.biensSansNature) +
                " bien(s) sans nature, non lu(s).");
  if (r.biensEnSurplus > 0)
    v.push_back("Le fichier " + fichier + " contient " + std::to_string(r.biensEnSurplus) +
                " bien(s) au-delà des 100 que gère la liste : ils ne sont pas affichés mais restent "
                "dans le fichier.");
  if (r.valeursCorrigees > 0)
    v.push_back("Le fichier " + fichier + " contient " + std::to_string(r.valeursCorrigees) +
                " valeur(s) hors limites, remise(s) à 0.");
  return v;
}

RapportBiens LitContenuBiens(RegistreBiens& r, std::string_view octets) {
  RapportBiens rapport;
  // Clearing first means a failed or cut read never mixes old assets with new ones; OptionsCompta
  // is emptied so that OptionsParDefaut fills it when no option line is read.
  VideRegistre(r);
  r.OptionsCompta.clear();
  LecteurLignes f(octets);
  LecteurBien entete(f, rapport.valeursCorrigees);
  // The argument-less suivante returns an empty line at the end without marking the cut; the
  // checked reads that follow set it when any of the header lines is missing.
  r.DotationSCM = entete.LitMonnaie(f.suivante());
  std::string_view l;
  if (f.suivante(l)) r.OptionsCompta = LitTexte(l);
  for (int k = 2; k < LignesEnTete; ++k) f.suivante(l);
  if (f.coupe()) {
    rapport.tronque = true;
    OptionsParDefaut(r);
    return rapport;
  }
  int place = 0;
  while (!f.fin()) {
    // The next line is taken only to find where the remainder starts in octets (the reader's lines
    // are views into it); its bytes are kept as they stand: 742 lines give 2 assets, 743 give 3
    // and mark the file cut.
    if (place == NombreBiensMax) {
      const std::string_view premiere = f.suivante();
      r.BiensEnSurplus = std::string(octets.substr(static_cast<std::size_t>(premiere.data() - octets.data())));
      const std::size_t lignes = NombreLignesFichier(r.BiensEnSurplus);
      rapport.biensEnSurplus = static_cast<int>((lignes + LignesParBien - 1) / LignesParBien);
      rapport.tronque = lignes % LignesParBien != 0;
      break;
    }
    Bien& b = r.Biens[place];
    const bool complet = LitBien(f, b, rapport.valeursCorrigees);
    // A record without a nature leaves its place empty for the next record, so the assets after it
    // move up; a cut record without a nature only marks the file cut.
    if (b.existe()) {
      ++place;
    } else {
      if (complet) ++rapport.biensSansNature;
      b = Bien{};
    }
    if (!complet) {
      rapport.tronque = true;
      break;
    }
  }
  OptionsParDefaut(r);
  return rapport;
}

RapportBiens LireBiens(RegistreBiens& r, const std::filesystem::path& base) {
  auto lit = [&r](std::string_view o) { return LitContenuBiens(r, o); };
  RapportBiens rapport = ChargeFichierJournal<RapportBiens>(base, ".qjt", lit);
  // Needed again because lit is not called when the file is absent or unreadable.
  OptionsParDefaut(r);
  return rapport;
}

std::string ContenuBiens(const RegistreBiens& r) {
  std::string s;
  const int n = NombreBiens(r);
  s.reserve(64 + static_cast<std::size_t>(n) * LignesParBien * 6 + r.BiensEnSurplus.size());
  AjouteLigne(s, FormatPourcentFichier(r.DotationSCM));
  AjouteLigne(s, EcritTexte(r.OptionsCompta));
  for (int k = 2; k < LignesEnTete; ++k) AjouteLigne(s, "");
  EcrivainBien ecrit(s);
  for (int p = 0; p < n; ++p) {
    ChampsBien(r.Biens[p], ecrit);
    for (const LigneAmortissement& l : r.Biens[p].Tableau) ChampsLigneAmortissement(l, ecrit);
  }
  // The surplus is appended as read, with its own line endings.
  s += r.BiensEnSurplus;
  return s;
}

std::optional<std::string> EcrireBiens(const RegistreBiens& r, const std::filesystem::path& base) {
  return EcritFichierJournal(base, ".qjt", ".zjt", ContenuBiens(r));
}

}  // namespace qjk
