// Commit rules of the grid, one per column kind.
#include "core/ledger/edition.h"

#include <algorithm>

#include "core/compute/arrondi.h"
#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/compute/partage.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Destination columns whose empty cell opens on the line's amount (the private-part column 50
// keeps its empty box).
bool OuvreSurMontant(int k) {
  // Frais columns other than PartPrivee, and the four whole-amount destination families, open on
  // the amount; every other kind keeps an empty box.
  switch (Famille(k)) {
    case FamilleType::Frais: return k != Colonne::PartPrivee;
    case FamilleType::Amortir:
    case FamilleType::Retroceder:
    case FamilleType::ComptePraticien:
    case FamilleType::VirementFonds: return true;
    default: return false;
  }
}

// Only spaces and tabs are trimmed at either end.
std::string_view Rogne(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Amounts and percentages are read as the user writes them: "1 234,50", "12,5".
Monnaie ValeurVirgule(std::string_view t) { return LitNombreTape(t).value_or(Monnaie{}); }

// Sets the line's base amount. Montant and MontantHT stay related: by the line's rate when the
// journal manages VAT, equal otherwise.
void PoseBase(const Compta& c, Ecriture& e, Monnaie v) {
  // With VAT the value is taken as the pre-tax amount and TTCdeHT derives Montant from it; without
  // VAT both fields take the same value.
  if (c.GereTVA) {
    e.MontantHT = v;
    TTCdeHT(e);
  } else {
    e.Montant = v;
    e.MontantHT = v;
  }
}

// "+v" stores -v; any other text stores the value made positive.
Monnaie MontantSigne(std::string_view texte, Monnaie v) {
  // A leading "+" is read after trimming, so " +12" stores -12, while "12" stores 12 and a value
  // read as negative is made positive.
  texte = Rogne(texte);
  if (!texte.empty() && texte.front() == '+') return -v;
  return v < Monnaie{} ? -v : v;
}

}  // namespace

const MessageGrille MessageMontantNonValide{"Attention", "Montant non valide"};

namespace {

const MessageGrille MessageNouvelleLigne{
    "ATTENTION", "Pour rentrer une nouvelle écriture,il faut d'abord \nentrer le jour (1er colonne)"};
const MessageGrille MessagePourcentage{"Attention", "Vérifier si le pourcentage prof est correcte."};
const MessageGrille MessageJourNonValide{"", "Jour non valide"};
const MessageGrille MessageDonnerJour{"Attention", "Donner un jour (1 à 31)"};

void RegleJour(Compta& c, ResultatsCalcul& res, int m, int i, const SaisieGrille& s, ResultatEdition& r) {
  // A new line (i < 0) starts as a copy of LigneVide.
  Ecriture l = i >= 0 ? c.Lignes[m][i] : LigneVide;
  const Monnaie v = LitNombreTape(s.texte).value_or(Monnaie{});
  // Only days in (0, 31] go on: 0 or 32 is refused.
  if (v <= Monnaie{} || v > Monnaie::depuisEntier(31)) {
    r.messages.push_back(MessageJourNonValide);
    return;
  }
  // The fixed-point value is rounded to a whole day by DiviseArrondiPair; 0,4 passes the check
  // above but rounds to 0 and is refused just below.
  const auto d = static_cast<std::int16_t>(DiviseArrondiPair(v.dixMilliemes(), Monnaie::Echelle));
  if (d == 0) {
    r.messages.push_back(MessageDonnerJour);
    return;
  }
  if (i >= 0) {
    // Typing the day the line already has changes nothing and leaves r.change false.
    if (v == Monnaie::depuisEntier(l.Jour)) return;
    // The line is removed and inserted again so it moves to the place its new day gives, and
    // InsereLigne writes that place into r.ligne.
    SupprimeLigne(c, m, i);
    l.Jour = d;
    l.Mois = static_cast<std::int16_t>(m);
    InsereLigne(c, l, &r.ligne);  // a place was just freed
  } else {
    l.Jour = d;
    l.Mois = static_cast<std::int16_t>(m);
    // A new line starts at 100 per cent professional.
    l.PourcentPro = Monnaie::depuisEntier(100);
    // In a full month nothing is inserted, so the journal is neither recomputed nor marked
    // changed.
    if (InsereLigne(c, l, &r.ligne) == Insertion::MoisPlein) {
      r.messages.push_back({"Attention", MessageMoisPlein(m)});
      return;
    }
  }
  // The journal is recomputed only after a line was moved or inserted.
  CalculeCompta(c, res);
  r.viderBoite = true;
  r.change = true;
}

}  // namespace

