// What opening a saved person asks of the main window: its five boxes and its analysis
// windows with their open flags.
#pragma once

#include "core/person.h"
#include "views/view_table.h"

namespace shell {

class PeopleHost {
 public:
  virtual ~PeopleHost() = default;
  // The main window's `effacer`: Text1 to Text5 emptied, in that order.
  virtual void effacer() = 0;
  // Text1 to Text5 set to the given texts.
  virtual void fill_boxes(const zelto::PersonInput& saisie) = 0;
  // The open flag of an analysis window.
  virtual bool is_open(views::Vue vue) const = 0;
  // Unloads the analysis window; its unload clears its open flag and its menu tick.
  virtual void unload(views::Vue vue) = 0;
};

}  // namespace shell
