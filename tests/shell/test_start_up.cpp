// The main window opens without loading what its first screen does not use: printing's
// libraries (Qt Print Support, libcups) wait for the first print, and no image format
// plugin is loaded, since nothing on it is read from an image file. Each test runs in a
// process of its own, so what is mapped is what the start loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStringList>

#include "people/data_folder.h"
#include "shell/f_mdi.h"
#include "shell/start_up.h"
#include "shell/view_windows.h"
#include "ui/printing.h"

namespace {

// The files of shared objects mapped into this process.
QStringList mapped_libraries() {
  QFile maps("/proc/self/maps");
  EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
  QStringList libs;
  for (const QByteArray& ligne : maps.readAll().split('\n')) {
    const int slash = ligne.indexOf('/');
    if (slash >= 0 && ligne.contains(".so")) libs.append(QString::fromUtf8(ligne.mid(slash)));
  }
  libs.removeDuplicates();
  return libs;
}

QStringList matching(const QStringList& libs, const QString& part) {
  QStringList r;
  for (const QString& l : libs)
    if (l.contains(part)) r.append(l);
  return r;
}

TEST(Demarrage, LaFenetrePrincipaleSOuvreSansImpressionNiFormatsDImages) {
  shell::prepare_application();
  shell::FMdi f_mdi(shell::program_windows(), people::DataFolder{});
  f_mdi.show();
  QApplication::processEvents();
  ASSERT_NE(f_mdi.menuBar(), nullptr);

  const QStringList libs = mapped_libraries();
  ASSERT_FALSE(matching(libs, "libQt6Widgets").isEmpty());
  EXPECT_TRUE(matching(libs, "/imageformats/").isEmpty())
      << matching(libs, "/imageformats/").join(' ').toStdString();
  EXPECT_TRUE(matching(libs, "libQt6PrintSupport").isEmpty());
  EXPECT_TRUE(matching(libs, "libcups").isEmpty());

  // The first question about printers brings them.
  ui::printer_list();
  EXPECT_FALSE(matching(mapped_libraries(), "libQt6PrintSupport").isEmpty());
}

}  // namespace
