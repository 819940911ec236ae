// The character chart in `zelto export`: {"labels": {...}} from the same mapping as the window.
#pragma once

#include "core/export_context.h"

namespace caractere {

void write(const zelto::ExportContext& ctx, zelto::JsonOut& out);

}  // namespace caractere
