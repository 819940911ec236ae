// `zelto export`: the analysis windows of one person as JSON on standard output, computed
// through the same checks and the same caption mapping as the windows.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/captions.h"
#include "core/dates.h"
#include "core/person.h"

namespace shell {

// Exit statuses.
inline constexpr int kSortieOk = 0;
inline constexpr int kSortieControle = 2;  // a check failed
inline constexpr int kSortieUsage = 64;    // a wrong command line

// The person options shared by `zelto export` and `zelto print`.
struct OptionsPersonne {
  zelto::PersonInput saisie;
  std::optional<zelto::Date> today;
  std::optional<int> shown_year;
  std::optional<int> first_year;
  std::vector<std::string> vues;  // in the order of kVues; empty: all
};

// What every view's export reads: the person after the checks, and today's date.
struct ExportContext {
  zelto::StoredPerson personne;
  zelto::Date today;
  std::optional<int> shown_year;
  std::optional<int> first_year;
};

struct VueExport {
  const char* nom;
  nlohmann::ordered_json (*exporter)(const ExportContext&);
};

// The views that the export knows, in output order.
const std::vector<VueExport>& vues_export();

// {"LABEL": {"text": ..., "color": ...}, ...}
nlohmann::ordered_json labels_json(const zelto::Captions& captions);

// Parses the arguments after the subcommand. `extra` names options taking a value that the
// caller handles itself (for `zelto print`); they are returned in `autres`.
struct Analyse {
  std::optional<OptionsPersonne> options;
  std::vector<std::pair<std::string, std::string>> autres;
  std::string erreur;  // the usage problem when options is empty
  bool aide = false;   // --help or -h was asked for: nothing else is read
};
Analyse analyser_options(const std::vector<std::string>& args, const std::vector<std::string>& extra = {},
                         bool vues_multiples = false);

// Runs the completeness check and the character chart's field check on the five texts;
// on success fills the context.
std::optional<zelto::CheckFailure> preparer(const OptionsPersonne& o, ExportContext& ctx);

int executer_export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace shell
