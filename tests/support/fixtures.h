// Test helpers: fixture paths and throw-away folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qjk::test {

// tests/fixtures/<nom>
std::filesystem::path Fixture(std::string_view nom);

// A fresh empty folder, removed with the object.
class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(std::string_view nom) const { return chemin_ / nom; }

 private:
  std::filesystem::path chemin_;
};

std::string LitTout(const std::filesystem::path& p);
void EcritTout(const std::filesystem::path& p, std::string_view octets);

}  // namespace qjk::test
