// Cutting and padding of fixed-width texts.
#include "core/workspace/texte_fixe.h"

#include "core/workspace/encodage.h"

namespace qjk {

std::size_t AjusteTexteFixe(std::string_view t, std::size_t n, char* out) {
  // Written straight into out: a line copied or read never allocates.
  std::size_t o = 0, caracteres = 0;
  for (std::size_t i = 0; i < t.size() && caracteres < n; ++caracteres) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b >= 0x20 && b < 0x7F) {
      out[o++] = static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t c = LitCaractereUtf8(t, i);
    if (c < 0x20 || c == 0x7F) c = ' ';
    else if (!EstCp1252(c)) c = '?';
    o += EcritUtf8(out + o, c);
  }
  for (; caracteres < n; ++caracteres) out[o++] = ' ';
  return o;
}

std::string_view SansEspacesFin(std::string_view t) {
  auto fin = t.find_last_not_of(' ');
  return fin == std::string_view::npos ? std::string_view{} : t.substr(0, fin + 1);
}

}  // namespace qjk
