// Commit rules of the grid, one per column kind.
#include "core/ledger/edition.h"

#include <algorithm>

#include "core/compute/arrondi.h"
#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

bool Entre(int k, int a, int b) { return k >= a && k <= b; }

int Mois(const Compta& c) { return std::clamp<int>(c.MoisCourant, 1, NombreMois); }

std::string_view Rogne(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Amounts and percentages read a comma as the decimal point: the grid shows them with the
// user's separator, and a cell opened and confirmed must keep its value.
Monnaie ValeurVirgule(std::string_view t) {
  std::string s(t);
  std::replace(s.begin(), s.end(), ',', '.');
  return LitMontant(s);
}

// Sets the line's base amount. Montant and MontantHT stay related: by the line's rate when the
// journal manages VAT, equal otherwise.
void PoseBase(const Compta& c, Ecriture& e, Monnaie v) {
  if (c.GereTVA != 0) {
    e.MontantHT = v;
    TTCdeHT(e);
  } else {
    e.Montant = v;
    e.MontantHT = v;
  }
}

// "+v" stores -v; any other text stores the value made positive.
Monnaie MontantSigne(std::string_view texte, Monnaie v) {
  if (!texte.empty() && texte.front() == '+') return -v;
  return v < Monnaie{} ? -v : v;
}

const MessageGrille MessageNouvelleLigne{
    "ATTENTION", "Pour rentrer une nouvelle écriture,il faut d'abord \nentrer le jour (1er colonne)"};
const MessageGrille MessagePourcentage{"Attention", "Vérifier si le pourcentage prof est correcte."};
const MessageGrille MessageJourNonValide{"", "Jour non valide"};
const MessageGrille MessageDonnerJour{"Attention", "Donner un jour (1 à 31)"};

void RegleJour(Compta& c, int i, const SaisieGrille& s, ResultatEdition& r) {
  Ecriture& l = c.LigneCourante;
  const int m = Mois(c);
  const Monnaie v = LitMontant(s.texte);
  if (v <= Monnaie{} || v > Monnaie::depuisEntier(31)) {
    r.messages.push_back(MessageJourNonValide);
    return;
  }
  const auto d = static_cast<std::int16_t>(DiviseArrondiPair(v.dixMilliemes(), Monnaie::Echelle));
  if (d == 0) {
    r.messages.push_back(MessageDonnerJour);
    return;
  }
  if (i >= 0) {
    if (v == Monnaie::depuisEntier(l.Jour)) return;
    SupprimeLigne(c, m, i);
    l.Jour = d;
    l.Mois = static_cast<std::int16_t>(m);
    InsereLigne(c);  // a place was just freed
  } else {
    l = LigneVide;
    l.Jour = d;
    l.Mois = static_cast<std::int16_t>(m);
    l.PourcentPro = Monnaie::depuisEntier(100);
    if (InsereLigne(c) == Insertion::MoisPlein) {
      r.messages.push_back({"Attention", MessageMoisPlein(m)});
      return;
    }
  }
  CalculeCompta(c);
  r.viderBoite = true;
  r.change = true;
}

}  // namespace

int LigneAdressee(const Compta& c, int rangee) {
  if (rangee < 0 || rangee >= LignesParMois) return -1;
  int i = rangee;
  if (c.ModeAffichage == "R" || c.ModeAffichage == "D") i = c.LigneDeRangee[rangee];
  if (i < 0 || i >= LignesParMois || c.Lignes[Mois(c)][i].estVide()) return -1;
  return i;
}

bool ToucheOuvreEdition(const Compta& c, int k) {
  return !Vrai(c.VueTotaux) && k != 54 && k != 55 && k != 92 && k != 97;
}

DoubleClic ActionDoubleClic(const Compta& c, int rangee, int k) {
  if (Vrai(c.VueTotaux)) return DoubleClic::Rien;
  if (LigneAdressee(c, rangee) < 0 && k != 90) return DoubleClic::Rien;
  if (k == 98) return DoubleClic::Coche;
  if (k == 54 || k == 55 || k == 92 || k == 97 || k == 109 || k == 110 || Entre(k, 120, 195) || k == 197)
    return DoubleClic::Rien;
  return DoubleClic::Edition;
}

