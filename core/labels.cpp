/*
 * Builds a window's list of label names indexed by slot, with each name's JSON opening computed
 * once for the export, and finds a label's slot by its name.
 */
#include "core/labels.h"

#include "core/json_out.h"

namespace zelto {

std::string label_name(std::string_view name, int index) {
  std::string n(name);
  // A negative index means a single label: ("np", 12) gives np(12), ("np", -1) gives np.
  if (index < 0) return n;
  return n + "(" + std::to_string(index) + ")";
}

LabelList::LabelList(std::string_view window, std::initializer_list<LabelGroup> groups) : window_(window) {
  int total = 0;
  for (const LabelGroup& g : groups) total += g.count();
  names_.resize(static_cast<std::size_t>(total));
  for (const LabelGroup& g : groups) {
    const auto nommer = [&](int index, Label l) {
      // A slot out of range, or already named so that two labels share it, stops construction with
      // logic_error.
      if (l.slot < 0 || l.slot >= total || !names_[static_cast<std::size_t>(l.slot)].empty())
        throw std::logic_error(std::string(window) + ": " + label_name(g.name, index) + " has no free slot");
      names_[static_cast<std::size_t>(l.slot)] = label_name(g.name, index);
    };
    if (g.single()) {
      nommer(-1, g());
    } else {
      for (int i = g.first; i <= g.last; ++i)
        if (g.has(i)) nommer(i, g[i]);
    }
  }
  json_openings_.reserve(names_.size());
  for (const std::string& nom : names_) {
    std::string o;
    JsonOut::append_string(o, nom);
    o += ":{\"text\":";
    json_openings_.push_back(std::move(o));
  }
}

Label LabelList::find(std::string_view name) const {
  // Linear search over the names; an unknown name gives a default Label.
  for (std::size_t s = 0; s < names_.size(); ++s)
    if (names_[s] == name) return {static_cast<int>(s)};
  return {};
}

}  // namespace zelto
