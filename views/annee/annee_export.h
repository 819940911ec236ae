// The year view in `zelto export`: the year shown and the labels, as the window shows them.
#pragma once

#include "core/export_context.h"

namespace annee {

// {"year": Y, "labels": {...}}: the year shown is --shown-year, else today's year; the
// clock's year is today's year.
void write(const zelto::ExportContext& ctx, zelto::JsonOut& out);

}  // namespace annee
