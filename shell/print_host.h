// What printing asks of the main window: the analysis windows' open flags, computing and
// showing a window, hiding it again, and its printing. The print dialog and `zelto print`
// print through it; tests replace it.
#pragma once

#include <QString>
#include <array>
#include <utility>

#include "ui/printing.h"
#include "views/view_table.h"

namespace shell {

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  // The window's open flag.
  virtual bool is_open(views::Vue v) const = 0;
  // Clears the window (`raz` for the year view), computes it, shows it and sets its open
  // flag; `cocher` also ticks its "Affichage" entry.
  virtual void compute_and_show(views::Vue v, bool cocher) = 0;
  // Hides the window and clears its open flag; its tick is left as it is.
  virtual void hide_view(views::Vue v) = 0;
  // The window's `imprimer`: adds its pages to the running document.
  virtual ui::PrintFailure imprimer(views::Vue v) = 0;
  // First name and surname of the stored person.
  virtual std::pair<QString, QString> names() const = 0;
};

// The windows chosen for printing, by Vue.
struct PagesToPrint {
  std::array<bool, views::kViewCount> chosen{};

  bool& operator[](views::Vue v) { return chosen[static_cast<std::size_t>(v)]; }
  bool operator[](views::Vue v) const { return chosen[static_cast<std::size_t>(v)]; }
  bool none() const;
};

// Prints the chosen windows on the current printer as one document, in the print order of
// the view table. A window that is not open is computed and shown for it; the window that
// stores the person then stays open and ticked, the others are hidden again. The document
// is ended when something printed. At the first failure the windows still shown for
// printing are hidden again, the document is dropped (nothing reaches the printer) and the
// failure is returned.
ui::PrintFailure print_pages(PrintHost& hote, const PagesToPrint& pages);

// The pages of the stored person added to the running document, as `print_pages` does,
// without starting or ending the document: many people in one job. `imprime` is set when
// a page was added.
ui::PrintFailure add_pages(PrintHost& hote, const PagesToPrint& pages, bool& imprime);

}  // namespace shell
