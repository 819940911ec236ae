/*
 * Builds one window maker per view table row, in table order, each creating that row's WindowType
 * from the person and boxes.
 */
#include "shell/view_windows.h"

#include "views/annee/f_annee.h"
#include "views/caractere/f_caractere.h"
#include "views/plan/f_plan.h"
#include "views/trace/f_trace.h"

namespace shell {

WindowMakers program_windows() {
  return std::apply(
      [](const auto&... r) {
        return WindowMakers{[](zelto::StoredPerson& p, ui::PersonBoxes& b) -> ui::AnalysisWindow* {
          return new typename std::remove_cvref_t<decltype(r)>::WindowType(p, b);
        }...};
      },
      views::kViewRows);
}

}  // namespace shell
