// Reader and writer of the help-text file.
#include "core/entry/fichier_aides.h"

#include "core/entry/aides.h"
#include "core/workspace/compta.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {
namespace {

constexpr const char* Entete[] = {"1", "1", "qja", "qja"};

using Lecteur = LecteurLignes;

std::string LitTexte(std::string_view ligne) {
  std::string s = LitTexteFichier(ligne);
  s.resize(SansEspacesFin(s).size());
  return s;
}

bool LitEntete(Lecteur& f) {
  std::string_view l;
  for (int i = 0; i < 4; ++i)
    if (!f.suivante(l)) return false;
  return true;
}

// A help list; a text without its position is dropped.
bool LitListe(Lecteur& f, TableAides& t) {
  std::string_view texte, position;
  for (int e = 0; e < NombreAides; ++e) {
    if (!f.suivante(texte) || !f.suivante(position)) return false;
    t[e].Texte = LitTexte(texte);
    t[e].Position = LitEntier16(position);
  }
  return true;
}

template <std::size_t N>
bool LitGains(Lecteur& f, std::array<GainDivers, N>& t, int n) {
  std::string_view l[5];
  for (int e = 0; e < n; ++e) {
    for (auto& ligne : l)
      if (!f.suivante(ligne)) return false;
    t[e] = {LitEntier16(l[0]), LitTexte(l[1]), LitTexte(l[2]), LitMontant(l[3]), LitEntier16(l[4])};
  }
  return true;
}

void EcritListe(std::string& s, const TableAides& t) {
  for (int e = 0; e < NombreAides; ++e) {
    AjouteLigne(s, EcritTexteFichier(t[e].Texte.texte()));
    AjouteLigne(s, FormatEntierFichier(t[e].Position));
  }
}

template <std::size_t N>
void EcritGains(std::string& s, const std::array<GainDivers, N>& t, int n) {
  for (int e = 0; e < n; ++e) {
    const GainDivers& g = t[e];
    AjouteLigne(s, FormatEntierFichier(g.Jour));
    AjouteLigne(s, EcritTexteFichier(g.Libelle));
    AjouteLigne(s, EcritTexteFichier(g.Mode));
    AjouteLigne(s, FormatDecimalFichier(g.Montant));
    AjouteLigne(s, FormatEntierFichier(g.Mois));
  }
}

// Reads the file at base with lecture, or says why it cannot. Content beyond the size cap is
// not read: the file counts as cut short when the reading needed it.
template <typename F>
RapportAides AvecFichier(const std::filesystem::path& base, F lecture, bool toutLeFichier) {
  return ChargeFichierJournal<RapportAides>(base, ".qja", lecture, !toutLeFichier);
}

}  // namespace

RapportAides LitContenuAides(Compta& c, std::string_view octets) {
  Lecteur f(octets);
  (void)(LitEntete(f) && LitListe(f, c.AidesRecettes) && LitListe(f, c.AidesDepenses) &&
         LitGains(f, c.ReservesAides[0], NombreReservesAides) &&
         LitGains(f, c.ReservesAides[1], NombreReservesAides) && LitGains(f, c.GainsDivers, NombreGainsDivers));
  return RapportAides{.tronque = f.coupe()};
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
  for (const char* l : Entete) AjouteLigne(s, l);
  EcritListe(s, c.AidesRecettes);
  EcritListe(s, c.AidesDepenses);
  EcritGains(s, c.ReservesAides[0], NombreReservesAides);
  EcritGains(s, c.ReservesAides[1], NombreReservesAides);
  EcritGains(s, c.GainsDivers, NombreGainsDivers);
  return s;
}

std::optional<std::string> SauveAides(Compta& c, const std::filesystem::path& base) {
  auto erreur = EcritFichierJournal(base, ".qja", ".zja", ContenuAides(c));
  if (!erreur) c.AidesModifiees = 0;
  return erreur;
}

RapportAides RecupereContenuAides(Compta& c, std::string_view octets) {
  // Read aside first: a file cut inside the lists must not leave a mix of both journals' texts.
  TableAides recettes{}, depenses{};
  Lecteur f(octets);
  if (!(LitEntete(f) && LitListe(f, recettes) && LitListe(f, depenses))) return RapportAides{.tronque = true};
  c.AidesRecettes = recettes;
  c.AidesDepenses = depenses;
  c.AidesModifiees = -1;
  return {};
}

RapportAides RecupereAides(Compta& c, const std::filesystem::path& base) {
  return AvecFichier(base, [&c](std::string_view o) { return RecupereContenuAides(c, o); }, false);
}

}  // namespace qjk
