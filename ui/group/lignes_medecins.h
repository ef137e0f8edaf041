// The ten rows of an associate label and a box that the group windows share, and the texts they
// move between core and the boxes.
#pragma once

#include <QLineEdit>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "core/workspace/limites.h"
#include "ui/main/controles.h"

class QGridLayout;
class QWidget;

namespace qjk::ui {

using BoitesMedecins = std::array<QLineEdit*, NombreMedecins>;

// Adds to grille, from row premiere on, a label and a box named nom + "(i)" for i = 0..9; the
// label of row i is libelles[i].
BoitesMedecins AjouteLignesMedecins(QWidget* parent, QGridLayout* grille, int premiere, const QString& nom,
                                    const std::array<QString, NombreMedecins>& libelles);

template <std::size_t N>
void MetsTextes(const std::array<QLineEdit*, N>& boites, const std::array<std::string, N>& textes) {
  for (std::size_t i = 0; i < N; ++i) boites[i]->setText(QString::fromStdString(textes[i]));
}
template <std::size_t N>
std::array<std::string, N> Textes(const std::array<QLineEdit*, N>& boites) {
  std::array<std::string, N> t;
  for (std::size_t i = 0; i < N; ++i) t[i] = boites[i]->text().toStdString();
  return t;
}

// A box refused: the message, then the focus on the box with its text selected.
void RefuseBoite(QWidget* parent, QLineEdit* boite, const QString& message);

}  // namespace qjk::ui
