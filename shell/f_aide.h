// The "Définitions" windows: fixed texts that name and define the values of one analysis
// window (`f_aide` for the character chart, `f_aide2` for the life plan, `f_aide3` for the
// life trace, `f_aide4` for the year view). They compute nothing; closing one discards it.
#pragma once

#include <QStringList>
#include <QWidget>

#include "views/view_table.h"

namespace shell {

class FAide : public QWidget {
  Q_OBJECT

 public:
  FAide(views::Vue vue, QWidget* parent = nullptr);

  // The definitions of a view, one per line, as the text box first shows them.
  static const QStringList& lignes(views::Vue vue);

 protected:
  // Escape closes it, as its close box does.
  void keyPressEvent(QKeyEvent* evenement) override;
};

}  // namespace shell
