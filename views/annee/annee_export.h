// The year view in `zelto export`: the year shown and the labels, as the window shows them.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/export_command.h"

namespace annee {

// {"year": Y, "labels": {...}}: the year shown is --shown-year, else today's year; the
// clock's year is today's year.
nlohmann::ordered_json exporter(const shell::ExportContext& ctx);

}  // namespace annee
