#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/fonts.h"

int main(int argc, char** argv) {
  // gtest discovery and CI run these programs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  ui::install_fonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
