// The "Comparaison" window without Qt: two to six people side by side, one row per value
// that the character chart and the life plan show, each cell as the window would show it.
//
// Nothing here computes numerology: each person's chart and plan come from the views' own
// computations and caption mappings, read label by label, so a cell is exactly what the
// single export writes for that label. A row differs when its cells are not all the same,
// text or colour.
//
// The rows are the same for everybody and fixed (rows()); a Comparison keeps one column of
// values per person and the rows that differ, so that showing only the differences is a
// list already made, and recomputing one person ("Calculer" on the first column) computes
// that person alone.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/colors.h"
#include "core/export_context.h"
#include "core/json_out.h"
#include "core/labels.h"

namespace comparaison {

inline constexpr int kPersonnesMin = 2;
inline constexpr int kPersonnesMax = 6;

// One row of the comparison, the same for every person.
struct Row {
  std::string_view frame;  // the chart's frame, or "Plan de vie"
  std::string_view name;   // the caption beside the value, or its short name
  std::string_view view;   // the single export's member: "caractere" or "plan"
  zelto::LabelGroup group;
  // The element of a control array, -1 for a single label. A life plan row has none of its
  // own: each person's value is in the column of the compared year, which is the person's
  // personal year when the plan starts from today's cycle, so it differs from person to
  // person.
  int index = -1;
};

// Every row: the character chart frame by frame, then the life plan for the year.
std::span<const Row> rows();

// The label the value comes from: "np(12)", "tri1"; a life plan row names its array ("l_au").
std::string label_text(const Row& row);

// What heads a person's column: "Marie Dupont 12/07/1975".
std::string column_heading(const zelto::PersonRecord& person);

// A cell: the caption and its colour where it is not the normal one.
struct Value {
  std::string text;
  std::optional<zelto::Rgb> color{};

  bool operator==(const Value&) const = default;
};

class Comparison {
 public:
  // Nobody compared: every row the same.
  Comparison() { mark_differences(); }
  // People after the checks, each with the context the single export would give it.
  explicit Comparison(std::vector<zelto::ExportContext> people);

  int size() const { return static_cast<int>(columns_.size()); }
  const zelto::ExportContext& person(int column) const { return columns_.at(index(column)).personne; }

  // std::length_error when six people are already compared.
  void add(zelto::ExportContext person);
  void remove(int column);
  // Recomputes that column alone.
  void replace(int column, zelto::ExportContext person);

  // The year of the life plan rows: the year of the first person's today.
  int year() const;
  // The column of the plan that holds year() for that person, 1 to 9.
  int plan_column(int column) const { return columns_.at(index(column)).plan_column; }

  const Value& value(int row, int column) const {
    return columns_.at(index(column)).values.at(static_cast<std::size_t>(row));
  }
  bool differ(int row) const { return differ_.at(static_cast<std::size_t>(row)) != 0; }
  // The rows to show, in order: every row, or those that differ ("Différences seulement").
  std::span<const int> shown(bool differences_only) const;

 private:
  struct Column {
    zelto::ExportContext personne;
    int plan_column = 0;
    std::vector<Value> values;  // one per row
  };
  static std::size_t index(int column) { return static_cast<std::size_t>(column); }
  static Column computed(zelto::ExportContext person);
  void mark_differences();

  std::vector<Column> columns_;
  std::vector<char> differ_;
  std::vector<int> differing_;
};

// `zelto export --compare`: {"people": [...], "today": ..., "year": ..., "rows": [...]}, each
// person as the single export writes its "person", each value as it writes a label.
void write(const Comparison& comparison, zelto::JsonOut& out);

}  // namespace comparaison
