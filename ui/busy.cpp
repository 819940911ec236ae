/*
 * Shows the wait cursor for the whole application while the object lives. Overrides stack, so each
 * restore undoes one.
 */
#include "ui/busy.h"

#include <QApplication>
#include <QCursor>

namespace ui {

CurseurOccupe::CurseurOccupe() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
CurseurOccupe::~CurseurOccupe() { QApplication::restoreOverrideCursor(); }

}  // namespace ui
