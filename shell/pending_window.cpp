/*
 * An analysis window that shows only a fixed notice saying it is not yet available in this
 * version; its calculation and clearing do nothing, and loading only places it.
 */
#include "shell/pending_window.h"

#include <QLabel>

#include "core/captions.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace shell {

FenetreEnAttente::FenetreEnAttente(const QString& nom, const QString& titre, QWidget* parent)
    : AnalysisWindow(parent) {
  setObjectName(nom);
  setWindowTitle(titre);
  ui::fixer_fond(this, zelto::kJaunePale);
  auto* l = new QLabel("Cette fenêtre n'est pas encore disponible dans cette version.", this);
  l->setGeometry(ui::px_rect(240, 240, 6000, 375));
}

void FenetreEnAttente::charger() { placer(0, 0, 7000, 2000); }

}  // namespace shell
