// Associates' names and lists.
#include "core/group/associes.h"

#include "core/compute/partage.h"

namespace qjk {

std::vector<ElementListe> ListeMedecins(const Compta& c) {
  // "Tous" comes first with code 0, so every later item's code equals its associate's index into
  // NomsMedecins.
  std::vector<ElementListe> l{{"Tous", 0}};
  const int n = NombreAssocies(c);
  // Only the first NombreAssocies(c) names are offered, each coded by its index; slot 0 of
  // NomsMedecins is never read here.
  for (int a = 1; a <= n; ++a) l.push_back({c.NomsMedecins[a], static_cast<std::int16_t>(a)});
  return l;
}

NomsSaisis NomsAffiches(const Compta& c) {
  NomsSaisis noms;
  // NomsMedecins is indexed from 1 and the window's array from 0, so associate a fills box a - 1.
  for (int a = 1; a <= NombreMedecins; ++a) noms[a - 1] = c.NomsMedecins[a];
  return noms;
}

bool EnregistreNoms(Compta& c, const NomsSaisis& noms) {
  // An unchanged window returns false before anything is written, so it never sets
  // StructureModifiee.
  if (noms == NomsAffiches(c)) return false;
  for (int a = 1; a <= NombreMedecins; ++a) c.NomsMedecins[a] = noms[a - 1];
  c.Modifs.StructureModifiee = true;
  return true;
}

std::string LibelleMedecin(int numero) { return "Médecin No " + std::to_string(numero); }

std::string NomDeLigne(const Compta& c, int a) {
  // An index outside 1..NombreMedecins gives an empty label instead of reading past the names.
  if (a < 1 || a > NombreMedecins) return {};
  return NomVide(c.NomsMedecins[a]) ? LibelleMedecin(a) : c.NomsMedecins[a];
}

}  // namespace qjk
