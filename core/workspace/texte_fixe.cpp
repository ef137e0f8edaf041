// Cutting and padding of fixed-width texts.
#include "core/workspace/texte_fixe.h"

#include "core/workspace/encodage.h"

namespace qjk {

std::size_t AjusteTexteFixe(std::string_view t, std::size_t n, char* out) {
  std::string tampon;
  tampon.reserve(3 * n);
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < t.size() && caracteres < n; ++caracteres) {
    char32_t c = LitCaractereUtf8(t, i);
    if (c < 0x20 || c == 0x7F) c = ' ';
    else if (!EstCp1252(c)) c = '?';
    AjouteUtf8(tampon, c);
  }
  tampon.append(n - caracteres, ' ');
  tampon.copy(out, tampon.size());
  return tampon.size();
}

std::string_view SansEspacesFin(std::string_view t) {
  auto fin = t.find_last_not_of(' ');
  return fin == std::string_view::npos ? std::string_view{} : t.substr(0, fin + 1);
}

}  // namespace qjk
