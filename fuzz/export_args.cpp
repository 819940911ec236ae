// The command line of `zelto export`, run in-process: the input is the argument vector, its
// arguments separated by NUL bytes (at most 24 of them).
// Asserted: the status is 0, 2 (a check failed) or 64 (usage); on success nothing on
// standard error and a JSON document holding every label of each window asked for; on
// failure nothing on standard output and one clear French line on standard error (a usage
// error adds the line that points to --help).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/export_command.h"
#include "fuzz/command_line.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/view_labels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 12000) return 0;
  const std::vector<std::string> args = fuzz::arguments(data, size);
  // A file of people (and the comparison of its people) is the people_batch target's: here
  // it would read whatever saved people the machine has, and its output is not one person's.
  if (std::find(args.begin(), args.end(), "--people") != args.end()) return 0;

  std::ostringstream out;
  std::ostringstream err;
  const int statut = cli::run_export(args, out, err);
  if (statut == cli::kExitOk) {
    FUZZ_CHECK(err.str().empty());
    if (out.str().starts_with("Usage :")) return 0;
    const auto doc = nlohmann::ordered_json::parse(out.str(), nullptr, false);
    FUZZ_CHECK(!doc.is_discarded());
    fuzz::check_person_export(doc, false);
    return 0;
  }
  fuzz::check_refused(statut, out.str(), err.str());
  return 0;
}
