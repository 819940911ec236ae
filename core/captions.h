// What an analysis window shows, as plain data: one cell per value label of the window's
// LabelList, in its order. The same list feeds the window (which only applies it) and the
// JSON export (which only prints it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/colors.h"
#include "core/labels.h"

namespace zelto {

struct Cell {
  std::string text;                  // UTF-8 caption, blanks included
  std::optional<Rgb> color{};        // text colour when not the normal one
  std::optional<Rgb> back{};         // background, only where the computation sets it
  std::optional<int> width_twips{};  // width, only where the computation sets it
  bool written = true;               // false: the computation leaves the label as it was

  bool operator==(const Cell&) const = default;
};

// A cell the computation leaves as it was.
inline Cell unwritten_cell() {
  Cell c;
  c.written = false;
  return c;
}

class Captions {
 public:
  // Every label unwritten until the mapping sets it.
  explicit Captions(const LabelList& labels);

  void set(Label l, Cell cell) { cells_.at(static_cast<std::size_t>(l.slot)) = std::move(cell); }
  // A text in the normal colour, nothing else set: the most common cell.
  void set_text(Label l, std::string_view text) {
    Cell& c = cells_.at(static_cast<std::size_t>(l.slot));
    c.text.assign(text);
    c.color.reset();
    c.back.reset();
    c.width_twips.reset();
    c.written = true;
  }
  // Unwritten: shown "" in the export, left as it was in the window.
  void unwritten(Label l) { cells_.at(static_cast<std::size_t>(l.slot)) = unwritten_cell(); }

  const LabelList& labels() const { return *labels_; }
  int size() const { return static_cast<int>(cells_.size()); }
  const Cell& operator[](Label l) const { return cells_.at(static_cast<std::size_t>(l.slot)); }
  // By name, "np(12)": nullptr, or std::out_of_range from `at`, when the window has no such label.
  const Cell* find(const std::string& name) const;
  const Cell& at(const std::string& name) const;

  // (name, cell) pairs in the order of the list.
  class Entries {
   public:
    struct iterator {
      const Captions* c;
      int slot;
      std::pair<const std::string&, const Cell&> operator*() const {
        return {c->labels_->name({slot}), c->cells_[static_cast<std::size_t>(slot)]};
      }
      iterator& operator++() {
        ++slot;
        return *this;
      }
      bool operator==(const iterator&) const = default;
    };
    iterator begin() const { return {c_, 0}; }
    iterator end() const { return {c_, c_->size()}; }
    std::size_t size() const { return static_cast<std::size_t>(c_->size()); }

   private:
    friend class Captions;
    explicit Entries(const Captions* c) : c_(c) {}
    const Captions* c_;
  };
  Entries entries() const { return Entries(this); }

 private:
  const LabelList* labels_;
  std::vector<Cell> cells_;
};

}  // namespace zelto
