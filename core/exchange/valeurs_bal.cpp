// Values of the ".bal" files.
#include "core/exchange/valeurs_bal.h"

#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {

// A value is the part of the next line before its first comma, or the whole line when it has none;
// nullopt only when no line is left.
std::optional<std::string_view> LecteurBal::valeur() {
  std::string_view l;
  if (!lignes_.suivante(l)) return std::nullopt;
  if (const auto virgule = l.find(','); virgule != std::string_view::npos) l = l.substr(0, virgule);
  return l;
}

std::optional<std::string> LecteurBal::texte() {
  const auto v = valeur();
  if (!v) return std::nullopt;
  return LitTexteFichier(*v);
}

std::optional<Monnaie> LecteurBal::nombre() {
  const auto v = valeur();
  if (!v) return std::nullopt;
  // Reads the number at the start of the value; a value that does not start with one gives
  // nullopt.
  return LitNombreDebut(*v);
}

}  // namespace qjk
