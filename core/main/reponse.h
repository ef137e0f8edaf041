// The protocol of the program's own message dialog: the text it is given says what it asks.
//  "*text"  information: only "&Oui", which answers "oui";
//  "+text"  a question with an input box: "&Oui" answers the trimmed typed text, "&Non" "";
//  other    a yes/no question: "oui" or "non".
#pragma once

#include <string>
#include <string_view>

namespace qjk {

enum class GenreMessage { Information, Saisie, OuiNon };

struct MessageAnalyse {
  GenreMessage genre;
  std::string texte;  // the text shown, without its leading mark
};

MessageAnalyse AnalyseMessage(std::string_view reponse);

inline constexpr std::string_view ReponseOui = "oui";
inline constexpr std::string_view ReponseNon = "non";

}  // namespace qjk
