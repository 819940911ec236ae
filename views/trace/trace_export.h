// The life trace in `zelto export`: its labels and its report, from the same mapping as
// the window.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/export_command.h"

namespace trace {

// {"labels": {...}, "report": "Age\tApo..."}; today's date marks the current period.
nlohmann::ordered_json exporter(const shell::ExportContext& ctx);

}  // namespace trace
