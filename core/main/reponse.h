// What the program's own message dialog asks: an information (only "&Oui"), a question with an
// input box ("&Oui" answers the trimmed typed text, "&Non" nothing), or a yes/no question.
#pragma once

namespace qjk {

enum class GenreMessage { Information, Saisie, OuiNon };

}  // namespace qjk
