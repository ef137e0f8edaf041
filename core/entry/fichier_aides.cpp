// Reader and writer of the help-text file.
#include "core/entry/fichier_aides.h"

#include <type_traits>

#include "core/entry/aides.h"
#include "core/workspace/champs.h"
#include "core/workspace/compta.h"

namespace qjk {
namespace {

constexpr const char* EnteteFichier[] = {"1", "1", "qja", "qja"};

template <class V, class A>
void ChampsAide(V& v, A& a) {
  v.texte(a.Texte);
  v.entier(a.Position);
}

template <class V, class G>
void ChampsGain(V& v, G& g) {
  v.entier(g.Jour);
  v.texteRogne(g.Libelle);
  v.texteRogne(g.Mode);
  v.montant(g.Montant);
  v.entier(g.Mois);
}

void Entete(LecteurChamps& v) {
  for (const char* l : EnteteFichier) v.constante(l);
}
void Entete(EcrivainChamps& v) {
  for (const char* l : EnteteFichier) v.constante(l);
}

// A list of records; the reader drops a record cut short and stops there.
template <class V, class Table, class F>
void Liste(V& v, Table& t, int n, F champs) {
  for (int e = 0; e < n && v.ok(); ++e) {
    if constexpr (std::is_const_v<Table>) {
      champs(v, t[e]);
    } else {
      auto r = t[e];
      champs(v, r);
      if (v.ok()) t[e] = r;
    }
  }
}

template <class V, class Table>
void Aides(V& v, Table& t) {
  Liste(v, t, NombreAides, [](auto& v_, auto& a) { ChampsAide(v_, a); });
}

template <class V, class Table>
void Gains(V& v, Table& t, int n) {
  Liste(v, t, n, [](auto& v_, auto& g) { ChampsGain(v_, g); });
}

// The whole file: header, both help lists, the two reserved tables, the gains.
template <class V, class C>
void ChampsAides(V& v, C& c) {
  Entete(v);
  Aides(v, c.AidesRecettes);
  Aides(v, c.AidesDepenses);
  Gains(v, c.ReservesAides[0], NombreReservesAides);
  Gains(v, c.ReservesAides[1], NombreReservesAides);
  Gains(v, c.GainsDivers, NombreGainsDivers);
}

// Reads the file at base with lecture, or says why it cannot. Content beyond the size cap is
// not read: the file counts as cut short when the reading needed it.
template <typename F>
RapportAides AvecFichier(const std::filesystem::path& base, F lecture, bool toutLeFichier) {
  return ChargeFichierJournal<RapportAides>(base, ".qja", lecture, !toutLeFichier);
}

}  // namespace

RapportAides LitContenuAides(Compta& c, std::string_view octets) {
  LecteurLignes f(octets);
  LecteurChamps v(f);
  ChampsAides(v, c);
  return RapportAides{.tronque = !v.ok()};
}

RapportAides ChargeAides(Compta& c, const std::filesystem::path& base) {
  RapportAides r = AvecFichier(base, [&c](std::string_view o) { return LitContenuAides(c, o); }, true);
  if (!r.lu()) AidesParDefaut(c);
  return r;
}

std::vector<std::string> AvertissementsAides(const RapportAides& r, const std::string& fichier) {
  std::vector<std::string> a;
  if (r.illisible)
    a.push_back("Le fichier " + fichier + " n'a pas pu être lu : les textes d'aide par défaut sont utilisés.");
  if (r.tronque)
    a.push_back("Le fichier " + fichier +
                " est incomplet : les textes d'aide et gains divers après la coupure n'ont pas été lus.");
  return a;
}

std::string ContenuAides(const Compta& c) {
  std::string s;
  s.reserve(40000);
  EcrivainChamps v(s);
  ChampsAides(v, c);
  return s;
}

std::optional<std::string> EcritAides(const Compta& c, const std::filesystem::path& base) {
  return EcritFichierJournal(base, ".qja", ".zja", ContenuAides(c));
}

RapportAides RecupereContenuAides(Compta& c, std::string_view octets) {
  // Read aside first: a file cut inside the lists must not leave a mix of both journals' texts.
  TableAides recettes{}, depenses{};
  LecteurLignes f(octets);
  LecteurChamps v(f);
  Entete(v);
  Aides(v, recettes);
  Aides(v, depenses);
  if (!v.ok()) return RapportAides{.tronque = true};
  c.AidesRecettes = recettes;
  c.AidesDepenses = depenses;
  c.Modifs.AidesModifiees = true;
  return {};
}

RapportAides RecupereAides(Compta& c, const std::filesystem::path& base) {
  return AvecFichier(base, [&c](std::string_view o) { return RecupereContenuAides(c, o); }, false);
}

}  // namespace qjk
