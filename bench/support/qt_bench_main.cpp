// Main for benchmarks of windows: Qt needs its application object (offscreen unless a
// platform is named) and the design's fonts before the benchmarks run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_fonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
