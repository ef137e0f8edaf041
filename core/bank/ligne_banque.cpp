// Failure of a bank file reader.
#include "core/bank/ligne_banque.h"

#include "core/bank/texte_banque.h"

namespace qjk {

void EchecLecture(ReleveBanque& r, int ligne, std::string_view texte, std::string raison) {
  r.lignes.clear();
  r.lignes.shrink_to_fit();
  r.erreur = std::string(MessageErreurFormat);
  r.diagnostic = DiagnosticBanque{ligne, std::string(SousTexte(texte, 0, 120)), std::move(raison)};
}

}  // namespace qjk
