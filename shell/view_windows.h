// How the main window makes its analysis windows. The program uses the real windows of the
// view table; tests hand in windows of their own that record what the main window asks.
#pragma once

#include <array>
#include <functional>

#include "shell/view_table.h"
#include "ui/analysis_window.h"

namespace shell {

using MakeWindow = std::function<ui::AnalysisWindow*(zelto::StoredPerson&, ui::PersonBoxes&)>;
using WindowMakers = std::array<MakeWindow, kViewCount>;

// The real character chart, life plan, life trace and year view.
WindowMakers program_windows();

}  // namespace shell
