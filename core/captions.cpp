#include "core/captions.h"

#include <cstdio>
#include <stdexcept>

namespace zelto {

std::string nom_label(const std::string& nom, int index) {
  return nom + "(" + std::to_string(index) + ")";
}

void Captions::set(std::string nom, Cell cell) {
  for (auto& [n, c] : entries_) {
    if (n == nom) {
      c = std::move(cell);
      return;
    }
  }
  entries_.emplace_back(std::move(nom), std::move(cell));
}

void Captions::unwritten(std::string nom) {
  Cell cell;
  cell.written = false;
  set(std::move(nom), std::move(cell));
}

const Cell* Captions::find(const std::string& nom) const {
  for (const auto& [n, c] : entries_)
    if (n == nom) return &c;
  return nullptr;
}

const Cell& Captions::at(const std::string& nom) const {
  if (const Cell* c = find(nom)) return *c;
  throw std::out_of_range("no label " + nom);
}

std::string texte_couleur(Rgb couleur) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(couleur & 0xFFFFFF));
  return buf;
}

}  // namespace zelto
