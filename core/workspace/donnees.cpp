// Reader and writer of the data file, from one field list.
#include "core/workspace/donnees.h"

#include "core/workspace/champs.h"
#include "core/workspace/compta.h"

namespace qjk {
namespace {

constexpr int FraisImportesFichier = 49;    // entries 1..49
constexpr int Enregistrements2035 = 150;    // records 0..149
constexpr int ReservesFichier = 150;        // records 0..149
constexpr int RegularisationsFichier = 100; // entries 0..99
constexpr int NotesFichier = 14;            // notes 0..13

// Three file lines per total: the number, then the text, then the amount.
template <class V, class T>
void ChampsTotal(V& v, T& t) {
  v.entier(t.Numero);
  v.texte(t.Texte);
  v.montant(t.Montant);
}

// Only the texts and amounts of a 2035 record are kept; its layout is set when the window opens.
template <class V, class L>
void Champs2035(V& v, L& d) {
  v.texte(d.Titre);
  v.montant(d.MontantDetail);
  v.texte(d.Intitule);
  v.montant(d.MontantLigne);
}

// Seven lines per record. The two texts read as brut keep any bytes through a save, while Texte40
// goes through the fixed-width text form.
template <class V, class R>
void ChampsReserve(V& v, R& d) {
  v.entier(d.Nombre1);
  v.brut(d.Texte1);
  v.texte(d.Texte40);
  v.montant(d.Montant);
  v.brut(d.Texte2);
  v.entier(d.Nombre2);
  v.entier(d.Nombre3);
}

// The section order below is the file layout. Reading and writing walk this same function, so a
// change here changes both at once.
template <class V, class C>
void ChampsDonnees(V& v, C& c) {
  v.entier(c.Version2035);
  // Four lines whose content is skipped on reading and written back empty.
  for (int i = 0; i < 4; ++i) v.constante("");
  for (int k = 1; k <= FraisImportesFichier; ++k) {
    ChampsTotal(v, c.FraisImportes[k]);
    // Each imported total is followed by a line that is ignored on reading and always rewritten as
    // "0".
    v.constante("0");
  }
  // 150 lines of "A" come before the 2035 records; they are skipped when read and rewritten
  // unchanged.
  for (int i = 0; i < Enregistrements2035; ++i) v.constante("A");
  for (int r = 0; r < Enregistrements2035; ++r) Champs2035(v, c.Declaration2035[r]);
  for (int r = 0; r < ReservesFichier; ++r) ChampsReserve(v, c.ReserveDonnees[r]);
  for (int k = 0; k < RegularisationsFichier; ++k) ChampsTotal(v, c.Regularisations[k]);
  // Each note takes three lines: the note itself and two lines written empty.
  for (int n = 0; n < NotesFichier; ++n) {
    v.note(c.NotesMois[n]);
    v.constante("");
    v.constante("");
  }
}

}  // namespace

// c is filled in place; a file cut short leaves every later field as it was, and only then is
// tronque set.
RapportDonnees LitContenuDonnees(Compta& c, std::string_view octets) {
  LecteurLignes f(octets);
  LecteurChamps v(f);
  ChampsDonnees(v, c);
  return RapportDonnees{.tronque = !v.ok()};
}

RapportDonnees ChargeDonnees(Compta& c, const std::filesystem::path& base) {
  auto lit = [&c](std::string_view o) { return LitContenuDonnees(c, o); };
  return ChargeFichierJournal<RapportDonnees>(base, ".qjd", lit);
}

std::string ContenuDonnees(const Compta& c) {
  std::string s;
  // Only a capacity hint: the string grows past it if the content is longer.
  s.reserve(32768);
  EcrivainChamps v(s);
  ChampsDonnees(v, c);
  return s;
}

std::optional<std::string> EcritDonnees(const Compta& c, const std::filesystem::path& base) {
  return EcritFichierJournal(base, ".qjd", ".zjd", ContenuDonnees(c));
}

}  // namespace qjk
