#include "core/captions.h"

#include <stdexcept>

namespace zelto {

// Every cell starts unwritten, one per slot of the list; the list is held by pointer, so it must
// outlive these captions.
Captions::Captions(const LabelList& labels)
    : labels_(&labels), cells_(static_cast<std::size_t>(labels.size()), unwritten_cell()) {}

const Cell* Captions::find(const std::string& name) const {
  const Label l = labels_->find(name);
  // A negative slot from the list means the window has no such label.
  return l.slot < 0 ? nullptr : &cells_[static_cast<std::size_t>(l.slot)];
}

const Cell& Captions::at(const std::string& name) const {
  if (const Cell* c = find(name)) return *c;
  throw std::out_of_range(std::string(labels_->window()) + " has no label " + name);
}

}  // namespace zelto
