// The real analysis windows.
#include "shell/view_factory.h"
#include "views/annee/f_annee.h"
#include "views/caractere/f_caractere.h"
#include "views/plan/f_plan.h"
#include "views/trace/f_trace.h"

namespace shell {

// The makers follow the order of Vue and FabriqueVues' fields; the trace and year windows take
// only the person and ignore the boxes.
FabriqueVues fabrique_du_programme() {
  return {
      [](zelto::StoredPerson& p, ui::PersonBoxes& b) { return new caractere::FCaractere(p, b); },
      [](zelto::StoredPerson& p, ui::PersonBoxes& b) { return new plan::FPlan(p, b); },
      [](zelto::StoredPerson& p, ui::PersonBoxes&) { return new trace::FTrace(p); },
      [](zelto::StoredPerson& p, ui::PersonBoxes&) { return new annee::FAnnee(p); },
  };
}

}  // namespace shell
