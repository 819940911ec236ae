// The life plan in `zelto export`: the first year, the label shift and every value label.
#pragma once

#include "core/export_context.h"

namespace plan {

void write(const zelto::ExportContext& ctx, zelto::JsonOut& out);

}  // namespace plan
