// How the main window makes its analysis windows. The program uses the real windows of the
// view table; tests hand in windows of their own that record what the main window asks.
#pragma once

#include <array>
#include <functional>

#include "ui/analysis_window.h"
#include "views/view_table.h"

namespace shell {

using MakeWindow = std::function<ui::AnalysisWindow*(zelto::StoredPerson&, ui::PersonBoxes&)>;
using WindowMakers = std::array<MakeWindow, views::kViewCount>;

// The real character chart, life plan, life trace and year view.
WindowMakers program_windows();

}  // namespace shell
