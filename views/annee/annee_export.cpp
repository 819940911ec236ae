#include "views/annee/annee_export.h"

#include "views/annee/year_view.h"

namespace annee {

nlohmann::ordered_json exporter(const zelto::ExportContext& ctx) {
  const int y = ctx.shown_year.value_or(ctx.today.annee);
  const DateNaissance naissance = DateNaissance::depuis(ctx.personne);
  const zelto::Captions c =
      est_calculable(naissance) ? captions(compute(naissance, y, ctx.today.annee)) : captions_vides(y);
  nlohmann::ordered_json vue;
  vue["year"] = y;
  vue["labels"] = zelto::labels_json(c);
  return vue;
}

}  // namespace annee
