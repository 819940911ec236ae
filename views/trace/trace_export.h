// The life trace in `zelto export`: its labels and its report, from the same mapping as
// the window.
#pragma once

#include "core/export_context.h"

namespace trace {

// {"labels": {...}, "report": "Age\tApo..."}; today's date marks the current period.
void write(const zelto::ExportContext& ctx, zelto::JsonOut& out);

}  // namespace trace
