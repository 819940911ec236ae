#include "views/trace/trace_export.h"

#include "views/trace/life_trace.h"

namespace trace {

nlohmann::ordered_json exporter(const zelto::ExportContext& ctx) {
  const LifeTrace t = compute(ctx.personne.record, ctx.today);
  nlohmann::ordered_json vue;
  vue["labels"] = zelto::labels_json(captions(t));
  vue["report"] = rapport(t);
  return vue;
}

}  // namespace trace
