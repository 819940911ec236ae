/*
 * Writes the life plan as one JSON object: the computed first year, the label shift in twips and
 * every caption under "labels".
 */
#include "views/plan/plan_export.h"

#include "views/plan/life_plan.h"

namespace plan {

void write(const zelto::ExportContext& ctx, zelto::JsonOut& out) {
  const LifePlan p = compute(ctx.personne.record, ctx.today, ctx.first_year);
  out.begin_object();
  out.member("first_year", p.first_year);
  out.member("label_shift_twips", p.label_shift_twips());
  zelto::write_labels(captions(p), out.key("labels"));
  out.end_object();
}

}  // namespace plan