int LigneAdressee(const Compta& c, const PlanGrille& p, int rangee) {
  // The result is -1 in the year view, for a row or month out of range, or for a row that maps to
  // no line or to an empty one.
  if (p.annee || rangee < 0 || rangee >= LignesParMois || p.mois < 1 || p.mois > NombreMois) return -1;
  const int i = p.ligneDeRangee[rangee];
  if (i < 0 || i >= LignesParMois || c.Lignes[p.mois][i].estVide()) return -1;
  return i;
}

// The keyboard opens a box only in the month view, and only for kinds whose description allows it.
bool ToucheOuvreEdition(const PlanGrille& p, int k) { return !p.annee && DescriptionDuType(k).ouvreAuClavier; }

DoubleClic ActionDoubleClic(const Compta& c, const PlanGrille& p, int rangee, int k) {
  if (p.annee) return DoubleClic::Rien;
  const FamilleType f = Famille(k);
  // On a row with no line only the day column can be edited, and that is how a new line begins.
  if (LigneAdressee(c, p, rangee) < 0 && f != FamilleType::Jour) return DoubleClic::Rien;
  if (f == FamilleType::Coche) return DoubleClic::Coche;
  return DescriptionDuType(k).ouvreAuDoubleClic ? DoubleClic::Edition : DoubleClic::Rien;
}

OuvertureEdition TexteOuverture(const Compta& c, const PlanGrille& p, int rangee, int k, std::string_view texteCellule,
                                std::string_view tape, char separateur) {
  // A printable first character, above space and not DEL, opens the box on what was typed instead
  // of on the cell's text.
  if (!tape.empty() && static_cast<unsigned char>(tape.front()) > 32 && tape.front() != 0x7F)
    return {std::string(tape), false};
  OuvertureEdition o{std::string(Rogne(texteCellule)), true};
  // An empty Frais cell on a line whose base is 50 opens on 50, formatted with the separator; a
  // base of zero or less keeps the box empty.
  if (o.texte.empty() && OuvreSurMontant(k)) {
    const int i = LigneAdressee(c, p, rangee);
    if (i >= 0) {
      const Monnaie base = MontantBase(c, c.Lignes[p.mois][i]);
      if (base > Monnaie{}) o = {FormatNombreGrille(base, separateur), false};
    }
  }
  return o;
}

bool AListeDeChoix(int k) {
  switch (Famille(k)) {
    case FamilleType::ResumeDestination:
    case FamilleType::ResumeOrigine:
    case FamilleType::ResumeRecettes:
    case FamilleType::ModePaiement:
    case FamilleType::MedecinDepot:
    case FamilleType::Repartition:
    case FamilleType::TauxTVA:
      return true;
    default:
      return false;
  }
}

// Follows row index k after a line moved from avant to apres: with avant 2 and apres 5, k = 2
// becomes 5 and k = 3..5 become 2..4. A new line (avant < 0) moves every index at or past apres
// down by one.
int LigneSuivie(int k, int avant, int apres) {
  if (k < 0 || apres < 0) return k;
  if (avant < 0) return k >= apres ? k + 1 : k;  // a new line pushes the later ones down
  if (k == avant) return apres;
  if (avant < apres && k > avant && k <= apres) return k - 1;
  if (apres < avant && k >= apres && k < avant) return k + 1;
  return k;
}

