// Field lists of the journal files. Each record of a file is described once, by a function
//   template <class V, class R> void Champs...(V& v, R& r)
// that names its fields in file order, one file line each, with their form (v.entier,
// v.montant, v.texte...). The reader walks it with LecteurChamps (R non-const: the fields are
// filled from the next lines), the writer with EcrivainChamps (R const: the lines are
// appended), so reading and writing can never disagree on the order or the number forms.
// The reader stops at the end of the file: every field after it keeps its value, and ok()
// turns false, which a caller reads as "cut short" (and drops a record it was filling).
// Stored flags are decoded here: any non-zero value reads as true; true is written as the
// file's own value (-1, or 1 for the flags stored as 1/0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/fichiers.h"
#include "core/workspace/monnaie.h"
#include "core/workspace/texte_fichier.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {

// How true is written: most flags as -1, a few (Coche, GereTVA, TVACreation, TaillePolice) as 1.
enum class Vrai : std::int8_t { MoinsUn = -1, Un = 1 };

class LecteurChamps {
 public:
  explicit LecteurChamps(LecteurLignes& f) : f_(f) {}
  bool ok() const { return ok_; }
  // Values out of their range read as their default; this counts them.
  int corriges() const { return corriges_; }

  void entier(std::int16_t& v);
  // An integer brought back to its default when outside [min, max].
  void entier(std::int16_t& v, int min, int max, std::int16_t defaut);
  void nombre(std::int32_t& v);  // written without spaces
  void montant(Monnaie& v);
  void pourcent(Monnaie& v) { montant(v); }
  void booleen(bool& v, Vrai);
  // A tick: only 1 is true, the value the grid shows as ticked; a stray -1 reads as unticked.
  void coche(bool& v);
  // Texts with "£" for ","; leading spaces dropped.
  void texte(std::string& v);
  template <std::size_t N>
  void texte(TexteFixe<N>& v) {
    if (std::string_view l; ligne(l)) v.remplit([l](char* out) { return LitTexteFichierFixe(l, N, out); });
  }
  // The same, trailing spaces dropped too.
  void texteRogne(std::string& v);
  // A text kept as is: only the encoding changes, so unknown content survives a save.
  void brut(std::string& v);
  // A month note: "#" and "|" hold its line breaks.
  void note(std::string& v);
  // A line whose content does not matter.
  void constante(std::string_view) {
    std::string_view l;
    ligne(l);
  }
  // The next line as it stands, for the few values with rules of their own.
  bool ligne(std::string_view& l);

 private:
  LecteurLignes& f_;
  bool ok_ = true;
  int corriges_ = 0;
};

class EcrivainChamps {
 public:
  explicit EcrivainChamps(std::string& s) : s_(s) {}
  static constexpr bool ok() { return true; }

  void entier(std::int16_t v);
  void entier(std::int16_t v, int, int, std::int16_t) { entier(v); }
  void nombre(std::int32_t v);
  void montant(Monnaie v);
  void pourcent(Monnaie v);
  void booleen(bool v, Vrai vrai) { entier(v ? static_cast<std::int16_t>(vrai) : std::int16_t{0}); }
  void coche(bool v) { booleen(v, Vrai::Un); }
  void texte(std::string_view v);
  template <std::size_t N>
  void texte(const TexteFixe<N>& v) {
    texte(v.texte());
  }
  void texteRogne(std::string_view v) { texte(v); }
  void brut(std::string_view v);
  void note(std::string_view v);
  void constante(std::string_view l) { ligne(l); }
  void ligne(std::string_view l) { AjouteLigne(s_, l); }

 private:
  std::string& s_;
};

}  // namespace qjk
