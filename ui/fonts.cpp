/*
 * Chooses installed font families to stand for the design's font names and builds the design's
 * fonts. install_fonts registers Qt substitutions, so a QFont asking for "MS Sans Serif" or
 * "Courier" draws in the chosen family.
 */
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {

// The match ignores case, and the list's own spelling is returned. When no listed family is
// installed, `repli` (the system font's family) is returned.
QString premiere_installee(const QStringList& familles, const QString& repli) {
  const QStringList installees = QFontDatabase::families();
  for (const QString& f : familles)
    if (installees.contains(f, Qt::CaseInsensitive)) return f;
  return repli;
}

}  // namespace

QString fixed_family() {
  return premiere_installee({"Liberation Mono", "DejaVu Sans Mono"},
                            QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

void install_fonts() {
  const QString sans = premiere_installee({"Liberation Sans", "Arimo", "DejaVu Sans"},
                                          QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  const QString fixe = fixed_family();
  for (const char* f : {"MS Sans Serif", "Arial"}) QFont::insertSubstitution(f, sans);
  for (const char* f : {"Courier", "Courier New"}) QFont::insertSubstitution(f, fixe);
}

QFont make_font(const QString& family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  // Both "Courier" and "Courier New" get the typewriter hint, so font matching leans toward a
  // fixed-pitch family if no substitution applies.
  if (family.startsWith("Courier")) f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace ui
