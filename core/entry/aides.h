// Entry help texts: the two lists as the dialogs show them, their defaults, adding a text,
// and the editing operations of the help-text editor (which works on the expense list).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/aides_saisie.h"

namespace qjk {

struct Compta;

// One item of a help list: the text without its padding, the position it selects and the
// entry it comes from.
struct ElementAide {
  std::string Texte;
  std::int16_t Position = 0;
  int Entree = 0;
  bool operator==(const ElementAide&) const = default;
};

// Expense help texts from entry 0 up to the first blank one.
std::vector<ElementAide> RemplitAidesDepenses(const TableAides& t);
// Every non-blank receipt help text of entries 0..99 (a blank entry is skipped, not an end).
std::vector<ElementAide> RemplitAidesRecettes(const TableAides& t);

// Replaces both help lists of c by the default texts; the receipt texts are built from the
// receipt labels, so the structure must have been read.
void AidesParDefaut(Compta& c);

// Kind "R": receipts, anything else: expenses. Stores the trimmed text and the position in the
// first blank entry 0..99; false (nothing changes) when the text is blank or all 100 are taken.
bool AjouteAide(Compta& c, std::string_view genre, std::string_view texte, std::int16_t position);

// Editor operations. Entries are indexes 0..99; out-of-range ones change nothing.
enum class CreationAide { Cree, TexteVide, ListePleine };
// The trimmed text goes into the first blank entry, keeping that entry's position; entree
// receives it.
CreationAide CreeAide(TableAides& t, std::string_view texte, int* entree = nullptr);
// Replaces the text of an entry; false for a blank text.
bool ModifieAide(TableAides& t, int entree, std::string_view texte);
bool ChangePositionAide(TableAides& t, int entree, std::int16_t position);
// Removes an entry; the following ones move up and entry 99 becomes blank.
bool SupprimeAide(TableAides& t, int entree);
// Swap with the entry above / below (below only when it holds a text). Return the moved
// entry's new index, or -1 when nothing moved.
int MonteAide(TableAides& t, int entree);
int DescendAide(TableAides& t, int entree);

}  // namespace qjk
