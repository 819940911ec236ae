// The life plan in `zelto export`: the first year, the label shift and every value label.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/export_command.h"

namespace plan {

nlohmann::ordered_json exporter(const shell::ExportContext& ctx);

}  // namespace plan
