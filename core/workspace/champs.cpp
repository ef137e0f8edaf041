// The number and text forms of one field line, read and written.
#include "core/workspace/champs.h"

#include "core/workspace/encodage.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {

// Once a read fails, ok_ stays false and every later call returns false without asking the line
// reader again, so one missing line ends the reading of all the fields after it.
bool LecteurChamps::ligne(std::string_view& l) {
  if (!ok_) return false;
  if (!f_.suivante(l)) ok_ = false;
  return ok_;
}

void LecteurChamps::entier(std::int16_t& v) {
  if (std::string_view l; ligne(l)) v = LitEntier16(l);
}

// The check is made on the decoded 16-bit value: with min 0, max 5 and defaut 1, a line "9" stores
// 1 and adds one to corriges_, while a missing line leaves both v and the count as they were.
void LecteurChamps::entier(std::int16_t& v, int min, int max, std::int16_t defaut) {
  std::string_view l;
  if (!ligne(l)) return;
  const std::int16_t lu = LitEntier16(l);
  if (lu >= min && lu <= max) {
    v = lu;
  } else {
    v = defaut;
    ++corriges_;
  }
}

void LecteurChamps::nombre(std::int32_t& v) {
  if (std::string_view l; ligne(l)) v = LitEntier32(l);
}

void LecteurChamps::montant(Monnaie& v) {
  if (std::string_view l; ligne(l)) v = LitMontant(l);
}

void LecteurChamps::booleen(bool& v, Vrai) {
  // The Vrai argument only matters when writing; on reading, -1, 1 or any other non-zero value
  // gives true.
  if (std::string_view l; ligne(l)) v = LitEntier16(l) != 0;
}

void LecteurChamps::coche(bool& v) {
  // Unlike booleen, only exactly 1 counts, so -1 and 2 both read false.
  if (std::string_view l; ligne(l)) v = LitEntier16(l) == 1;
}

void LecteurChamps::texte(std::string& v) {
  if (std::string_view l; ligne(l)) v = LitTexteFichier(l);
}

void LecteurChamps::texteRogne(std::string& v) {
  if (std::string_view l; ligne(l)) {
    v = LitTexteFichier(l);
    // The string is cut to the length SansEspacesFin reports, dropping the trailing spaces in
    // place rather than building a copy.
    v.resize(SansEspacesFin(v).size());
  }
}

void LecteurChamps::brut(std::string& v) {
  if (std::string_view l; ligne(l)) v = Cp1252VersUtf8(l);
}

void LecteurChamps::note(std::string& v) {
  std::string_view l;
  if (!ligne(l)) return;
  std::string s;
  s.reserve(l.size());
  // The substitutions are done on the Windows-1252 bytes before conversion, because '\xA3' is one
  // byte only there; after conversion it would be two UTF-8 bytes and never match.
  for (char o : l) {
    if (o == '\xA3') o = ',';
    else if (o == '#') o = '\r';
    else if (o == '|') o = '\n';
    s += o;
  }
  v = Cp1252VersUtf8(s);
}

void EcrivainChamps::entier(std::int16_t v) { ligne(FormatEntierFichier(v)); }
void EcrivainChamps::nombre(std::int32_t v) { ligne(std::to_string(v)); }
void EcrivainChamps::montant(Monnaie v) { ligne(FormatDecimalFichier(v)); }
void EcrivainChamps::pourcent(Monnaie v) { ligne(FormatPourcentFichier(v)); }
void EcrivainChamps::texte(std::string_view v) { ligne(EcritTexteFichier(v)); }

void EcrivainChamps::brut(std::string_view v) {
  // Converting first and then replacing line breaks keeps the value on a single file line, so the
  // line count that reading depends on stays the same.
  std::string s = Utf8VersCp1252(v);
  for (char& o : s)
    if (o == '\n') o = ' ';
  ligne(s);
}

void EcrivainChamps::note(std::string_view v) {
  std::string s = Utf8VersCp1252(v);
  for (char& o : s) {
    if (o == ',') o = '\xA3';
    else if (o == '\r') o = '#';
    else if (o == '\n') o = '|';
    else if (static_cast<unsigned char>(o) < 0x20) o = ' ';
  }
  ligne(s);
}

}  // namespace qjk
