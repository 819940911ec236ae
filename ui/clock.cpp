/*
 * Today's date comes from the replacement clock when one is set, otherwise from the system's local
 * calendar date.
 */
#include "ui/clock.h"

#include <QDate>

namespace ui {

namespace {
const Clock* g_horloge = nullptr;
}

zelto::Date today() {
  if (g_horloge) return g_horloge->today();
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

void replace_clock(const Clock* h) { g_horloge = h; }

}  // namespace ui
