// Reading and applying the journal's properties.
#include "core/group/proprietes.h"

#include "core/workspace/modeles.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// A position past the end reads as not '1', so an empty option string reads false at every
// position.
bool Caractere(const std::string& t, std::size_t i) { return t.size() > i && t[i] == '1'; }

// Sets character i of an option string to "1" or "0"; a string too short is completed as its
// default would be.
void PoseCaractere(std::string& t, std::size_t i, char valeur, char defaut) {
  // The string grows to at least ten characters, padded with defaut; for example a three-character
  // string with i = 5 becomes ten long before t[5] is set.
  if (t.size() <= i) t.resize(10 > i + 1 ? 10 : i + 1, defaut);
  t[i] = valeur;
}

// k indexes LibellesColonnes directly; the callers below pass fixed column numbers.
const std::string& Libelle(const Compta& c, int k) { return c.LibellesColonnes[k]; }

}  // namespace

bool StyleClassique(const Compta& c) { return Caractere(c.Registre.OptionsCompta, 0); }

Proprietes LitProprietes(const Compta& c) {
  Proprietes p;
  // Fun is anything other than '1' in position 0, so an empty option string reads as Fun.
  p.fun = !StyleClassique(c);
  p.professionnel = EstProfessionnel(c);
  p.groupe = c.Groupe;
  p.tva = c.GereTVA;
  p.emprunts = Caractere(c.OptionsRecettes, 0);
  p.autresRecettes = Caractere(c.OptionsRecettes, 1);
  return p;
}

ChangementProprietes AppliqueProprietes(Compta& c, const Proprietes& choix) {
  // The current state is read first so that only the groups of settings that differ are written
  // and flagged.
  const Proprietes avant = LitProprietes(c);
  ChangementProprietes ch;
  if (choix.professionnel != avant.professionnel) {
    // The template is picked by the new value of professionnel.
    RecupereModele(c, choix.professionnel ? Modele::Professionnel : Modele::Personnel);
    ch.structure = true;
  }
  if (choix.fun != avant.fun) {
    // Fun writes '2' and Classique '1'; a short option string is padded with '1'.
    PoseCaractere(c.Registre.OptionsCompta, 0, choix.fun ? '2' : '1', '1');
    ch.style = true;
  }
  // When any one of these four settings differs, all four are rewritten, the unchanged ones with
  // the values they already had.
  if (choix.groupe != avant.groupe || choix.tva != avant.tva || choix.emprunts != avant.emprunts ||
      choix.autresRecettes != avant.autresRecettes) {
    c.Groupe = choix.groupe;
    c.GereTVA = choix.tva;
    PoseCaractere(c.OptionsRecettes, 0, choix.emprunts ? '1' : '0', '0');
    PoseCaractere(c.OptionsRecettes, 1, choix.autresRecettes ? '1' : '0', '0');
    ch.reglages = true;
  }
  // A change that is only the style sets BiensModifies and leaves StructureModifiee alone.
  if (ch.structure || ch.reglages) c.Modifs.StructureModifiee = true;
  if (ch.style) c.Modifs.BiensModifies = true;
  return ch;
}

std::string TitreProprietes(const Compta& c) { return "Propriétés de " + c.NomCompta; }

std::string TexteRecettesProprietes(const Compta& c) {
  // The labels of columns 94, 95, 96 and CarteBancaire are joined in that order, with commas
  // between them.
  return "Les recettes se composent des " + Libelle(c, 94) + ", " + Libelle(c, 95) + ", " + Libelle(c, 96) + ", " +
         Libelle(c, Colonne::CarteBancaire) + ".";
}

std::string TexteEmprunts(const Compta& c) { return "Inclure les " + Libelle(c, Colonne::Recette1); }

std::string TexteAutresRecettes(const Compta& c) { return "Inclure les " + Libelle(c, Colonne::AutresRecettes); }

}  // namespace qjk
