// How the main window makes its four analysis windows. The program uses the real windows;
// tests hand in windows of their own that record what the main window asks of them.
#pragma once

#include <functional>

#include "core/person.h"
#include "ui/analysis_window.h"
#include "ui/person_boxes.h"

namespace shell {

// The four analysis windows, in the order of the "Affichage" menu.
enum class Vue { Caractere, Plan, Trace, Annee };
inline constexpr Vue kVues[] = {Vue::Caractere, Vue::Plan, Vue::Trace, Vue::Annee};

using CreerVue = std::function<ui::AnalysisWindow*(zelto::StoredPerson&, ui::PersonBoxes&)>;

struct FabriqueVues {
  CreerVue caractere;
  CreerVue plan;
  CreerVue trace;
  CreerVue annee;

  const CreerVue& pour(Vue v) const;
};

// The real character chart, life plan, life trace and year view.
FabriqueVues fabrique_du_programme();

}  // namespace shell
