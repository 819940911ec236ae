// The print dialog "Imprimer": a printer and the windows to print. "OK" makes the chosen
// printer current, prints the ticked windows as one document and makes the starting
// printer current again; "Annuler" closes it. Both close (and destroy) the dialog; it is
// built afresh, boxes unticked, each time it is opened.
#pragma once

#include <QDialog>
#include <array>

#include "shell/print_host.h"

class QCheckBox;
class QComboBox;

namespace shell {

class FImprimer : public QDialog {
  Q_OBJECT

 public:
  explicit FImprimer(PrintHost& hote, QWidget* parent = nullptr);

  // The current printer when the dialog was loaded, when it is in the list; else empty.
  const QString& imprimante_depart() const { return depart_; }

  void ok();
  void annuler();
  // Every way of closing ("OK", "Annuler", Escape, the close box) ends here: the dialog goes.
  void done(int resultat) override;

 private:
  void charger();

  PrintHost& hote_;
  QString depart_;
  QComboBox* liste_ = nullptr;
  std::array<QCheckBox*, views::kViewCount> cases_{};  // by Vue
};

}  // namespace shell
