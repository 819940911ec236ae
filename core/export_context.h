// What a view's export reads: the person after the checks, today's date, and the years
// the command line chose for the year view and the life plan.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "core/captions.h"
#include "core/dates.h"
#include "core/json_out.h"
#include "core/person.h"

namespace zelto {

struct ExportContext {
  StoredPerson personne;
  Date today;
  std::optional<int> shown_year;
  std::optional<int> first_year;
};

// One view in `zelto export`: its member of the JSON document, written straight out.
using ExportWriter = void (*)(const ExportContext&, JsonOut&);

// {"first_name": ..., "surname": ..., "day": ..., "month": ..., "year": ...}: the person as
// every export writes it, one person or several side by side.
void write_person(const PersonRecord& person, JsonOut& out);

// {"LABEL": {"text": ..., "color": ...}, ...} in the order of the window's list.
void write_labels(const Captions& captions, JsonOut& out);

// The member a writer writes, as a document (tests and checks).
nlohmann::ordered_json written_json(ExportWriter writer, const ExportContext& ctx);

}  // namespace zelto
