// ImprimanteEnregistreuse: installs a recording printer for the lifetime of the object, so that
// window tests read what a print command printed; the previous printer comes back after.
#pragma once

#include <memory>

#include "core/workspace/imprimante_texte.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::test {

class ImprimanteEnregistreuse {
 public:
  ImprimanteEnregistreuse() {
    auto p = std::make_unique<ImprimanteTexte>();
    texte_ = p.get();
    precedente_ = ui::InstalleImprimante(std::move(p));
  }
  ~ImprimanteEnregistreuse() { ui::InstalleImprimante(std::move(precedente_)); }
  ImprimanteEnregistreuse(const ImprimanteEnregistreuse&) = delete;
  ImprimanteEnregistreuse& operator=(const ImprimanteEnregistreuse&) = delete;

  ImprimanteTexte* operator->() const { return texte_; }
  ImprimanteTexte& operator*() const { return *texte_; }

 private:
  ImprimanteTexte* texte_;
  std::unique_ptr<Imprimante> precedente_;
};

}  // namespace qjk::test
