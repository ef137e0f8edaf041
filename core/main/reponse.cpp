// Reading the mark of a message-dialog text.
#include "core/main/reponse.h"

namespace qjk {

MessageAnalyse AnalyseMessage(std::string_view reponse) {
  if (!reponse.empty() && reponse.front() == '*') return {GenreMessage::Information, std::string(reponse.substr(1))};
  if (!reponse.empty() && reponse.front() == '+') return {GenreMessage::Saisie, std::string(reponse.substr(1))};
  return {GenreMessage::OuiNon, std::string(reponse)};
}

}  // namespace qjk
