// The analysis windows of the program, one row each: everything the rest of the program
// needs to know about a window. The export, `zelto print`, the print dialog, the main
// window's strip, menus, toggles and "Fermer", the open dialog and the definitions all read
// this table; adding a window is one row here plus the window's own folder under views/.
//
// The table is plain C++: the export reads it without any window. The window classes are
// only named here; the windowed program makes them (shell/view_windows.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

#include "core/export_context.h"
#include "views/annee/annee_export.h"
#include "views/caractere/caractere_export.h"
#include "views/plan/plan_export.h"
#include "views/trace/trace_export.h"

namespace caractere {
class FCaractere;
}
namespace plan {
class FPlan;
}
namespace trace {
class FTrace;
}
namespace annee {
class FAnnee;
}

namespace views {

// The windows in the order of the table (and of the "Affichage" menu).
enum class Vue { Caractere, Plan, Trace, Annee };

struct MenuEntry {
  const char* name;  // the action's objectName
  const char* text;  // with its access key
};

// Where a window's load handler puts it in the main window's workspace, in twips: its
// outer frame, title bar included.
struct Place {
  int left, top, width, height;
};

// What opening a saved person does to the window.
enum class OnOpen { Keep, Unload, UnloadOnDoubleClick };

struct ViewRow {
  Vue vue;
  const char* key;              // `--view` and the export's member
  const char* title;            // window title, print dialog box, title line on paper
  zelto::ExportWriter writer;   // the same member written straight out (`--people`)
  const char* strip_button;     // the main window's toggle button
  MenuEntry menu;               // its toggle in "&Affichage"
  MenuEntry definitions;        // its entry in "&Définitions"
  const char* print_box;        // its check box in the print dialog
  int print_rank;               // printed in this order in one job
  int close_rank;               // unloaded in this order by "Fermer"
  bool stores_person;           // its `calcul` checks the boxes and stores the person for the others
  bool recomputed_by_calculer;  // "Calculer" recomputes it when it is shown
  OnOpen on_open;
  Place place;
};

// A row and the window class it makes.
template <typename Window>
struct ViewRowOf {
  using WindowType = Window;
  ViewRow row;
};

inline constexpr std::tuple kViewRows{
    ViewRowOf<caractere::FCaractere>{{.vue = Vue::Caractere,
                                      .key = "caractere",
                                      .title = "Caractère",
                                      .writer = &caractere::write,
                                      .strip_button = "Command2",
                                      .menu = {"m_caractere", "&Caractère"},
                                      .definitions = {"m_def_caractere", "&Caractère"},
                                      .print_box = "Check1",
                                      .print_rank = 0,
                                      .close_rank = 0,
                                      .stores_person = true,
                                      .recomputed_by_calculer = false,
                                      .on_open = OnOpen::Unload,
                                      .place = {0, 0, 13900, 8625}}},
    ViewRowOf<plan::FPlan>{{.vue = Vue::Plan,
                            .key = "plan",
                            .title = "Plan de vie",
                            .writer = &plan::write,
                            .strip_button = "Command3",
                            .menu = {"m_plan", "&Plan de vie"},
                            .definitions = {"m_def_plandevie", "&Plan de vie"},
                            .print_box = "Check2",
                            .print_rank = 1,
                            .close_rank = 1,
                            .stores_person = false,
                            .recomputed_by_calculer = true,
                            .on_open = OnOpen::Unload,
                            .place = {400, 400, 12600, 9900}}},
    ViewRowOf<trace::FTrace>{{.vue = Vue::Trace,
                              .key = "trace",
                              .title = "Tracé de vie",
                              .writer = &trace::write,
                              .strip_button = "Command8",
                              .menu = {"m_trace", "&Tracé de vie"},
                              .definitions = {"m_def_tracedevie", "&Tracé de vie"},
                              .print_box = "Check4",
                              .print_rank = 3,
                              .close_rank = 3,
                              .stores_person = false,
                              .recomputed_by_calculer = false,
                              .on_open = OnOpen::Keep,
                              .place = {800, 800, 12240, 9960}}},
    ViewRowOf<annee::FAnnee>{{.vue = Vue::Annee,
                              .key = "annee",
                              .title = "Année",
                              .writer = &annee::write,
                              .strip_button = "Command7",
                              .menu = {"m_annee", "&Année"},
                              .definitions = {"m_def_annees", "&Année"},
                              .print_box = "Check3",
                              .print_rank = 2,
                              .close_rank = 2,
                              .stores_person = false,
                              .recomputed_by_calculer = false,
                              .on_open = OnOpen::UnloadOnDoubleClick,
                              .place = {1200, 1200, 17000, 8130}}},
};

inline constexpr std::size_t kViewCount = std::tuple_size_v<decltype(kViewRows)>;

// The rows alone, indexed by Vue.
inline constexpr std::array<ViewRow, kViewCount> kViews =
    std::apply([](const auto&... r) { return std::array<ViewRow, kViewCount>{r.row...}; }, kViewRows);

constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < kViewCount; ++i)
    if (static_cast<std::size_t>(kViews[i].vue) != i) return false;
  return std::count_if(kViews.begin(), kViews.end(), [](const ViewRow& r) { return r.stores_person; }) == 1;
}
static_assert(rows_in_order(), "one row per Vue, in the enum's order, and one window that stores the person");

// Every window, in the order of the table.
inline constexpr std::array<Vue, kViewCount> kVues = [] {
  std::array<Vue, kViewCount> vues{};
  for (std::size_t i = 0; i < kViewCount; ++i) vues[i] = kViews[i].vue;
  return vues;
}();

constexpr const ViewRow& view(Vue v) { return kViews[static_cast<std::size_t>(v)]; }

// The windows sorted by a rank of the table (print_rank, close_rank).
constexpr std::array<Vue, kViewCount> by_rank(int ViewRow::*rank) {
  std::array<Vue, kViewCount> order = kVues;
  std::sort(order.begin(), order.end(), [rank](Vue a, Vue b) { return view(a).*rank < view(b).*rank; });
  return order;
}

// The window whose `calcul` stores the person (the character chart).
constexpr Vue person_view() {
  for (const ViewRow& r : kViews)
    if (r.stores_person) return r.vue;
  return kViews[0].vue;
}

// The windows of the workspace that are not the analysis of one person: the comparison
// puts several people side by side. They take an "Affichage" entry and a place after the
// analysis windows', but have no strip button, no definitions, no page in the print dialog
// and no member in a person's export, and "Calculer" and "Fermer" reach them through the
// main window's own handling, so they live in a table of their own rather than as rows
// that would leave most of a ViewRow empty.
enum class Autre { Comparaison };

struct WorkspaceRow {
  Autre fenetre;
  const char* key;    // its command line option, without the dashes
  const char* title;  // window title and title line on paper
  MenuEntry menu;     // its toggle in "&Affichage", after the analysis windows'
  Place place;
};

inline constexpr std::array<WorkspaceRow, 1> kWorkspaceRows{{
    {.fenetre = Autre::Comparaison,
     .key = "compare",
     .title = "Comparaison",
     .menu = {"m_comparaison", "Co&mparaison"},
     .place = {1600, 400, 15600, 9300}},
}};

constexpr const WorkspaceRow& workspace_row(Autre a) { return kWorkspaceRows[static_cast<std::size_t>(a)]; }

}  // namespace views
