// The associates of a group journal: their names, the lists that offer them, and the messages
// of the group commands in a one-practitioner journal. Every list counts the associates as the
// sharing does: names 1.. up to the first blank one, a name of spaces being blank.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/listes_saisie.h"
#include "core/workspace/compta.h"

namespace qjk {

// "Tous" (code 0), then each associate 1..n with its name, as the receipt dialog offers them.
std::vector<ElementListe> ListeMedecins(const Compta& c);

// The names window: the ten names as stored, and storing them back as typed (not trimmed).
// Only a change marks the structure modified; returns whether something changed.
using NomsSaisis = std::array<std::string, NombreMedecins>;
NomsSaisis NomsAffiches(const Compta& c);
bool EnregistreNoms(Compta& c, const NomsSaisis& noms);

// "Médecin No 3"
std::string LibelleMedecin(int numero);
// The label of associate a's row in the balance and split windows: the name, or "Médecin No a"
// for a blank one.
std::string NomDeLigne(const Compta& c, int a);

namespace MessagesGroupe {
inline constexpr std::string_view PasDeNoms = "Pas besoin de nom de médecin dans une compta mono-utilisateur";
inline constexpr std::string_view PasDeChiffres = "Pas besoin de chiffres d'affaires dans une compta mono-utilisateur";
inline constexpr std::string_view PasDeRepartition =
    "Pas besoin de répartition entre associés dans une compta mono-utilisateur";
inline constexpr std::string_view AucunAssocie =
    "Aucun associé n'est nommé : donnez d'abord leurs noms (menu Saisir, \"Nom des associés dans un groupe\").";
}  // namespace MessagesGroupe

}  // namespace qjk
