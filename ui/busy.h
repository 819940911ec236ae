// The busy (hourglass) pointer for the length of a scope.
#pragma once

namespace ui {

class CurseurOccupe {
 public:
  CurseurOccupe();
  ~CurseurOccupe();
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

}  // namespace ui
