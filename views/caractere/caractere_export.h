// The character chart in `zelto export`: {"labels": {...}} from the same mapping as the window.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/export_command.h"

namespace caractere {

nlohmann::ordered_json exporter(const shell::ExportContext& contexte);

}  // namespace caractere
