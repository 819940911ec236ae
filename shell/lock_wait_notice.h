// While a change of the saved-people file waits for another copy of the program to finish
// its own save: a notice that says so, the busy pointer, and the windows kept painted, so
// the program never looks frozen. Nothing shows when the lock comes at once.
#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "people/people_file.h"
#include "ui/busy.h"

class QProgressDialog;
class QWidget;

namespace shell {

inline constexpr const char* kLockWaitText =
    "Une autre copie de Zelto est en train d'enregistrer.\nEnregistrement en attente…";

class LockWaitNotice {
 public:
  explicit LockWaitNotice(QWidget* parent);
  ~LockWaitNotice();
  LockWaitNotice(const LockWaitNotice&) = delete;
  LockWaitNotice& operator=(const LockWaitNotice&) = delete;

  const people::LockWait& wait() const { return wait_; }

 private:
  void show();

  QPointer<QWidget> parent_;
  std::unique_ptr<QProgressDialog> notice_;
  std::optional<ui::BusyCursor> busy_;
  people::LockWait wait_;
};

}  // namespace shell
