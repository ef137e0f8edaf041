// Imprimante: the printer every printed document goes through. Text is placed by character
// column in a fixed-pitch font, one line after another; a document is one print job whose pages
// are separated by NouvellePage. The Qt implementation paints on a printer or a PDF file, the
// text one records the pages (tests, qjk-cli).
// A printer that cannot start prints nothing: every call is then ignored and FinDocument
// returns false with the reason in Erreur(), so the caller reports it instead of a success.
#pragma once

#include <string>
#include <string_view>

namespace qjk {

enum class OrientationPage { Portrait, Paysage };

class Imprimante {
 public:
  static constexpr int ColonneMax = 1000;

  virtual ~Imprimante() = default;

  // Font of what follows. "Courier New" and "System" are fixed-pitch on paper; the size is in
  // points.
  virtual void Police(std::string_view nom, double taille) = 0;
  virtual void Gras(bool gras) = 0;
  // Orientation of the pages to come (set it before the first text of a document).
  virtual void Orientation(OrientationPage o) = 0;

  // Moves to character column n of the line (1 is the left margin; below 1 counts as 1, beyond
  // ColonneMax as ColonneMax). When the line already goes past n, the text continues at column
  // n of the next line.
  virtual void Colonne(int n) = 0;
  // Writes t where the line stands and stays on the line. A tab goes to the next multiple of 8
  // columns; other control characters print as spaces.
  virtual void Texte(std::string_view t) = 0;
  // Ends the line (an empty line when nothing was written on it).
  virtual void FinLigne() = 0;
  virtual void NouvellePage() = 0;
  // Ends the document and sends it. False when the printer could not start or failed.
  virtual bool FinDocument() = 0;
  // Why the last document failed, in French; empty after a success.
  virtual std::string Erreur() const = 0;
};

// Ends the document on p: empty when it printed, else why it did not.
inline std::string TermineDocument(Imprimante& p) {
  if (p.FinDocument()) return {};
  std::string e = p.Erreur();
  return e.empty() ? "L'impression n'a pas pu se faire." : e;
}

}  // namespace qjk
