#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/fonts.h"
#include "ui/printing.h"

int main(int argc, char** argv) {
  // gtest discovery and CI run these programs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  ui::install_fonts();
  // The tests do not sit beside the windowed program, where its printers module is.
  ui::set_printers_module(QStringLiteral(ZELTO_PRINTERS_MODULE));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
