// EcrivainJson: JSON written to a stream as it is produced, never held whole in memory (the
// totals of a full group journal are megabytes). The layout is fixed: two spaces of indent per
// level, one member or element per line, ": " after a key, "[]" and "{}" when empty, a line
// feed at the end. Amounts are strings with four decimals and a point ("1150.0000"), whatever
// the locale. Texts are UTF-8: quotes, backslashes and control characters are escaped
// (\b \f \n \r \t, else \u00XX in lower case), and malformed UTF-8 becomes U+FFFD, so that no
// stored text can make the output invalid JSON.
// Usage: open a container, give keys (in an object) and values, close it; the calls must nest
// as the JSON does. Termine() writes the final line feed and flushes; without it the last
// block (up to 64 KiB) is never written.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/encodage.h"
#include "core/workspace/monnaie.h"

namespace qjk::cli {

class EcrivainJson {
 public:
  explicit EcrivainJson(std::ostream& out) : out_(out) { tampon_.reserve(Tampon + 256); }
  EcrivainJson(const EcrivainJson&) = delete;
  EcrivainJson& operator=(const EcrivainJson&) = delete;

  void DebutObjet() { Ouvre('{'); }
  void FinObjet() { Ferme('}'); }
  void DebutTableau() { Ouvre('['); }
  void FinTableau() { Ferme(']'); }
  // The container filled by f, for nested content written in place.
  template <class F>
  void Objet(F f) {
    DebutObjet();
    f();
    FinObjet();
  }
  template <class F>
  void Tableau(F f) {
    DebutTableau();
    f();
    FinTableau();
  }

  EcrivainJson& Cle(std::string_view cle) {
    Element();
    Chaine(cle);
    tampon_ += ": ";
    apresCle_ = true;
    return *this;
  }
  // Keys that are numbers ("1" for a month, a column kind).
  EcrivainJson& Cle(int cle) {
    std::array<char, 12> n;
    return Cle(
        std::string_view(n.data(), static_cast<std::size_t>(std::to_chars(n.begin(), n.end(), cle).ptr - n.data())));
  }

  void Valeur(std::string_view texte) {
    Element();
    Chaine(texte);
  }
  void Valeur(const char* texte) { Valeur(std::string_view(texte)); }
  void Valeur(const std::string& texte) { Valeur(std::string_view(texte)); }
  void Valeur(Monnaie m) {
    Element();
    tampon_ += '"';
    tampon_ += FormatQuatreDecimales(m);
    tampon_ += '"';
  }
  void Valeur(std::int64_t n) {
    Element();
    std::array<char, 24> c;
    tampon_.append(c.data(), static_cast<std::size_t>(std::to_chars(c.begin(), c.end(), n).ptr - c.data()));
  }
  void Valeur(std::int32_t n) { Valeur(static_cast<std::int64_t>(n)); }
  void Valeur(std::int16_t n) { Valeur(static_cast<std::int64_t>(n)); }
  // bool is left out on purpose: stored flags are printed as their stored numbers.
  void Valeur(bool) = delete;
  // A JSON true or false, for what is not a stored flag.
  void Booleen(bool b) {
    Element();
    tampon_ += b ? "true" : "false";
  }
  // null, for a value that is absent (a message box that was not shown).
  void Nul() {
    Element();
    tampon_ += "null";
  }

  template <class T>
  void Membre(std::string_view cle, const T& valeur) {
    Cle(cle);
    Valeur(valeur);
  }

  // The last line feed, everything handed to the stream, and the stream flushed.
  void Termine() {
    tampon_ += '\n';
    Vide();
    out_.flush();
  }

 private:
  static constexpr std::size_t Tampon = 1 << 16;

  void Vide() {
    out_.write(tampon_.data(), static_cast<std::streamsize>(tampon_.size()));
    tampon_.clear();
  }
  // A new line indented for the level (1 for the members of the top container).
  void Retrait(std::size_t niveau) {
    static constexpr std::string_view Espaces = "\n                                ";
    if (2 * niveau < Espaces.size()) {
      tampon_.append(Espaces.substr(0, 1 + 2 * niveau));
    } else {
      tampon_ += '\n';
      tampon_.append(2 * niveau, ' ');
    }
  }
  // Before a value or a key: the comma and the new line of a container's next item (nothing
  // for the value that follows a key, nor for the top value).
  void Element() {
    if (tampon_.size() >= Tampon) Vide();
    if (apresCle_) {
      apresCle_ = false;
      return;
    }
    if (remplis_.empty()) return;
    if (remplis_.back()) tampon_ += ',';
    remplis_.back() = true;
    Retrait(remplis_.size());
  }
  void Ouvre(char c) {
    Element();
    tampon_ += c;
    remplis_.push_back(false);
  }
  void Ferme(char c) {
    if (remplis_.empty()) return;
    const bool rempli = remplis_.back();
    remplis_.pop_back();
    if (rempli) Retrait(remplis_.size());
    tampon_ += c;
  }
  void Chaine(std::string_view s) {
    static constexpr char Hex[] = "0123456789abcdef";
    tampon_ += '"';
    for (std::size_t i = 0; i < s.size();) {
      const auto o = static_cast<unsigned char>(s[i]);
      if (o >= 0x80) {
        const std::size_t debut = i;
        if (LitCaractereUtf8(s, i) == 0xFFFD) {
          tampon_ += "\xEF\xBF\xBD";
        } else {
          tampon_.append(s.substr(debut, i - debut));
        }
        continue;
      }
      ++i;
      switch (o) {
        case '"': tampon_ += "\\\""; break;
        case '\\': tampon_ += "\\\\"; break;
        case '\b': tampon_ += "\\b"; break;
        case '\f': tampon_ += "\\f"; break;
        case '\n': tampon_ += "\\n"; break;
        case '\r': tampon_ += "\\r"; break;
        case '\t': tampon_ += "\\t"; break;
        default:
          if (o < 0x20) {
            tampon_ += "\\u00";
            tampon_ += Hex[o >> 4];
            tampon_ += Hex[o & 0xF];
          } else {
            tampon_ += static_cast<char>(o);
          }
      }
    }
    tampon_ += '"';
  }

  std::ostream& out_;
  std::string tampon_;
  std::vector<unsigned char> remplis_;  // per open container: whether an item was written
  bool apresCle_ = false;
};

}  // namespace qjk::cli
