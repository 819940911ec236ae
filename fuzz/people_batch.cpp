// The batch reader of `zelto export --people -`: any bytes as the saved-people file on
// standard input, with today's date fixed.
// Asserted: the status is 0 or 2, the output the same when the file is read in small parts, each output line
// is one JSON object that names the line it came from, in file order, and holds either an error in French or
// every label of every window; nothing goes to standard error for a file that could be read.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/batch_export.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/view_labels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4000) return 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream err;
  cli::PeopleOption people;
  people.asked = true;
  people.file = "-";
  cli::PersonOptions options;
  options.today = zelto::Date{2026, 12, 13};
  const int statut = cli::export_people(people, options, in, out, err);
  FUZZ_CHECK(statut == cli::kExitOk || statut == cli::kExitCheck);
  FUZZ_CHECK(err.str().empty());
  // Read again in parts of a few bytes, so that part ends fall inside lines, CR LF pairs and
  // UTF-8 characters: the same output.
  const std::size_t part = size > 0 ? 1 + data[0] % 48 : 1;
  std::istringstream encore(in.str());
  std::ostringstream par_parties, err_parties;
  FUZZ_CHECK(cli::export_people(people, options, encore, par_parties, err_parties, part) == statut);
  FUZZ_CHECK(par_parties.str() == out.str() && err_parties.str().empty());
  std::istringstream lignes(out.str());
  long precedente = 0;
  bool une_erreur = false;
  for (std::string ligne; std::getline(lignes, ligne);) {
    const auto doc = nlohmann::ordered_json::parse(ligne, nullptr, false);
    FUZZ_CHECK(!doc.is_discarded() && doc.is_object());
    FUZZ_CHECK(doc.contains("line") && doc.at("line").is_number_integer());
    const long numero = doc.at("line").get<long>();
    FUZZ_CHECK(numero > precedente);
    precedente = numero;
    if (doc.contains("error")) {
      FUZZ_CHECK(doc.at("error").is_string() && fuzz::valid_utf8(doc.at("error").get<std::string>()));
      une_erreur = true;
      continue;
    }
    fuzz::check_person_export(doc, true);
  }
  FUZZ_CHECK(une_erreur == (statut == cli::kExitCheck));
  return 0;
}
