// Text encoding of the journal files: Windows-1252 on disk, UTF-8 in memory.
// Every byte maps to one character (the five bytes Windows-1252 leaves undefined map to the
// C1 control of the same number), so any file round-trips. Characters Windows-1252 cannot
// hold, and malformed UTF-8, become "?".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qjk {

std::string Cp1252VersUtf8(std::string_view octets);
// The character of one Windows-1252 byte.
char32_t Cp1252VersCaractere(unsigned char octet);
std::string Utf8VersCp1252(std::string_view utf8);

// Decodes one UTF-8 character at s[i]: returns its code point (0xFFFD when malformed) and
// advances i past it (at least one byte).
char32_t LitCaractereUtf8(std::string_view s, std::size_t& i);
void AjouteUtf8(std::string& sortie, char32_t c);
// Writes c as UTF-8 at out (room for 4 bytes); returns the byte count.
std::size_t EcritUtf8(char* out, char32_t c);
// True when c has a Windows-1252 byte.
bool EstCp1252(char32_t c);
// Number of characters of a UTF-8 text.
std::size_t NombreCaracteres(std::string_view utf8);

}  // namespace qjk
