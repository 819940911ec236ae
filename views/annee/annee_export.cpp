/*
 * Writes the year view's JSON object: the year shown, then its labels, computed from the stored
 * birth date or left empty when that date cannot be computed.
 */
#include "views/annee/annee_export.h"

#include "views/annee/year_view.h"

namespace annee {

void write(const zelto::ExportContext& ctx, zelto::JsonOut& out) {
  const int y = ctx.shown_year.value_or(ctx.today.annee);
  const DateNaissance naissance = DateNaissance::depuis(ctx.personne);
  const zelto::Captions c =
      est_calculable(naissance) ? captions(compute(naissance, y, ctx.today.annee)) : captions_vides(y);
  out.begin_object();
  out.member("year", y);
  zelto::write_labels(c, out.key("labels"));
  out.end_object();
}

}  // namespace annee
