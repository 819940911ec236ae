#include "ui/messages.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/person.h"
#include "ui/person_boxes.h"

namespace ui {

namespace {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void afficher(QWidget* parent, const QString& titre, const QString& texte, Icone icone) override {
    QMessageBox box(icone_qt(icone), titre, texte, QMessageBox::Ok, parent);
    box.exec();
  }
  bool demander_oui_non(QWidget* parent, const QString& titre, const QString& texte) override {
    QMessageBox box(QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText("Oui");
    box.button(QMessageBox::No)->setText("Non");
    return box.exec() == QMessageBox::Yes;
  }

 private:
  static QMessageBox::Icon icone_qt(Icone i) {
    switch (i) {
      case Icone::Exclamation: return QMessageBox::Warning;
      case Icone::Information: return QMessageBox::Information;
      case Icone::Question: return QMessageBox::Question;
      case Icone::Critique: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
  }
};

MessageBoxes* g_remplacement = nullptr;

}  // namespace

MessageBoxes& messages() {
  static QtMessageBoxes qt;
  return g_remplacement ? *g_remplacement : qt;
}

void remplacer_messages(MessageBoxes* m) { g_remplacement = m; }

void afficher_echec(QWidget* parent, const zelto::CheckFailure& echec) {
  messages().afficher(parent, QString::fromStdString(echec.titre), QString::fromStdString(echec.message),
                      Icone::Exclamation);
}

void signaler_echec(QWidget* parent, const zelto::CheckFailure& echec, PersonBoxes& boxes) {
  afficher_echec(parent, echec);
  if (echec.focus) boxes.donner_focus(*echec.focus);
}

}  // namespace ui
