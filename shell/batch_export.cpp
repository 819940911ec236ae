/*
 * Reads a people file from a path, from standard input when given "-", or from the default file in
 * the program's people folder, then writes one JSON object per line to out. Blank lines are
 * skipped. Damaged lines and refused people get an "error" member and turn the exit code into
 * kExitCheck. A failed write stops the loop, and the final flush reports it as kExitWrite.
 */
#include "shell/batch_export.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>

#include "shell/export_input.h"
#include "shell/people_file.h"
#include "shell/progress_line.h"

namespace shell {

namespace {

// An empty line or one of spaces, tabs and line ends counts as blank.
bool blank(std::string_view ligne) { return ligne.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The file's bytes, or the message saying why there are none.
std::optional<std::string> read_source(const PeopleOption& people, std::istream& in, std::ostream& err) {
  if (people.file && *people.file == "-") {
    std::string octets(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
      err << "zelto export : lecture impossible sur l'entrée standard\n";
      return std::nullopt;
    }
    return octets;
  }
  const std::filesystem::path chemin =
      people.file ? std::filesystem::path(*people.file) : chemin_personnes(people_folder(program_folder()));
  std::error_code ec;
  // The error_code form reports a missing path through the false result instead of an exception.
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    err << "zelto export : le fichier « " << chemin.string() << " » n'existe pas ou n'est pas un fichier\n";
    return std::nullopt;
  }
  std::ifstream f(chemin, std::ios::binary);
  std::string octets(std::istreambuf_iterator<char>(f), {});
  if (!f && !f.eof()) {
    err << "zelto export : le fichier « " << chemin.string() << " » ne peut pas être lu\n";
    return std::nullopt;
  }
  return octets;
}

}  // namespace

int export_people(const PeopleOption& people, const PersonOptions& options, std::istream& in,
                  std::ostream& out, std::ostream& err) {
  std::optional<std::string> octets = read_source(people, in, err);
  if (!octets) return kExitFile;
  const PeopleFile fichier = analyser_personnes(std::move(*octets));

  // Every person is exported for the same day.
  PersonOptions o = options;
  if (!o.today) o.today = local_today();

  bool echec = false;
  std::string ligne_json;
  // Progress is drawn only when err is std::cerr on a terminal, so redirected errors get no
  // progress line.
  ProgressLine progression(err, &err == &std::cerr && ProgressLine::stderr_is_terminal(),
                           fichier.lignes.size());
  for (std::size_t i = 0; i < fichier.lignes.size(); ++i) {
    progression.advance(i);
    const PeopleFile::Ligne& ligne = fichier.lignes[i];
    ligne_json.clear();
    zelto::JsonOut json(ligne_json);
    // Lines are numbered from 1.
    json.begin_object().member("line", i + 1);
    if (!ligne.fiche) {
      // Skipping here leaves the half-started object unwritten, since the buffer is cleared at the
      // next pass.
      if (blank(std::string_view(fichier.octets).substr(ligne.debut, ligne.longueur))) continue;
      json.member("error", kDamagedLine);
      echec = true;
    } else {
      o.input = vers_saisie(fichier.personne(*ligne.fiche));
      // The five text fields go through composed before the checks see them.
      for (zelto::Texte* t : {&o.input.prenom, &o.input.nom, &o.input.jour, &o.input.mois, &o.input.annee})
        *t = composed(std::move(*t));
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
    // A failed write ends the loop; the flush below then reports the failure.
    if (!out.write(ligne_json.data(), static_cast<std::streamsize>(ligne_json.size()))) break;
  }
  progression.finish();
  if (!out.flush()) {
    err << "zelto export : écriture impossible sur la sortie standard\n";
    return kExitWrite;
  }
  return echec ? kExitCheck : kExitOk;
}

}  // namespace shell