std::string TexteOuverture(const Compta& c, int rangee, int k, std::string_view texteCellule, std::string_view tape,
                           char separateur) {
  if (!tape.empty() && static_cast<unsigned char>(tape.front()) > 32 && tape.front() != 0x7F)
    return std::string(tape);
  std::string t(Rogne(texteCellule));
  if (t.empty() && (Entre(k, 1, 49) || Entre(k, 51, 53) || k == 100)) {
    const int i = LigneAdressee(c, rangee);
    if (i >= 0) {
      const Monnaie base = MontantBase(c, c.Lignes[Mois(c)][i]);
      if (base > Monnaie{}) t = FormatNombreGrille(base, separateur);
    }
  }
  return t;
}

std::vector<Choix> ElementsListe(const Compta& c, int k) {
  std::vector<Choix> v;
  auto nonVide = [](const std::string& t) { return !Rogne(t).empty(); };
  switch (k) {
    case 54:
      v = {{"Compte du Praticien", 53}, {"Amortir", 51}, {"Retrocéder", 52}, {"Virement fond SCM", 100},
           {"Charges sociales facultatives", 57}};
      for (int i = 4; i <= 49; ++i)
        if (nonVide(c.ListeDestinations[i])) v.push_back({c.ListeDestinations[i], i - 3});
      break;
    case 55:
      for (int i = 1; i <= 10; ++i)
        if (nonVide(c.ListeOrigines[i])) v.push_back({c.ListeOrigines[i], i + 59});
      break;
    case 97:
      for (int i = 1; i <= 6; ++i)
        if (nonVide(c.ListeRecettes[i])) v.push_back({c.ListeRecettes[i], TypesRecettes[i - 1]});
      break;
    case 99:
      v = {{"CB", {}}, {"VIR", {}}, {"PRE", {}}, {"TIP", {}}};
      break;
    case 109:
      v.push_back({"Tous", 0});
      for (int i = 1; i <= NombreMedecins; ++i)
        if (nonVide(c.NomsMedecins[i])) v.push_back({c.NomsMedecins[i], i});
      break;
    case 110:
      v = {{"Répartir à part égales", 1}, {"Répartir // mois", 2}, {"Répartir // trimestre", 3},
           {"Répartir // année", 4}, {"Définir manuellement", 5}};
      break;
    case 195:
      v = {{"0", {}}, {"2.1", {}}, {"5.5", {}}, {"19.6", {}}};
      break;
    default:
      break;
  }
  return v;
}

