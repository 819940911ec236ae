// What a view's export reads: the person after the checks, today's date, and the years
// the command line chose for the year view and the life plan.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "core/captions.h"
#include "core/dates.h"
#include "core/person.h"

namespace zelto {

struct ExportContext {
  StoredPerson personne;
  Date today;
  std::optional<int> shown_year;
  std::optional<int> first_year;
};

// One view in `zelto export`: its member of the JSON document.
using Exporter = nlohmann::ordered_json (*)(const ExportContext&);

// {"LABEL": {"text": ..., "color": ...}, ...} in the order of the window's list.
nlohmann::ordered_json labels_json(const Captions& captions);

}  // namespace zelto
