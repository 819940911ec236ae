#include "views/plan/plan_export.h"

#include "views/plan/life_plan.h"

namespace plan {

nlohmann::ordered_json exporter(const zelto::ExportContext& ctx) {
  const LifePlan p = compute(ctx.personne.record, ctx.today, ctx.first_year);
  nlohmann::ordered_json vue;
  vue["first_year"] = p.first_year;
  vue["label_shift_twips"] = p.label_shift_twips();
  vue["labels"] = zelto::labels_json(captions(p));
  return vue;
}

}  // namespace plan
