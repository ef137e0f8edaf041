// Typed numbers: the digit groups and separators are sorted out by the one reader of typed
// numbers (the grid's), then bounded here.
#include "core/entry/saisie_nombres.h"

#include "core/ledger/grille.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

std::string_view Rogne(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

}  // namespace

bool SaisieVide(std::string_view t) { return Rogne(t).empty(); }

std::optional<Monnaie> LitMontantSaisi(std::string_view t) {
  const std::optional<Monnaie> v = LitNombreTape(t);
  if (!v || *v >= MontantSaisiMax || *v <= -MontantSaisiMax) return std::nullopt;
  return v;
}

std::optional<std::int16_t> LitTauxTVA(std::string_view t) {
  t = Rogne(t);
  if (!t.empty() && t.back() == '%') t = Rogne(t.substr(0, t.size() - 1));
  const std::optional<Monnaie> v = LitMontantSaisi(t);
  if (!v || *v < Monnaie{} || *v > Monnaie::depuisEntier(100)) return std::nullopt;
  // Ten-thousandths of a percent to hundredths: at most 10000, so it fits.
  return static_cast<std::int16_t>(DiviseArrondiPair(v->dixMilliemes(), 100));
}

std::optional<std::int64_t> LitEntierBorne(std::string_view t, std::int64_t min, std::int64_t max) {
  const std::optional<Monnaie> v = LitNombreTape(t);
  if (!v || v->dixMilliemes() % Monnaie::Echelle != 0) return std::nullopt;
  const std::int64_t n = v->dixMilliemes() / Monnaie::Echelle;
  if (n < min || n > max) return std::nullopt;
  return n;
}

std::string TexteMontantSaisi(Monnaie v, char separateur) { return FormatNombreGrille(v, separateur); }

}  // namespace qjk
