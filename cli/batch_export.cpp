#include "cli/batch_export.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <utility>

#include "cli/export_input.h"
#include "cli/progress_line.h"
#include "people/data_folder.h"
#include "people/people_file.h"

namespace cli {

namespace {

// The file part by part, each part ending at a line end (or at the end of the file), so
// that no line and no UTF-8 character is cut in two: the memory used stays that of one
// part however many people the file holds.
class PartReader {
 public:
  PartReader(std::istream& in, std::size_t part_size) : in_(in), part_(part_size) {}

  // The next part, empty at the end of the file.
  std::string next() {
    while (true) {
      const std::size_t coupe = cut();
      if (coupe != std::string::npos) {
        std::string part = reste_.substr(0, coupe);
        reste_.erase(0, coupe);
        return part;
      }
      if (!fill()) return std::exchange(reste_, {});
    }
  }
  bool failed() const { return in_.bad(); }

 private:
  // After the last LF; or, without one, after the last CR that is not the last byte read
  // (it may be the CR of a CR LF whose LF has not been read yet).
  std::size_t cut() const {
    if (reste_.size() < part_ && !fin_) return std::string::npos;
    const std::size_t lf = reste_.rfind('\n');
    if (lf != std::string::npos) return lf + 1;
    const std::size_t cr = reste_.size() > 1 ? reste_.rfind('\r', reste_.size() - 2) : std::string::npos;
    return cr != std::string::npos ? cr + 1 : std::string::npos;
  }
  bool fill() {
    if (fin_) return false;
    const std::size_t avant = reste_.size();
    reste_.resize(avant + part_);
    in_.read(reste_.data() + avant, static_cast<std::streamsize>(part_));
    reste_.resize(avant + static_cast<std::size_t>(in_.gcount()));
    if (in_.gcount() < static_cast<std::streamsize>(part_)) fin_ = true;
    return true;
  }

  std::istream& in_;
  const std::size_t part_;  // bytes read at a time
  std::string reste_;
  bool fin_ = false;
};

// What the encoding rule needs of the whole file, and its number of lines for the progress.
struct FileSurvey {
  people::EncodingClues clues;
  std::size_t lines = 0;
};

FileSurvey survey(std::istream& in, std::size_t part_size) {
  PartReader parts(in, part_size);
  FileSurvey r;
  bool premiere = true;
  for (std::string part = parts.next(); !part.empty(); part = parts.next()) {
    r.clues.add(part, premiere);
    premiere = false;
    for (std::size_t i = 0; i < part.size(); ++i)
      if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n'))) ++r.lines;
    if (part.back() != '\n' && part.back() != '\r') ++r.lines;
  }
  return r;
}

// The file `--people` names, or the data folder's own; nothing, after its message on `err`,
// when it is not a file.
std::optional<std::filesystem::path> people_file(const PeopleOption& people, std::ostream& err,
                                                 const char* command) {
  const std::filesystem::path chemin =
      people.file ? std::filesystem::path(*people.file) : people::people_path(people::data_folder().path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(chemin, ec)) return chemin;
  err << command << " : le fichier « " << chemin.string() << " » n'existe pas ou n'est pas un fichier\n";
  return std::nullopt;
}

}  // namespace

FileLine read_line(const people::PeopleFile& fichier, const people::PeopleFile::Ligne& ligne,
                   zelto::PersonInput& input) {
  if (!ligne.fiche) {
    const std::string_view texte = std::string_view(fichier.octets).substr(ligne.debut, ligne.longueur);
    return texte.find_first_not_of(" \t\r\n") == std::string_view::npos ? FileLine::Blank : FileLine::Damaged;
  }
  input = people::to_input(fichier.personne(*ligne.fiche));
  for (zelto::Text* t : {&input.prenom, &input.nom, &input.jour, &input.mois, &input.annee})
    *t = composed(std::move(*t));
  return FileLine::Person;
}

std::optional<std::string> read_people_bytes(const PeopleOption& people, std::istream& in, std::ostream& err,
                                             const char* command) {
  std::istream* source = &in;
  std::ifstream fichier;
  if (!(people.file && *people.file == "-")) {
    const auto chemin = people_file(people, err, command);
    if (!chemin) return std::nullopt;
    fichier.open(*chemin, std::ios::binary);
    source = &fichier;
  }
  std::string octets(std::istreambuf_iterator<char>(*source), {});
  if (source->bad() || (source == &fichier && !fichier.is_open())) {
    err << command << " : les personnes ne peuvent pas être lues\n";
    return std::nullopt;
  }
  return octets;
}

int export_people(const PeopleOption& people, const PersonOptions& options, std::istream& in,
                  std::ostream& out, std::ostream& err, std::size_t part_size) {
  // A file is read twice, part by part: once for its encoding, which depends on all of it,
  // once for its people. Standard input is read once, whole.
  std::ifstream fichier;
  std::istringstream entree;
  std::istream* source = &fichier;
  FileSurvey etude;
  if (people.file && *people.file == "-") {
    entree.str(std::string(std::istreambuf_iterator<char>(in), {}));
    if (in.bad()) {
      err << "zelto export : lecture impossible sur l'entrée standard\n";
      return kExitFile;
    }
    etude = survey(entree, part_size);
    entree.clear();
    entree.seekg(0);
    source = &entree;
  } else {
    const auto chemin = people_file(people, err, "zelto export");
    if (!chemin) return kExitFile;
    fichier.open(*chemin, std::ios::binary);
    if (fichier) etude = survey(fichier, part_size);
    fichier.clear();
    fichier.seekg(0);
    if (!fichier || fichier.bad()) {
      err << "zelto export : le fichier « " << chemin->string() << " » ne peut pas être lu\n";
      return kExitFile;
    }
  }

  // Every person is exported for the same day.
  PersonOptions o = options;
  if (!o.today) o.today = local_today();

  bool echec = false;
  std::size_t numero = 0;
  std::string ligne_json;
  ProgressLine progression(err, &err == &std::cerr && ProgressLine::stderr_is_terminal(), etude.lines);
  PartReader parts(*source, part_size);
  people::FilePart partie{.whole = etude.clues};
  for (std::string part = parts.next(); !part.empty(); part = parts.next(), partie.first = false) {
    const people::PeopleFile morceau = people::parse_people(std::move(part), partie);
    for (const people::PeopleFile::Ligne& ligne : morceau.lignes) {
      progression.advance(numero);
      ++numero;
      ligne_json.clear();
      zelto::JsonOut json(ligne_json);
      json.begin_object().member("line", numero);
      const FileLine sorte = read_line(morceau, ligne, o.input);
      if (sorte == FileLine::Blank) continue;
      if (sorte == FileLine::Damaged) {
        json.member("error", kDamagedLine);
        echec = true;
      } else {
        zelto::ExportContext ctx;
        if (const auto refus = prepare(o, ctx)) {
          json.member("error", refus->message);
          echec = true;
        } else {
          write_person(o, ctx, json);
        }
      }
      json.end_object();
      ligne_json += '\n';
      if (!out.write(ligne_json.data(), static_cast<std::streamsize>(ligne_json.size()))) break;
    }
    if (!out) break;
  }
  progression.finish();
  if (parts.failed()) {
    err << "zelto export : la lecture des personnes s'est interrompue\n";
    return kExitFile;
  }
  if (const int statut = output_status(out, err); statut != kExitOk) return statut;
  return echec ? kExitCheck : kExitOk;
}

}  // namespace cli
