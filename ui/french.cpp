/*
 * Makes Qt's texts and the default locale French. A proxy model placed between a file dialog and
 * its QFileSystemModel rewrites the date and size display texts with that default locale.
 */
#include "ui/french.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

QString qt_translations_folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

namespace {

// The columns of Qt's file list: name, size, type, date modified.
enum Column { kSize = 1, kDate = 3 };

class FrenchFileColumns final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Only the display role is rewritten, and only when the source is a QFileSystemModel. Other
  // roles and other sources pass through unchanged. A folder's size column keeps the source
  // model's text.
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kDate) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    if (index.column() == kSize && !files->isDir(source))
      return QLocale().formattedDataSize(files->size(source));
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void use_french_formats(QFileDialog& dialog) { dialog.setProxyModel(new FrenchFileColumns(&dialog)); }

bool install_french() {
  // The locale is set on every call, even when the translations cannot be loaded.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // Loaded once, whatever the number of calls: each translator installed is asked in turn.
  static QTranslator* qt = [] {
    // Parented to the application object, so it is deleted with it.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_fr"), qt_translations_folder()) ||
        !QCoreApplication::installTranslator(t)) {
      delete t;
      return static_cast<QTranslator*>(nullptr);
    }
    return t;
  }();
  return qt != nullptr;
}

}  // namespace ui