std::vector<Choix> ElementsListe(const Compta& c, int k) {
  std::vector<Choix> v;
  auto nonVide = [](const std::string& t) { return !Rogne(t).empty(); };
  switch (Famille(k)) {
    case FamilleType::ResumeDestination:
      // The fixed destinations come first, with codes 53, 51, 52, 100 and 57.
      v = {{"Compte du Praticien", 53}, {"Amortir", 51}, {"Retrocéder", 52}, {"Virement fond SCM", 100},
           {"Charges sociales facultatives", 57}};
      // Only named slots 4..49 are listed, coded i - 3, so slot 4 gives code 1.
      for (int i = 4; i <= 49; ++i)
        if (nonVide(c.ListeDestinations[i])) v.push_back({c.ListeDestinations[i], i - 3});
      break;
    case FamilleType::ResumeOrigine:
      for (int i = 1; i <= 10; ++i)
        if (nonVide(c.ListeOrigines[i])) v.push_back({c.ListeOrigines[i], i + 59});
      break;
    case FamilleType::ResumeRecettes:
      for (int i = 1; i <= 6; ++i)
        if (nonVide(c.ListeRecettes[i])) v.push_back({c.ListeRecettes[i], TypesRecettes[i - 1]});
      break;
    case FamilleType::ModePaiement:
      // Payment modes carry no code; the commit stores their text.
      v = {{"CB", {}}, {"VIR", {}}, {"PRE", {}}, {"TIP", {}}};
      break;
    case FamilleType::MedecinDepot:
      // The associates the sharing counts: names up to the first blank one.
      v.push_back({"Tous", 0});
      for (int i = 1, n = NombreAssocies(c); i <= n; ++i) v.push_back({c.NomsMedecins[i], i});
      break;
    case FamilleType::Repartition:
      v = {{"Répartir à part égales", 1}, {"Répartir // mois", 2}, {"Répartir // trimestre", 3},
           {"Répartir // année", 4}, {"Définir manuellement", 5}};
      break;
    case FamilleType::TauxTVA:
      // VAT rates carry no code; the commit reads the rate from the item's text.
      v = {{"0", {}}, {"2.1", {}}, {"5.5", {}}, {"19.6", {}}};
      break;
    default:
      break;
  }
  return v;
}

