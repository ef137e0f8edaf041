// The menu bar of the main window as data: menus in order, each item with its caption,
// objectName and shortcut. An empty objectName is a separator.
#pragma once

#include <QString>
#include <vector>

namespace qjk::ui {

struct ElementMenu {
  const char* nom;       // objectName of the action; "" for a separator
  const char* libelle = "";  // caption
  const char* raccourci = "";
};

struct MenuPrincipal {
  const char* nom;
  const char* libelle;
  std::vector<ElementMenu> elements;
};

const std::vector<MenuPrincipal>& MenusPrincipaux();

}  // namespace qjk::ui
