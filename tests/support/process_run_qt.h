// The process runner for tests written with Qt's types: the same runner, the arguments and
// the environment converted.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tests/support/process_run.h"

namespace test_support {

inline Environment to_environment(const QProcessEnvironment& env) {
  Environment e = Environment::empty();
  for (const QString& nom : env.keys()) e.set(nom.toStdString(), env.value(nom).toStdString());
  return e;
}

inline ProcessRun run_process(const QString& program, const QStringList& args,
                              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                              int timeout_ms = 60000) {
  std::vector<std::string> arguments;
  for (const QString& a : args) arguments.push_back(a.toStdString());
  return run_process(program.toStdString(), arguments, to_environment(env), timeout_ms);
}

inline ProcessRun linked_libraries(const QString& file) { return linked_libraries(file.toStdString()); }

}  // namespace test_support
