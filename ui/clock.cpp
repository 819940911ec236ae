#include "ui/clock.h"

#include <QDate>

namespace ui {

namespace {
const Horloge* g_horloge = nullptr;
}

zelto::Date aujourdhui() {
  if (g_horloge) return g_horloge->aujourdhui();
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

void remplacer_horloge(const Horloge* h) { g_horloge = h; }

}  // namespace ui
