// Loan payment and repayment table.
#include "core/tools/pret.h"

#include <charconv>
#include <cmath>

#include "core/workspace/imprimante_texte.h"

namespace qjk {
namespace {

constexpr std::string_view FinLigne = "\r\n";

// Rounded to cents, a half going up: the table's rounding when it shows months.
double ArrondiMois(double v) { return std::floor(100 * (v + 0.005)) / 100; }

// A sum of whole cents in its shortest decimal form.
std::string TexteSomme(double centimes, const Separateurs& sep) {
  char tampon[400];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, centimes / 100, std::chars_format::fixed);
  std::string t(tampon, r.ptr);
  const std::size_t point = t.find('.');
  if (point != std::string::npos) t.replace(point, 1, sep.decimal);
  return t;
}

std::string DeuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::int64_t NombreMensualites(const SaisiePret& s) {
  const std::int64_t n = LitEntierSaisi(s.mensualites);
  if (n != 0) return n;
  return (LitNombreSaisi(s.annees) * Monnaie::depuisEntier(12)).dixMilliemes() / Monnaie::Echelle;
}

ResultatPret CalculePret(const SaisiePret& s, const Separateurs& sep) {
  ResultatPret res;
  const double montant = LitNombreSaisi(s.montant).versDouble();
  double taux = LitNombreSaisi(s.taux).versDouble();
  if (taux >= 1) taux /= 100;
  const std::int64_t n = NombreMensualites(s);
  if (montant <= 0 || n <= 0 || n > MensualitesMax || taux <= 0) {
    res.refus = MessageValeursPret;
    return res;
  }
  // Annuity with the monthly rate r, paid at the start of each month unless Check1 is ticked.
  // Payment i repays M / (1 + r)^(n - i + 1) of the principal, except the first payment made at
  // the start, which is all principal; these forms never overflow, whatever the rate.
  const double r = taux / 12;
  const int debut = s.finDeMois ? 0 : 1;
  const double mensualite = montant * r / ((1 - std::pow(1 + r, -static_cast<double>(n))) * (1 + r * debut));
  if (!std::isfinite(mensualite)) {
    res.refus = MessageValeursPret;
    return res;
  }
  auto principal = [&](std::int64_t i) {
    return debut == 1 && i == 1 ? mensualite : mensualite * std::pow(1 + r, -static_cast<double>(n - i + 1));
  };
  const std::string texteMensualite = FormatCentimesGroupes(mensualite, sep);
  res.mensualite = texteMensualite;

  std::string t;
  const Monnaie premierMois = LitNombreSaisi(s.premierMois);
  if (premierMois.estNul()) {
    t = "Mois\t\tVersement\tPrincipal\t\tIntérêts";
    t += FinLigne;
    for (std::int64_t i = 1; i <= n; ++i) {
      const double p = principal(i);
      t += std::to_string(i) + "\t\t" + texteMensualite + "\t\t" + FormatCentimesGroupes(p, sep) + "\t\t" +
           FormatCentimesGroupes(mensualite - p, sep);
      t += FinLigne;
    }
    res.tableau = std::move(t);
    return res;
  }

  const std::int64_t m0 = premierMois.dixMilliemes() / Monnaie::Echelle;
  if (m0 < 1 || m0 > 12) {
    res.refus = MessageMoisPret;
    return res;
  }
  const std::int64_t a0 = LitEntierSaisi(s.annee);
  if (a0 < 1900 || a0 > 2050) {
    res.refus = MessageAnneePret;
    return res;
  }
  int mois = static_cast<int>(m0);
  int annee = static_cast<int>(a0);
  // Whole cents, so that the sum shows no binary leftovers.
  double sommeCentimes = 0;
  auto ligneSomme = [&] {
    t += "\tSomme des intérêts de l'année écoulée :" + TexteSomme(sommeCentimes, sep);
    t += FinLigne;
  };
  t = "No\t\tMois\t\tVersement\tPrincipal\t\tIntérêts";
  t += FinLigne;
  for (std::int64_t i = 1; i <= n; ++i) {
    const double p = ArrondiMois(principal(i));
    const double interets = ArrondiMois(mensualite - p);
    t += std::to_string(i) + "\t\t" + DeuxChiffres(mois) + "/" + std::to_string(annee) + "\t\t" + texteMensualite +
         "\t\t" + FormatCentimesGroupes(p, sep) + "\t\t" + FormatCentimesGroupes(interets, sep);
    t += FinLigne;
    sommeCentimes += std::round(interets * 100);
    if (mois == 12) {
      ligneSomme();
      sommeCentimes = 0;
      ++annee;
      mois = 1;
    } else {
      ++mois;
    }
  }
  if (mois != 1) ligneSomme();
  res.tableau = std::move(t);
  return res;
}

std::string ImprimePret(Imprimante& p, const SaisiePret& s, std::string_view tableau) {
  auto ligne = [&p](const std::string& t) {
    p.Texte(t);
    p.FinLigne();
  };
  p.Police("System", 10);
  p.Gras(true);
  p.FinLigne();
  ligne("             EMPRUNTS");
  p.FinLigne();
  p.Gras(false);
  ligne("Somme empruntée          :" + s.montant + " €");
  ligne("Taux d'intérêt annuel    :" + s.taux + " %");
  ligne("Nombre de mensualités    :" + std::to_string(NombreMensualites(s)));
  ligne(std::string("Remb en fin de mois      : ") + (s.finDeMois ? "Oui" : "Non"));
  p.FinLigne();
  ImprimeTexte(p, tableau);
  p.FinLigne();
  return TermineDocument(p);
}

}  // namespace qjk
