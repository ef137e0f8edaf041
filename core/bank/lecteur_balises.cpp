// The tag reader: tags and their values first, then what each tag means.
#include "core/bank/lecteur_balises.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/bank/montant_banque.h"
#include "core/bank/texte_banque.h"
#include "core/workspace/encodage.h"

namespace qjk {
namespace {

// One opening or closing tag ("STMTTRN", "/STMTTRN") with the value that follows it.
struct Balise {
  std::string_view nom;
  std::string valeur;  // trimmed, entities decoded, CDATA taken as it stands
  int ligne = 0;
  std::string_view brut;  // the tag and its value as written, for diagnostics
};

// Appends t with its XML entities decoded; an unknown or malformed entity stays as written.
void AjouteDecode(std::string& sortie, std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t et = t.find('&', i);
    sortie.append(t.substr(i, et - i));
    if (et == std::string_view::npos) return;
    const std::size_t fin = t.find(';', et);
    const std::string_view nom = fin == std::string_view::npos || fin - et > 10 ? std::string_view{}
                                                                                : t.substr(et + 1, fin - et - 1);
    char32_t c = 0;
    if (nom == "amp") c = '&';
    else if (nom == "lt") c = '<';
    else if (nom == "gt") c = '>';
    else if (nom == "quot") c = '"';
    else if (nom == "apos") c = '\'';
    else if (nom.size() > 1 && nom[0] == '#') {
      const bool hexa = nom[1] == 'x' || nom[1] == 'X';
      char32_t v = 0;
      bool ok = nom.size() > (hexa ? 2u : 1u);
      for (char d : nom.substr(hexa ? 2 : 1)) {
        int chiffre = d >= '0' && d <= '9' ? d - '0'
                      : hexa && d >= 'a' && d <= 'f' ? d - 'a' + 10
                      : hexa && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                     : -1;
        if (chiffre < 0) ok = false;
        else v = v * (hexa ? 16 : 10) + static_cast<char32_t>(chiffre);
      }
      if (ok && v >= 0x20 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) c = v;
    }
    if (c == 0) {
      sortie += '&';
      i = et + 1;
    } else {
      AjouteUtf8(sortie, c);
      i = fin + 1;
    }
  }
}

class LecteurBalises {
 public:
  explicit LecteurBalises(std::string_view t) : t_(t) {}

  bool suivante(Balise& b) {
    for (;;) {
      const std::size_t p = t_.find('<', i_);
      if (p == std::string_view::npos) return false;
      Avance(p);
      const std::string_view reste = t_.substr(p);
      if (reste.starts_with("<!--")) {
        Saute(p, "-->");
      } else if (reste.starts_with("<![CDATA[")) {
        Saute(p, "]]>");
      } else if (reste.size() > 1 && (reste[1] == '?' || reste[1] == '!')) {
        Saute(p, ">");  // prolog, processing instruction, declaration
      } else {
        LitBalise(p, b);
        return true;
      }
    }
  }

 private:
  // Counts the line breaks (CR LF, LF or CR) before position p.
  void Avance(std::size_t p) {
    for (; compte_ < p; ++compte_) {
      if (t_[compte_] == '\n' || (t_[compte_] == '\r' && (compte_ + 1 >= t_.size() || t_[compte_ + 1] != '\n')))
        ++ligne_;
    }
  }

  void Saute(std::size_t p, std::string_view fin) {
    const std::size_t f = t_.find(fin, p + 1);
    i_ = f == std::string_view::npos ? t_.size() : f + fin.size();
  }

