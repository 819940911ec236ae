#include "shell/lock_wait_notice.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace shell {

LockWaitNotice::LockWaitNotice(QWidget* parent) : parent_(parent) {
  wait_.announce = [this] { show(); };
  // Paints and timers only: a click now would act on a window whose change is under way.
  wait_.poll = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

LockWaitNotice::~LockWaitNotice() = default;

void LockWaitNotice::show() {
  busy_.emplace();
  notice_ = std::make_unique<QProgressDialog>(kLockWaitText, QString(), 0, 0, parent_);
  notice_->setObjectName("LockWaitNotice");
  notice_->setWindowTitle("Attention");
  notice_->setCancelButton(nullptr);
  notice_->setMinimumDuration(0);
  notice_->setWindowModality(Qt::NonModal);
  notice_->show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace shell
