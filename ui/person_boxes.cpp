/*
 * Converts a typed QString to NFC form, then to the core's UTF-32 text.
 */
#include "ui/person_boxes.h"

#include <QString>

namespace ui {

zelto::Text typed_text(const QString& s) {
  return s.normalized(QString::NormalizationForm_C).toStdU32String();
}

}  // namespace ui
