/*
 * Writes the life trace as one JSON object holding its window labels and its report text.
 */
#include "views/trace/trace_export.h"

#include "views/trace/life_trace.h"

namespace trace {

void write(const zelto::ExportContext& ctx, zelto::JsonOut& out) {
  // Computed once, so the labels and the report come from the same trace.
  const LifeTrace t = compute(ctx.personne.record, ctx.today);
  out.begin_object();
  zelto::write_labels(captions(t), out.key("labels"));
  out.member("report", rapport(t));
  out.end_object();
}

}  // namespace trace
