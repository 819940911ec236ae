#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {

QString premiere_installee(const QStringList& familles, const QString& repli) {
  const QStringList installees = QFontDatabase::families();
  for (const QString& f : familles)
    if (installees.contains(f, Qt::CaseInsensitive)) return f;
  return repli;
}

}  // namespace

QString famille_fixe() {
  return premiere_installee({"Liberation Mono", "DejaVu Sans Mono"},
                            QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

void installer_polices() {
  const QString sans = premiere_installee({"Liberation Sans", "Arimo", "DejaVu Sans"},
                                          QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  const QString fixe = famille_fixe();
  for (const char* f : {"MS Sans Serif", "Arial"}) QFont::insertSubstitution(f, sans);
  for (const char* f : {"Courier", "Courier New"}) QFont::insertSubstitution(f, fixe);
}

QFont police(const QString& famille, double points, bool gras) {
  QFont f(famille);
  f.setPointSizeF(points);
  f.setBold(gras);
  if (famille.startsWith("Courier")) f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace ui
