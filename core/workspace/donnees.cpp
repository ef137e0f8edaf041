// Reader and writer of the data file.
#include "core/workspace/donnees.h"

#include "core/workspace/compta.h"
#include "core/workspace/encodage.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {
namespace {

constexpr int FraisImportesFichier = 49;    // entries 1..49
constexpr int Enregistrements2035 = 150;    // records 0..149
constexpr int ReservesFichier = 150;        // records 0..149
constexpr int RegularisationsFichier = 100; // entries 0..99
constexpr int NotesFichier = 14;            // notes 0..13

// A text kept "as is": only the encoding changes, so unknown content survives a save.
std::string LitTexteBrut(std::string_view ligne) { return Cp1252VersUtf8(ligne); }
std::string EcritTexteBrut(std::string_view texte) {
  std::string s = Utf8VersCp1252(texte);
  for (char& o : s)
    if (o == '\n') o = ' ';
  return s;
}

// Notes keep their line breaks in the file as "#" (CR) and "|" (LF).
std::string LitNote(std::string_view ligne) {
  std::string s;
  s.reserve(ligne.size());
  for (char o : ligne) {
    if (o == '\xA3') o = ',';
    else if (o == '#') o = '\r';
    else if (o == '|') o = '\n';
    s += o;
  }
  return Cp1252VersUtf8(s);
}
std::string EcritNote(std::string_view note) {
  std::string s = Utf8VersCp1252(note);
  for (char& o : s) {
    if (o == ',') o = '\xA3';
    else if (o == '\r') o = '#';
    else if (o == '\n') o = '|';
    else if (static_cast<unsigned char>(o) < 0x20) o = ' ';
  }
  return s;
}

using Lecteur = LecteurLignes;

// A column total: number, text, amount.
bool LitTotal(Lecteur& f, TotalColonne& t) {
  std::string_view l;
  if (!f.suivante(l)) return false;
  t.Numero = LitEntier16(l);
  if (!f.suivante(l)) return false;
  t.Texte = LitTexteFichier(l);
  if (!f.suivante(l)) return false;
  t.Montant = LitMontant(l);
  return true;
}

void Lit(Compta& c, Lecteur& f) {
  std::string_view l;
  if (!f.suivante(l)) return;
  c.Version2035 = LitEntier16(l);
  for (int i = 0; i < 4; ++i)
    if (!f.suivante(l)) return;
  for (int k = 1; k <= FraisImportesFichier; ++k) {
    if (!LitTotal(f, c.FraisImportes[k])) return;
    if (!f.suivante(l)) return;  // always "0"
  }
  for (int i = 0; i < Enregistrements2035; ++i)
    if (!f.suivante(l)) return;  // the "A" lines
  for (int r = 0; r < Enregistrements2035; ++r) {
    Ligne2035& d = c.Declaration2035[r];
    if (!f.suivante(l)) return;
    d.Titre = LitTexteFichier(l);
    if (!f.suivante(l)) return;
    d.MontantDetail = LitMontant(l);
    if (!f.suivante(l)) return;
    d.Intitule = LitTexteFichier(l);
    if (!f.suivante(l)) return;
    d.MontantLigne = LitMontant(l);
  }
  for (int r = 0; r < ReservesFichier; ++r) {
    ReserveDonnee& d = c.ReserveDonnees[r];
    if (!f.suivante(l)) return;
    d.Nombre1 = LitEntier16(l);
    if (!f.suivante(l)) return;
    d.Texte1 = LitTexteBrut(l);
    if (!f.suivante(l)) return;
    d.Texte40 = LitTexteFichier(l);
    if (!f.suivante(l)) return;
    d.Montant = LitMontant(l);
    if (!f.suivante(l)) return;
    d.Texte2 = LitTexteBrut(l);
    if (!f.suivante(l)) return;
    d.Nombre2 = LitEntier16(l);
    if (!f.suivante(l)) return;
    d.Nombre3 = LitEntier16(l);
  }
  for (int k = 0; k < RegularisationsFichier; ++k)
    if (!LitTotal(f, c.Regularisations[k])) return;
  for (int n = 0; n < NotesFichier; ++n) {
    if (!f.suivante(l)) return;
    c.NotesMois[n] = LitNote(l);
    for (int i = 0; i < 2; ++i)
      if (!f.suivante(l)) return;
  }
}

}  // namespace

RapportDonnees LitContenuDonnees(Compta& c, std::string_view octets) {
  Lecteur f(octets);
  Lit(c, f);
  return RapportDonnees{.tronque = f.coupe()};
}

RapportDonnees ChargeDonnees(Compta& c, const std::filesystem::path& base) {
  auto lit = [&c](std::string_view o) { return LitContenuDonnees(c, o); };
  return ChargeFichierJournal<RapportDonnees>(base, ".qjd", lit);
}

namespace {

void EcritTotal(std::string& s, const TotalColonne& t) {
  AjouteLigne(s, FormatEntierFichier(t.Numero));
  AjouteLigne(s, EcritTexteFichier(t.Texte));
  AjouteLigne(s, FormatDecimalFichier(t.Montant));
}

}  // namespace

std::string ContenuDonnees(const Compta& c) {
  std::string s;
  s.reserve(32768);
  AjouteLigne(s, FormatEntierFichier(c.Version2035));
  for (int i = 0; i < 4; ++i) AjouteLigne(s, "");
  for (int k = 1; k <= FraisImportesFichier; ++k) {
    EcritTotal(s, c.FraisImportes[k]);
    AjouteLigne(s, "0");
  }
  for (int i = 0; i < Enregistrements2035; ++i) AjouteLigne(s, "A");
  for (int r = 0; r < Enregistrements2035; ++r) {
    const Ligne2035& d = c.Declaration2035[r];
    AjouteLigne(s, EcritTexteFichier(d.Titre));
    AjouteLigne(s, FormatDecimalFichier(d.MontantDetail));
    AjouteLigne(s, EcritTexteFichier(d.Intitule));
    AjouteLigne(s, FormatDecimalFichier(d.MontantLigne));
  }
  for (int r = 0; r < ReservesFichier; ++r) {
    const ReserveDonnee& d = c.ReserveDonnees[r];
    AjouteLigne(s, FormatEntierFichier(d.Nombre1));
    AjouteLigne(s, EcritTexteBrut(d.Texte1));
    AjouteLigne(s, EcritTexteFichier(d.Texte40.texte()));
    AjouteLigne(s, FormatDecimalFichier(d.Montant));
    AjouteLigne(s, EcritTexteBrut(d.Texte2));
    AjouteLigne(s, FormatEntierFichier(d.Nombre2));
    AjouteLigne(s, FormatEntierFichier(d.Nombre3));
  }
  for (int k = 0; k < RegularisationsFichier; ++k) EcritTotal(s, c.Regularisations[k]);
  for (int n = 0; n < NotesFichier; ++n) {
    AjouteLigne(s, EcritNote(c.NotesMois[n]));
    AjouteLigne(s, "");
    AjouteLigne(s, "");
  }
  return s;
}

std::optional<std::string> EcritDonnees(Compta& c, const std::filesystem::path& base) {
  auto erreur = EcritFichierJournal(base, ".qjd", ".zjd", ContenuDonnees(c));
  if (!erreur) c.DonneesModifiees = 0;
  return erreur;
}

}  // namespace qjk
