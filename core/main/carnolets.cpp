// Journal files handled as whole journals.
#include "core/main/carnolets.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/entry/aides.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/modeles.h"

namespace qjk {
namespace fs = std::filesystem;

namespace {

// Only spaces and tabs are trimmed, and only at the two ends, so "  Cab 2 \t" gives "Cab 2". A
// name made only of blanks gives an empty view, which ExamineNomCarnolet reports as Vide.
std::string_view SansEspacesAutour(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(" \t");
  return t.substr(debut, fin - debut + 1);
}

bool SortDuDossier(std::string_view nom) {
  // Any ".." anywhere is refused, so "a..b" is refused as well as "..".
  if (nom == "." || nom.find("..") != std::string_view::npos) return true;
  for (char c : nom)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace

// The file system itself judges the name and the folder's rights: a probe file is created and then
// removed, and the errno of a failed creation is the answer.
int ErreurCreation(const fs::path& base) {
  fs::path essai = base;
  essai += ".bid";
  std::error_code ec;
  if (fs::exists(essai, ec)) return 0;  // already there: the name is usable
  // O_EXCL makes the open fail instead of taking over a file of the probe's name created in
  // between.
  const int fd = ::open(essai.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  // A failed removal is ignored. The leftover .bid file is then found by fs::exists on the next
  // probe, and the name counts as usable.
  fs::remove(essai, ec);
  return 0;
}

std::optional<std::string> RefusEnregistrement(const fs::path& base) {
  const int e = ErreurCreation(base);
  if (e == 0) return std::nullopt;
  // These three errors come from the name itself, so the user is asked for another one. Any other
  // error (rights, missing folder, full disk) is reported with the folder and the system's reason.
  if (e == ENAMETOOLONG || e == EINVAL || e == EILSEQ) return "Nom non valide, redonner un nom";
  return "Impossible d'enregistrer dans le dossier " + base.parent_path().string() + " (" + RaisonFrancaise(e) + ").";
}

// Only the first nine characters are compared, with ASCII A to Z lowered by hand. So "STRUCTURE"
// and "Structure2024" match, while "struct" (too short) does not.
bool EstNomStructure(std::string_view nom) {
  constexpr std::string_view Structure = "structure";
  if (nom.size() < Structure.size()) return false;
  for (std::size_t i = 0; i < Structure.size(); ++i) {
    char c = nom[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != Structure[i]) return false;
  }
  return true;
}

// The checks run in this order: empty, template name, leaving the folder, the disk probe, then
// existence. A name is therefore reported as Structure before any other check. base is filled only
// for Existe and Ok.
ExamenNom ExamineNomCarnolet(const fs::path& dossier, std::string_view saisie) {
  const std::string_view nom = SansEspacesAutour(saisie);
  if (nom.empty()) return {EtatNom::Vide, {}};
  if (EstNomStructure(nom)) return {EtatNom::Structure, {}};
  if (SortDuDossier(nom)) return {EtatNom::Invalide, {}};
  const fs::path base = dossier / std::string(nom);
  if (ErreurCreation(base) != 0) return {EtatNom::Invalide, {}};
  // Whether the journal exists is judged by its ".qjk" file alone.
  if (FichierJournalExiste(base, ".qjk")) return {EtatNom::Existe, base};
  return {EtatNom::Ok, base};
}

// InitialiseCompta clears c before the template loads. The options are applied after the template,
// so they are the final values of these fields. Groupe is the opposite of seulMedecin.
void PrepareNouvelleCompta(Compta& c, const fs::path& base, const OptionsCreation& o) {
  InitialiseCompta(c);
  c.NomCompta = base.string();
  ChargeModele(c, o.professionnel ? Modele::Professionnel : Modele::Personnel);
  c.Groupe = !o.seulMedecin;
  c.TVACreation = c.GereTVA = o.tva;
  c.OptionsRecettes = "0000000000";
  AidesParDefaut(c);
  c.PresentationCourante = 0;
  ChoisitPresentation(c, 0);
}

std::optional<std::string> CreeCompta(Compta& c, const fs::path& base, const OptionsCreation& o) {
  PrepareNouvelleCompta(c, base, o);
  if (auto e = EnregistreCompta(c)) {
    // Setting every flag makes the next save write every file again.
    c.Modifs = Modifications::Toutes();
    return e;
  }
  c.Modifs = {.AidesModifiees = true};
  return std::nullopt;
}

RapportOuverture OuvreCompta(Compta& c, const fs::path& base) {
  RapportOuverture r = ChargeCompta(c, base);
  // The name is set only on success. ChargeCompta has cleared c in either case.
  if (!r.erreur) c.NomCompta = base.string();
  return r;
}

bool MemeCarnolet(const fs::path& a, const fs::path& b) {
  std::error_code ec1, ec2;
  const fs::path fa = CheminFichierJournal(a, ".qjk"), fb = CheminFichierJournal(b, ".qjk");
  // When both ".qjk" files exist, fs::equivalent compares the files themselves, so links and case
  // differences match. If equivalent fails, ec1 is set and the result is false.
  if (fs::exists(fa, ec1) && fs::exists(fb, ec2)) return fs::equivalent(fa, fb, ec1);
  // Otherwise the weakly_canonical paths are compared: the existing part of each path is resolved
  // and "." and ".." are folded.
  return fs::weakly_canonical(a, ec1) == fs::weakly_canonical(b, ec2);
}

// base carries no extension, so its last component is returned as it stands.
std::string NomDuCarnolet(const fs::path& base) { return base.filename().string(); }

}  // namespace qjk
