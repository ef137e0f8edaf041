// Test helpers.
#include "tests/support/fixtures.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace qjk::test {

std::filesystem::path Fixture(std::string_view nom) { return std::filesystem::path(QJK_FIXTURES) / nom; }

DossierTemporaire::DossierTemporaire() {
  std::string modele = (std::filesystem::temp_directory_path() / "qjk-test-XXXXXX").string();
  // mkdtemp replaces the six X in modele's own buffer and creates that folder, so the path is read
  // back from the buffer.
  chemin_ = ::mkdtemp(modele.data());
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(chemin_, ec);
}

std::string LitTout(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void EcritTout(const std::filesystem::path& p, std::string_view octets) {
  // Binary mode writes the bytes unchanged, CRLF included.
  std::ofstream f(p, std::ios::binary);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

}  // namespace qjk::test