ResultatEdition MiseaJourLigne(Compta& c, ResultatsCalcul& res, const PlanGrille& p, int rangee, int k,
                               const SaisieGrille& s) {
  ResultatEdition r;
  if (p.annee) return r;
  const int m = p.mois;
  const int i = LigneAdressee(c, p, rangee);
  // RegleJour may overwrite r.ligne with the line's new place, and ligneAvant keeps the place it
  // had before.
  r.ligneAvant = r.ligne = i;
  Ecriture l = i >= 0 ? c.Lignes[m][i] : LigneVide;
  const bool jour = Famille(k) == FamilleType::Jour;
  // The value shown, committed as it opened: nothing to store (only a tick toggles).
  if (s.ouverture && !s.choix && *s.ouverture == s.texte && Famille(k) != FamilleType::Coche) return r;
  // Any column but the day is refused on an empty row, and its box is cleared.
  if (l.estVide() && !jour) {
    r.messages.push_back(MessageNouvelleLigne);
    r.viderBoite = true;
    return r;
  }
  if (jour) {
    RegleJour(c, res, m, i, s, r);
    // RegleJour does not set the lines flag itself, so it is set here when the day changed.
    if (r.change) c.Modifs.LignesModifiees = true;
    return r;
  }

  // Kinds set from the choice list change nothing while no item with a code is selected.
  const bool aCode = s.choix && s.choix->code;
  const int code = aCode ? *s.choix->code : 0;
  // A typed amount or percentage that holds no number is refused, the text kept to correct.
  switch (Famille(k)) {
    case FamilleType::Frais:
    case FamilleType::Amortir:
    case FamilleType::Retroceder:
    case FamilleType::ComptePraticien:
    case FamilleType::VirementFonds:
    case FamilleType::Montant:
    case FamilleType::Recette:
    case FamilleType::Origine:
    case FamilleType::Pourcentage:
    case FamilleType::MontantHT:
      // Kinds whose text must be a number are checked before any field changes, so a refused text
      // leaves the line as it was.
      if (!LitNombreTape(s.texte)) {
        r.messages.push_back(MessageMontantNonValide);
        r.garderBoite = true;
        return r;
      }
      break;
    default:
      break;
  }
  bool recalcule = true;
  switch (Famille(k)) {
    case FamilleType::Frais:
      PoseBase(c, l, ValeurVirgule(s.texte));
      // The percentage warning is shown only when the expense moves to another column.
      if (k != l.Destination) r.messages.push_back(MessagePourcentage);
      l.Destination = static_cast<std::int16_t>(k);
      l.TypeRecette = 0;
      break;
    case FamilleType::Amortir:
    case FamilleType::Retroceder:
    case FamilleType::ComptePraticien:
    case FamilleType::VirementFonds:
      PoseBase(c, l, ValeurVirgule(s.texte));
      // These destinations take the whole amount, so the professional percentage is cleared.
      l.PourcentPro = {};
      l.Destination = static_cast<std::int16_t>(k);
      l.TypeRecette = 0;
      break;
    case FamilleType::ResumeDestination:
      if (!aCode) return r;
      // Codes that EstDestinationEntiere accepts clear the percentage, and any other code warns
      // when it changes the destination.
      if (EstDestinationEntiere(code)) l.PourcentPro = {};
      else if (code != l.Destination) r.messages.push_back(MessagePourcentage);
      l.Destination = static_cast<std::int16_t>(code);
      if (Famille(code) == FamilleType::ComptePraticien) l.PourcentPro = {};
      break;
    case FamilleType::ResumeOrigine:
      if (!aCode) return r;
      l.Origine = static_cast<std::int16_t>(code);
      l.TypeRecette = 0;
      break;
    case FamilleType::Montant:
      // The typed sign rule applies to the TTC amount; with VAT HTdeTTC derives the pre-tax amount
      // from it, otherwise both stay equal.
      l.Montant = MontantSigne(s.texte, ValeurVirgule(s.texte));
      if (c.GereTVA) HTdeTTC(l);
      else l.MontantHT = l.Montant;
      r.viderBoite = true;
      break;
    case FamilleType::Recette:
      // A receipt clears its destination, origin and percentage, and its type is the column
      // itself.
      l.Destination = 0;
      l.Origine = 0;
      l.PourcentPro = {};
      l.TypeRecette = static_cast<std::int16_t>(k);
      PoseBase(c, l, ValeurVirgule(s.texte));
      break;
    case FamilleType::Origine:
      PoseBase(c, l, ValeurVirgule(s.texte));
      l.Origine = static_cast<std::int16_t>(k);
      l.TypeRecette = 0;
      r.viderBoite = true;
      break;
    case FamilleType::Justificatif:
      l.NoJustificatif = LitEntier32(s.texte);
      break;
    case FamilleType::Pourcentage:
      l.PourcentPro = ValeurVirgule(s.texte);
      r.viderBoite = true;
      break;
    case FamilleType::Libelle:
      l.Libelle = s.texte;
      break;
    case FamilleType::ResumeRecettes:
      if (!aCode) return r;
      l.TypeRecette = static_cast<std::int16_t>(code);
      l.Destination = 0;
      l.Origine = 0;
      l.PourcentPro = {};
      break;
    case FamilleType::Coche:
      l.Coche = !l.Coche;
      break;
    case FamilleType::ModePaiement:
      // A chosen item stores its trimmed caption, otherwise the typed text is stored; this field
      // alone skips the recomputation.
      l.ModePaiement = s.choix ? std::string(Rogne(s.choix->texte)) : s.texte;
      recalcule = false;
      break;
    case FamilleType::MedecinDepot:
      if (!aCode) return r;
      l.Medecin = static_cast<std::int16_t>(code);
      break;
    case FamilleType::Repartition:
      if (!aCode) return r;
      l.ModeRepartition = static_cast<std::int16_t>(code);
      break;
    case FamilleType::TauxTVA:
      if (!s.choix) return r;
      if (c.GereTVA) {
        // The rate's dixMilliemes() is divided by 100 and clamped to int16, so a value of 55000 is
        // stored as 550.
        const std::int64_t taux = DiviseArrondiPair(ValeurVirgule(s.choix->texte).dixMilliemes(), 100);
        l.TauxTVA = static_cast<std::int16_t>(std::clamp<std::int64_t>(taux, INT16_MIN, INT16_MAX));
        TTCdeHT(l);
      } else {
        // Without VAT, any chosen rate resets to 0 and Montant is set equal to MontantHT.
        l.TauxTVA = 0;
        l.Montant = l.MontantHT;
      }
      r.viderBoite = true;
      break;
    case FamilleType::MontantHT:
      l.MontantHT = MontantSigne(s.texte, ValeurVirgule(s.texte));
      if (c.GereTVA) TTCdeHT(l);
      else l.Montant = l.MontantHT;
      r.viderBoite = true;
      break;
    default:
      return r;
  }
  // NoJustificatifMax only grows, with the number of whichever line is committed.
  c.NoJustificatifMax = std::max(c.NoJustificatifMax, l.NoJustificatif);
  // The edited copy is written back only after every check has passed.
  c.Lignes[m][i] = l;
  if (recalcule) CalculeCompta(c, res);
  c.Modifs.LignesModifiees = true;
  r.change = true;
  return r;
}

