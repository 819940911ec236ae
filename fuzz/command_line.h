// What the command-line targets share: the argument vector drawn from the input, and what a
// refused command must leave behind.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/person_options.h"
#include "fuzz/fuzz_check.h"

namespace fuzz {

// The arguments, separated by NUL bytes in the input; at most 24 of them, so that each
// input stays a small piece of work.
inline std::vector<std::string> arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  for (std::size_t debut = 0; debut <= entree.size() && args.size() < 24;) {
    const std::size_t fin = std::min(entree.find('\0', debut), entree.size());
    args.emplace_back(entree.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return args;
}

// A refused command: nothing on standard output and one clear French line on standard
// error (a usage error adds the line that points to --help).
inline void check_refused(int statut, const std::string& out, const std::string& err) {
  FUZZ_CHECK(out.empty());
  FUZZ_CHECK(statut == cli::kExitOutput || statut == cli::kExitCheck || statut == cli::kExitUsage);
  FUZZ_CHECK(clear_message(err, statut == cli::kExitUsage ? 2 : 1));
}

}  // namespace fuzz
