/*
 * Shows modal message boxes through messages(), which returns the object set by replace_messages
 * when there is one and otherwise a single static Qt-backed implementation. The check-failure
 * helpers call messages() too, so a replacement also takes their boxes; report_check_failure shows
 * the box first and, once it has returned, moves the focus to the box the failure names, if any.
 */
#include "ui/messages.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/person.h"
#include "ui/person_boxes.h"

namespace ui {

namespace {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void show(QWidget* parent, const QString& titre, const QString& texte, Icon icone) override {
    QMessageBox box(icone_qt(icone), titre, texte, QMessageBox::Ok, parent);
    box.exec();
  }
  bool ask_yes_no(QWidget* parent, const QString& titre, const QString& texte) override {
    QMessageBox box(QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No, parent);
    // The Yes and No buttons are relabelled in French.
    box.button(QMessageBox::Yes)->setText("Oui");
    box.button(QMessageBox::No)->setText("Non");
    return box.exec() == QMessageBox::Yes;
  }

 private:
  static QMessageBox::Icon icone_qt(Icon i) {
    switch (i) {
      case Icon::Exclamation: return QMessageBox::Warning;
      case Icon::Information: return QMessageBox::Information;
      case Icon::Question: return QMessageBox::Question;
      case Icon::Critique: return QMessageBox::Critical;
    }
    // Only reached for a value outside the four named icons.
    return QMessageBox::NoIcon;
  }
};

MessageBoxes* g_remplacement = nullptr;

}  // namespace

MessageBoxes& messages() {
  static QtMessageBoxes qt;
  return g_remplacement ? *g_remplacement : qt;
}

void replace_messages(MessageBoxes* m) { g_remplacement = m; }

void show_check_failure(QWidget* parent, const zelto::CheckFailure& echec) {
  messages().show(parent, QString::fromStdString(echec.title), QString::fromStdString(echec.message),
                  Icon::Exclamation);
}

void report_check_failure(QWidget* parent, const zelto::CheckFailure& echec, PersonBoxes& boxes) {
  show_check_failure(parent, echec);
  if (echec.focus) boxes.focus_box(*echec.focus);
}

}  // namespace ui
