// Manual split.
#include "core/group/repartition.h"

#include "core/compute/partage.h"
#include "core/entry/saisie_nombres.h"

namespace qjk {

PartsSaisies PartsAffichees(const std::array<Monnaie, NombreMedecins + 1>& parts, char separateur) {
  PartsSaisies t;
  // Box a shows parts[a] for a = 0..9, so element NombreMedecins of parts is never shown.
  for (int a = 0; a < NombreMedecins; ++a) t[a] = TexteMontantSaisi(parts[a], separateur);
  return t;
}

LectureParts LitParts(const Compta& c, Monnaie montant, const PartsSaisies& boites,
                      const std::array<Monnaie, NombreMedecins + 1>& parts) {
  LectureParts l;
  const int n = NombreAssocies(c);
  Monnaie somme;
  for (int a = 0; a < NombreMedecins; ++a) {
    // Boxes past the journal's associates are not read: their amounts come from parts unchanged
    // and stay out of the sum.
    if (a >= n) {
      l.parts[a] = parts[a];
      continue;
    }
    // A blank box counts as 0 rather than being refused.
    const std::optional<Monnaie> v = SaisieVide(boites[a]) ? Monnaie{} : LitMontantSaisi(boites[a]);
    if (!v) {
      // Reading stops at the first bad box, leaving later parts at zero and sommeDifferente false,
      // so invalide must be checked first.
      l.invalide = a;
      return l;
    }
    l.parts[a] = *v;
    somme += *v;
  }
  // The comparison is exact: a montant of 100 split as 33,33 three times differs by 0,01 and is
  // flagged.
  l.sommeDifferente = somme != montant;
  return l;
}

RepartitionLigne ExamineRepartition(const Compta& c, const Ecriture* ligne) {
  // The checks run in order (no line, an empty line or a receipt first, then a one-practitioner
  // journal, then no associates); mode 5 is the grid's "Définir manuellement".
  if (!ligne || ligne->estVide() || EstRecette(*ligne)) return RepartitionLigne::Rien;
  if (!c.Groupe) return RepartitionLigne::PasDeGroupe;
  if (NombreAssocies(c) == 0) return RepartitionLigne::PasDAssocie;
  return ligne->ModeRepartition == 5 ? RepartitionLigne::Fenetre : RepartitionLigne::Question;
}

}  // namespace qjk