ResultatEdition MiseaJourLigne(Compta& c, int rangee, int k, const SaisieGrille& s) {
  ResultatEdition r;
  if (Vrai(c.VueTotaux)) return r;
  const int m = Mois(c);
  const int i = LigneAdressee(c, rangee);
  Ecriture& l = c.LigneCourante;
  l = i >= 0 ? c.Lignes[m][i] : LigneVide;
  if (l.estVide() && k != 90) {
    r.messages.push_back(MessageNouvelleLigne);
    r.viderBoite = true;
    return r;
  }
  if (k == 90) {
    RegleJour(c, i, s, r);
    if (r.change) c.LignesModifiees = -1;
    return r;
  }

  // Kinds set from the choice list change nothing while no item with a code is selected.
  const bool aCode = s.choix && s.choix->code;
  const int code = aCode ? *s.choix->code : 0;
  bool recalcule = true;
  if (Entre(k, 1, 50)) {
    PoseBase(c, l, ValeurVirgule(s.texte));
    if (k != l.Destination) r.messages.push_back(MessagePourcentage);
    l.Destination = static_cast<std::int16_t>(k);
    l.TypeRecette = 0;
  } else if (k == 51 || k == 52 || k == 100 || k == 53) {
    PoseBase(c, l, ValeurVirgule(s.texte));
    l.PourcentPro = {};
    l.Destination = static_cast<std::int16_t>(k);
    l.TypeRecette = 0;
  } else if (k == 54) {
    if (!aCode) return r;
    const int d = code;
    if (d == 51 || d == 52 || d == 100) l.PourcentPro = {};
    else if (d != l.Destination) r.messages.push_back(MessagePourcentage);
    l.Destination = static_cast<std::int16_t>(d);
    if (Entre(d, 51, 53)) l.PourcentPro = {};
  } else if (k == 55) {
    if (!aCode) return r;
    l.Origine = static_cast<std::int16_t>(code);
    l.TypeRecette = 0;
  } else if (k == 56) {
    l.Montant = MontantSigne(s.texte, ValeurVirgule(s.texte));
    if (c.GereTVA == 1) HTdeTTC(l);
    else l.MontantHT = l.Montant;
    r.viderBoite = true;
  } else if (k == 58 || k == 59 || Entre(k, 93, 96)) {
    l.Destination = 0;
    l.Origine = 0;
    l.PourcentPro = {};
    l.TypeRecette = static_cast<std::int16_t>(k);
    PoseBase(c, l, ValeurVirgule(s.texte));
  } else if (Entre(k, 60, 80)) {
    PoseBase(c, l, ValeurVirgule(s.texte));
    l.Origine = static_cast<std::int16_t>(k);
    l.TypeRecette = 0;
    r.viderBoite = true;
  } else if (k == 81) {
    l.NoJustificatif = LitEntier32(s.texte);
  } else if (k == 82) {
    l.PourcentPro = ValeurVirgule(s.texte);
    r.viderBoite = true;
  } else if (k == 91) {
    l.Libelle = s.texte;
  } else if (k == 97) {
    if (!aCode) return r;
    l.TypeRecette = static_cast<std::int16_t>(code);
    l.Destination = 0;
    l.Origine = 0;
    l.PourcentPro = {};
  } else if (k == 98) {
    l.Coche = l.Coche == 1 ? 0 : 1;
  } else if (k == 99) {
    l.ModePaiement = s.choix ? std::string(Rogne(s.choix->texte)) : s.texte;
    recalcule = false;
  } else if (k == 109 || k == 110) {
    if (!aCode) return r;
    (k == 109 ? l.Medecin : l.ModeRepartition) = static_cast<std::int16_t>(code);
  } else if (k == 195) {
    if (!s.choix) return r;
    if (c.GereTVA == 1) {
      const std::int64_t taux = DiviseArrondiPair(ValeurVirgule(s.choix->texte).dixMilliemes(), 100);
      l.TauxTVA = static_cast<std::int16_t>(std::clamp<std::int64_t>(taux, INT16_MIN, INT16_MAX));
      TTCdeHT(l);
    } else {
      l.TauxTVA = 0;
      l.Montant = l.MontantHT;
    }
    r.viderBoite = true;
  } else if (k == 196) {
    l.MontantHT = MontantSigne(s.texte, ValeurVirgule(s.texte));
    if (c.GereTVA == 1) TTCdeHT(l);
    else l.Montant = l.MontantHT;
    r.viderBoite = true;
  } else {
    return r;
  }
  c.NoJustificatifMax = std::max(c.NoJustificatifMax, l.NoJustificatif);
  c.Lignes[m][i] = l;
  if (recalcule) CalculeCompta(c);
  c.LignesModifiees = -1;
  r.change = true;
  return r;
}

bool BasculeCoche(Compta& c, int rangee) {
  if (Vrai(c.VueTotaux)) return false;
  const int i = LigneAdressee(c, rangee);
  if (i < 0) return false;
  Ecriture& l = c.Lignes[Mois(c)][i];
  l.Coche = l.Coche != 0 ? 0 : 1;
  c.LignesModifiees = -1;
  if (Vrai(c.CalculCoche)) CalculeCompta(c);
  return true;
}

std::optional<std::string> TexteStatutFranc(int k, const Cellule& cellule, char separateur) {
  const Monnaie valeur = cellule.montant ? *cellule.montant : ValeurVirgule(cellule.texte);
  if (k == 82 || k == 90 || k == 195 || valeur.estNul()) return std::string();
  if (k == 81 || k == 91 || k == 98 || k == 99) return std::nullopt;
  return FormatMontantGrille(ConvertitEuroFranc(FormatCourt(valeur)), separateur) + " F";
}

std::string TexteStatutGroupe(const Compta& c) {
  return std::string(c.GereTVA == 1 ? "Calcul sur HT " : "Calcul sur TTC") +
         (Vrai(c.Groupe) ? "Groupe " : "Mono utilisateur ");
}

std::string TexteStatutAide(const Compta& c, const AidesColonnes& aides, int k) {
  if (k < 0 || k >= NombreTypesColonnes) return {};
  std::string t = aides[k];
  if (k == 81) t += " Premier No libre: " + std::to_string(std::int64_t{c.NoJustificatifMax} + 1);
  if (k == 92)
    t += Vrai(c.CalculCoche) ? " Uniquement sur les lignes cochées." : " Toutes opérations (cochées ou non).";
  return t;
}

}  // namespace qjk