bool BasculeCoche(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee) {
  const int i = LigneAdressee(c, p, rangee);
  if (i < 0) return false;
  Ecriture& l = c.Lignes[p.mois][i];
  l.Coche = !l.Coche;
  c.Modifs.LignesModifiees = true;
  // The ledger is recomputed only when CalculCoche is set, the case where balances count ticked
  // lines only.
  if (c.CalculCoche) CalculeCompta(c, r);
  return true;
}

std::optional<std::string> TexteStatutFranc(int k, const Cellule& cellule, char separateur) {
  // The cell's stored amount is used when it has one; otherwise its text is parsed, and text that
  // does not parse counts as zero.
  const Monnaie valeur = cellule.montant ? *cellule.montant : ValeurVirgule(cellule.texte);
  const FamilleType f = Famille(k);
  // Because the zero test comes first, a label cell whose text does not parse returns an empty
  // string, not nullopt.
  if (f == FamilleType::Pourcentage || f == FamilleType::Jour || f == FamilleType::TauxTVA || valeur.estNul())
    return std::string();
  if (f == FamilleType::Justificatif || f == FamilleType::Libelle || f == FamilleType::Coche ||
      f == FamilleType::ModePaiement)
    return std::nullopt;
  // Non-zero amounts are shown converted to francs, followed by " F".
  return FormatMontantGrille(ConvertitEuroFranc(FormatCourt(valeur)), separateur) + " F";
}

std::string TexteStatutGroupe(const Compta& c) {
  // A VAT group journal reads "Calcul sur HT Groupe ".
  return std::string(c.GereTVA ? "Calcul sur HT " : "Calcul sur TTC ") + (c.Groupe ? "Groupe " : "Mono utilisateur ");
}

std::string TexteStatutAide(const Compta& c, const AidesColonnes& aides, int k) {
  // A column kind out of range gets no help text.
  if (k < 0 || k >= NombreTypesColonnes) return {};
  std::string t = aides[k];
  // The first free number is the largest one stored plus one, computed in 64 bits.
  if (Famille(k) == FamilleType::Justificatif) t += " Premier No libre: " + std::to_string(std::int64_t{c.NoJustificatifMax} + 1);
  if (Famille(k) == FamilleType::Solde)
    t += c.CalculCoche ? " Uniquement sur les lignes cochées." : " Toutes opérations (cochées ou non).";
  return t;
}

}  // namespace qjk
