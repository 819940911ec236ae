// `zelto print` run in this process, as the program runs it, with what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "shell/print_command.h"

namespace test_impression {

struct Sortie {
  int statut;
  std::string out;
  std::string err;
};

inline Sortie lancer_print(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int statut = shell::run_print(args, out, err);
  return {statut, out.str(), err.str()};
}

}  // namespace test_impression
