// The value labels of an analysis window, named once.
//
// A window's computation writes its labels by name: a single label ("l_prenom") or one
// element of a control array ("np(12)"). Each window declares its labels as groups, one
// constant per name, and lists them in a LabelList in the order of the export; every label
// then has a slot, its place in that list. Code writes `np[12]`, never the string, so a
// name that the window does not have is a compile error, and an index outside the array
// is a compile error in a constant expression and std::out_of_range at run time.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

// One value label: its place in the window's LabelList.
struct Label {
  int slot = -1;

  bool operator==(const Label&) const = default;
};

// A single label (`first` = -1) or the elements `first` to `last` of a control array. Slots
// run from `slot` by `stride` (the life plan lists its nine columns row after row, so each
// row's elements lie `stride` apart); `hole_first` to `hole_last` are indexes inside the
// range that the window does not have.
struct LabelGroup {
  std::string_view name;
  int first = -1;
  int last = -1;
  int slot = 0;
  int stride = 1;
  int hole_first = -2;
  int hole_last = -2;

  constexpr bool single() const { return first < 0; }
  constexpr int holes() const { return hole_first < 0 ? 0 : hole_last - hole_first + 1; }
  constexpr bool has(int index) const {
    if (single()) return index < 0;
    return index >= first && index <= last && !(index >= hole_first && index <= hole_last);
  }
  constexpr int count() const { return single() ? 1 : last - first + 1 - holes(); }
  // Element `index` of the array.
  constexpr Label operator[](int index) const {
    if (single() || !has(index)) throw std::out_of_range("no such element in this control array");
    const int rang = index - first - (index > hole_last ? holes() : 0);
    return {slot + rang * stride};
  }
  // The label itself, for a single label.
  constexpr Label operator()() const {
    if (!single()) throw std::out_of_range("a control array needs an index");
    return {slot};
  }
  // The first slot after a group of contiguous slots.
  constexpr int next_slot() const { return slot + count(); }
};

// `index` when the group has that element (-1 for a single label); a control table built at
// compile time that names an element the window's list lacks does not compile.
constexpr int checked_index(const LabelGroup& g, int index) {
  if (index < 0 ? !g.single() : !g.has(index)) throw std::out_of_range("no such value label");
  return index;
}

// Groups whose slots follow those of `previous`.
constexpr LabelGroup single_after(const LabelGroup& previous, std::string_view name) {
  return {.name = name, .slot = previous.next_slot()};
}
constexpr LabelGroup array_after(const LabelGroup& previous, std::string_view name, int first, int last) {
  return {.name = name, .first = first, .last = last, .slot = previous.next_slot()};
}

// "np(12)", or the name alone for a single label.
std::string label_name(std::string_view name, int index);

// The value labels of one window in the order of the export. Building it checks that the
// groups cover the slots 0 .. size() - 1 exactly once; a gap or an overlap throws
// std::logic_error.
class LabelList {
 public:
  LabelList(std::string_view window, std::initializer_list<LabelGroup> groups);
  LabelList(const LabelList&) = delete;
  LabelList& operator=(const LabelList&) = delete;

  std::string_view window() const { return window_; }
  int size() const { return static_cast<int>(names_.size()); }
  // "np(12)"
  const std::string& name(Label l) const { return names_.at(static_cast<std::size_t>(l.slot)); }
  // The label of that name; slot -1 when the window has none.
  Label find(std::string_view name) const;
  // How the export opens each label's member: "np(12)":{"text":
  const std::string& json_opening(Label l) const {
    return json_openings_.at(static_cast<std::size_t>(l.slot));
  }

 private:
  std::string_view window_;
  std::vector<std::string> names_;
  std::vector<std::string> json_openings_;
};

}  // namespace zelto
