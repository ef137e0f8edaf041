// The search of a journal's lines: the three choice lists of the search window, the criteria
// as typed, and the result list with its total, as the window shows and prints it. A criterion
// left blank (or no item chosen) does not filter; a day, month or amount that is not a number
// finds nothing.
#pragma once

#include <string>
#include <vector>

#include "core/workspace/compta.h"
#include "core/workspace/imprimante.h"

namespace qjk {

// An item of a choice list and the code it stands for.
struct ElementChoix {
  std::string texte;
  int code = 0;
};

// "Dépense payée à partir de :": the labelled origin columns 60..80, code the kind.
std::vector<ElementChoix> ChoixOrigines(const Compta& c);
// "Rubriques frais:": the practitioner's account, the three whole destinations and the optional
// social charges, then every labelled expense column 1..49 (code the kind), named as the entry
// lists name them ("Cpt: 1    Loyer").
std::vector<ElementChoix> ChoixDestinations(const Compta& c);
// "Origine d'une recette:": the labelled receipt columns, code the kind.
std::vector<ElementChoix> ChoixRecettes(const Compta& c);

struct CriteresRecherche {
  std::string jour, mois, libelle, montant, justificatif, cheque;  // as typed
  bool ht = false;       // amounts excluding VAT
  int origine = 0;       // codes of the chosen items, 0 when none
  int destination = 0;
  int typeRecette = 0;
};

struct ResultatRecherche {
  std::vector<std::string> lignes;  // the result list, header and total lines included
  Monnaie total;
  std::string montant;  // the amount criterion as the box shows it after the search
};

// The lines of c that meet every criterion, in month and line order. Amounts are written with
// the decimal separator given.
ResultatRecherche Cherche(const Compta& c, const CriteresRecherche& k, char separateur);

// Prints the result list: Courier New bold 12, two empty lines, each line followed by two
// spaces. Empty when printed, else why not.
std::string ImprimeRecherche(Imprimante& p, const std::vector<std::string>& lignes);

}  // namespace qjk
