// Runs a program to its end and keeps what it printed, for tests of whole programs.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace test_support {

struct ProcessRun {
  int status = -1;  // -1: did not start, -2: did not finish in time, -3: crashed
  std::string out, err;
};

inline ProcessRun run_process(const QString& program, const QStringList& args,
                              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                              int timeout_ms = 60000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  ProcessRun r;
  if (!p.waitForStarted(timeout_ms)) return r;
  p.closeWriteChannel();
  if (!p.waitForFinished(timeout_ms)) {
    p.kill();
    p.waitForFinished(3000);
    r.status = -2;
  } else {
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
  }
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

// What `ldd` says of a program or module: the shared libraries it loads as it starts,
// asked for by name or brought by another.
inline ProcessRun linked_libraries(const QString& file) { return run_process("ldd", {file}); }

}  // namespace test_support
