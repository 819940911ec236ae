// `zelto print --people`: the chosen windows of every person of a saved-people file, in
// file order, in one print job. A person that fails a check is skipped and reported.
#pragma once

#include <iosfwd>
#include <optional>

#include "cli/person_options.h"
#include "shell/print_host.h"

namespace shell {

class FMdi;

// Puts the person in the main window's boxes and the chosen years in its windows, then
// runs the chart's check that stores the person, as "Calculer" does; the failed check, if
// any (its message already shown).
std::optional<zelto::CheckFailure> load_person(FMdi& mdi, const zelto::PersonInput& saisie,
                                               const zelto::ExportContext& ctx);

// Prints on the printer already chosen. Returns kExitOk, kExitCheck when a person was
// skipped, kExitPrint when the printing failed, kExitFile when the file cannot be read.
int print_people(FMdi& mdi, const cli::PeopleOption& people, const cli::PersonOptions& options,
                 const PagesToPrint& pages, std::istream& in, std::ostream& err);

}  // namespace shell
