#include <QPlainTextEdit>

#include "views/trace/f_trace.h"

namespace trace {

ui::Echec FTrace::imprimer() {
  const QString titre = QStringLiteral("%1 %2 : Tracé de vie\r\n")
                            .arg(QString::fromStdU32String(personne_.record.prenom),
                                 QString::fromStdU32String(personne_.record.nom));
  // The tab stops are in screen pixels; the page wants points.
  const double tabulation = tra_->tabStopDistance() * 72.0 / tra_->logicalDpiX();
  return ui::document().imprimer_texte(titre + texte_rapport(), tra_->font(), tabulation);
}

}  // namespace trace