  void LitBalise(std::size_t p, Balise& b) {
    b.ligne = ligne_;
    std::size_t j = p + 1;
    while (j < t_.size() && std::string_view(" \t\r\n<>").find(t_[j]) == std::string_view::npos &&
           !(t_[j] == '/' && j > p + 1))
      ++j;
    b.nom = t_.substr(p + 1, j - p - 1);
    // Attributes are skipped; a tag left open at the end of its line ends there.
    while (j < t_.size() && t_[j] != '>' && t_[j] != '<' && t_[j] != '\r' && t_[j] != '\n') ++j;
    if (j < t_.size() && t_[j] == '>') ++j;

    // The value runs to the next tag or the end of the line; CDATA sections are part of it.
    b.valeur.clear();
    std::size_t k = j;
    while (k < t_.size() && t_[k] != '\r' && t_[k] != '\n') {
      if (t_[k] == '<') {
        if (!t_.substr(k).starts_with("<![CDATA[")) break;
        const std::size_t debut = k + 9;
        const std::size_t fin = std::min(t_.find("]]>", debut), t_.size());
        const std::string_view contenu = t_.substr(debut, fin - debut);
        b.valeur += contenu;
        k = fin == t_.size() ? fin : fin + 3;
        continue;
      }
      const std::size_t fin = std::min(t_.find_first_of("<\r\n", k), t_.size());
      AjouteDecode(b.valeur, t_.substr(k, fin - k));
      k = fin;
    }
    b.valeur = SansControles(Elague(b.valeur));
    b.brut = t_.substr(p, k - p);
    i_ = k;
  }

  std::string_view t_;
  std::size_t i_ = 0;
  std::size_t compte_ = 0;  // line breaks are counted up to here
  int ligne_ = 1;
};

// "20071105..." -> 5/11/2007; nullopt when a field is not digits or the day or month is out of range.
std::optional<LigneBanque> LitDateBalise(std::string_view v, LigneBanque l) {
  const auto annee = LitChampEntier(SousTexte(v, 0, 4));
  const auto mois = LitChampEntier(SousTexte(v, 4, 2));
  const auto jour = LitChampEntier(SousTexte(v, 6, 2));
  if (!annee || !mois || !jour || *mois < 1 || *mois > 12 || *jour < 1 || *jour > 31) return std::nullopt;
  l.Annee = static_cast<std::int16_t>(*annee);
  l.Mois = static_cast<std::int16_t>(*mois);
  l.Jour = static_cast<std::int16_t>(*jour);
  return l;
}

}  // namespace

ReleveBanque LitBalises(std::string_view texte) {
  ReleveBanque r;
  r.format = FormatBanque::Balises;
  LecteurBalises lecteur(texte);
  Balise b;
  bool dansTransaction = false;
  LigneBanque courante;
  // The transaction read so far takes its place when it has a date.
  auto termine = [&]() -> bool {
    if (dansTransaction && !courante.estVide()) {
      if (r.lignes.size() >= MaxLignesBanque) {
        EchecLecture(r, b.ligne, b.brut, "plus de " + std::to_string(MaxLignesBanque) + " opérations");
        return false;
      }
      r.lignes.push_back(std::move(courante));
    }
    courante = LigneBanque{};
    dansTransaction = false;
    return true;
  };

  while (lecteur.suivante(b)) {
    const std::string_view n = b.nom;
    if (dansTransaction) {
      if (n == "/STMTTRN" || n == "STMTTRN") {
        if (!termine()) return r;
        dansTransaction = n == "STMTTRN";  // an aggregate left open ends where the next begins
      } else if (n == "DTPOSTED" || n == "DTUSER") {
        auto l = LitDateBalise(b.valeur, std::move(courante));
        if (!l) {
          EchecLecture(r, b.ligne, b.brut, "date illisible");
          return r;
        }
        courante = std::move(*l);
      } else if (n == "NAME" || n == "MEMO") {
        courante.Libelle += ' ';
        courante.Libelle += b.valeur;
      } else if (n == "TRNAMT") {
        const Monnaie m = MontantBanque(b.valeur);
        if (m >= Monnaie{}) {
          courante.Couleur = CouleurCredit;
          courante.Montant = b.valeur;
        } else {
          courante.Couleur = CouleurDebit;
          courante.Montant = FormeS(-m);
        }
      }
    } else if (n == "STMTTRN") {
      dansTransaction = true;
    } else if (n == "DTSERVER") {
      const std::string_view v = b.valeur;
      r.entete.Date = std::string(SousTexte(v, 6, 2)) + "/" + std::string(SousTexte(v, 4, 2)) + "/" +
                      std::string(SousTexte(v, 0, 4));
    } else if (n == "BANKID") {
      r.entete.Banque = b.valeur;
    } else if (n == "BRANCHID") {
      r.entete.Agence = b.valeur;
    } else if (n == "ACCTID") {
      r.entete.Compte = b.valeur;
    } else if (n == "LEDGER" || n == "BALAMT") {
      r.entete.Solde = b.valeur;
    }
  }
  termine();
  return r;
}

}  // namespace qjk
