// The CSV layout reader: header fields as one stream, then one transaction per line.
#include "core/bank/lecteur_csv.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/bank/montant_banque.h"
#include "core/bank/texte_banque.h"

namespace qjk {
namespace {

std::vector<std::string_view> Champs(std::string_view ligne, std::optional<char> separateur) {
  std::vector<std::string_view> v;
  if (separateur != ';') return {ligne};
  for (std::size_t p; (p = ligne.find(';')) != std::string_view::npos; ligne.remove_prefix(p + 1))
    v.push_back(ligne.substr(0, p));
  v.push_back(ligne);
  return v;
}

// A field of the header stream: its text, its line and whether a line starts with it.
struct ChampEntete {
  std::string_view texte;
  int ligne = 0;
  bool debutLigne = false;
};

// The number of header fields the layout may need: 4, 12 to find the headings, 4 more.
constexpr std::size_t ChampsEnteteMax = 20;

}  // namespace

ReleveBanque LitCsv(std::string_view texte) {
  ReleveBanque r;
  r.format = FormatBanque::Csv;
  const std::optional<char> separateur = ChercheSeparateur(texte);

  std::vector<ChampEntete> entete;
  LigneTexte derniereLue;
  LignesBanque enTete(texte);
  while (entete.size() < ChampsEnteteMax && enTete.suivante(derniereLue)) {
    bool premier = derniereLue.numero > 1;
    for (std::string_view c : Champs(derniereLue.texte, separateur)) {
      if (entete.size() == ChampsEnteteMax) break;
      entete.push_back({c, derniereLue.numero, premier});
      premier = false;
    }
  }
  auto finDansEntete = [&] {
    EchecLecture(r, derniereLue.numero, derniereLue.texte, "fichier terminé dans l'en-tête");
    return r;
  };
  if (entete.size() < 4) return finDansEntete();

  if (entete[0].texte.starts_with("Num Compte")) r.entete.Compte = FinTexte(entete[0].texte, 7);
  else if (entete[0].texte.starts_with("Code de la banque")) r.entete.Banque = FinTexte(entete[0].texte, 2);
  if (entete[1].texte.starts_with("Code de l'agence")) r.entete.Agence = FinTexte(entete[1].texte, 2);
  if (entete[3].texte.starts_with("Date")) r.entete.Date = FinTexte(entete[3].texte, 10);

  // The column headings start a line with "Date"; when they are not among the next 12 fields,
  // 4 more are passed over, the rest of where this bank's heading line would be.
  std::size_t dernier = 0;
  for (std::size_t k = 4; k < 16; ++k) {
    if (k >= entete.size()) return finDansEntete();
    if (entete[k].debutLigne && entete[k].texte == "Date") {
      dernier = k;
      break;
    }
  }
  if (dernier == 0) {
    if (entete.size() < ChampsEnteteMax) return finDansEntete();
    dernier = ChampsEnteteMax - 1;
  }

  LignesBanque lignes(texte);
  for (LigneTexte t; lignes.suivante(t);) {
    if (t.numero <= entete[dernier].ligne) continue;
    const std::vector<std::string_view> c = Champs(t.texte, separateur);
    auto champ = [&c](std::size_t k) { return k < c.size() ? c[k] : std::string_view{}; };
    // DD/MM/YYYY by position.
    const auto jour = LitChampEntier(SousTexte(champ(0), 0, 2));
    const auto mois = LitChampEntier(SousTexte(champ(0), 3, 2));
    const auto annee = LitChampEntier(SousTexte(champ(0), 6, 4));
    if (!jour || !mois || !annee || *jour < 1 || *jour > 31 || *mois < 1 || *mois > 12) {
      r.diagnostic = DiagnosticBanque{t.numero, std::string(SousTexte(t.texte, 0, 120)),
                                      "date illisible : lecture arrêtée"};
      break;
    }
    if (r.lignes.size() >= MaxLignesBanque) {
      EchecLecture(r, t.numero, t.texte, "plus de " + std::to_string(MaxLignesBanque) + " opérations");
      return r;
    }
    LigneBanque l;
    l.Jour = static_cast<std::int16_t>(*jour);
    l.Mois = static_cast<std::int16_t>(*mois);
    l.Annee = static_cast<std::int16_t>(*annee);
    l.Libelle = SansControles(champ(2));
    std::string_view montant = Elague(champ(3));
    const std::string_view credit = Elague(champ(4));
    if (!MontantBanque(credit).estNul()) montant = credit;
    const Monnaie m = MontantBanque(montant);
    if (m > Monnaie{}) {
      l.Couleur = CouleurCredit;
      l.Montant = montant;
    } else {
      l.Montant = FormeS(-m);
    }
    r.lignes.push_back(std::move(l));
  }
  return r;
}

}  // namespace qjk
