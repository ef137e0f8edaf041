// TexteFixe<N>: a text of exactly N characters (40 for wordings, 20 for payment modes), held as
// UTF-8 in a fixed buffer so that copying a line never allocates. On assignment the text is
// cut or padded with spaces to N characters; characters the journal files cannot hold become
// "?" and control characters (line breaks included) become spaces, so that what is shown is
// what will be saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qjk {

// Writes t adjusted to n characters into out (capacity 3 * n bytes); returns the byte count.
std::size_t AjusteTexteFixe(std::string_view t, std::size_t n, char* out);
// t without its trailing spaces.
std::string_view SansEspacesFin(std::string_view t);

template <std::size_t N>
class TexteFixe {
 public:
  static constexpr std::size_t Largeur = N;
  TexteFixe() { *this = std::string_view{}; }
  TexteFixe(std::string_view t) { *this = t; }  // NOLINT: assigning a text is the natural use
  TexteFixe& operator=(std::string_view t) {
    taille_ = static_cast<std::uint8_t>(AjusteTexteFixe(t, N, octets_.data()));
    return *this;
  }
  // Fills the text through f(out), which writes it already cut and padded to N characters (at
  // most 3 * N bytes) and returns its byte count: the file readers decode straight into it.
  template <class F>
  void remplit(F f) {
    taille_ = static_cast<std::uint8_t>(f(octets_.data()));
  }
  // The N characters, padding included.
  std::string_view texte() const { return {octets_.data(), taille_}; }
  std::string_view sansEspacesFin() const { return SansEspacesFin(texte()); }
  bool operator==(const TexteFixe& o) const { return texte() == o.texte(); }

 private:
  static_assert(3 * N < 256);
  std::array<char, 3 * N> octets_{};
  std::uint8_t taille_ = 0;
};

}  // namespace qjk
