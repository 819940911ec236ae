#include <QLabel>

#include "ui/controls.h"
#include "ui/habillage.h"
#include "views/plan/f_plan.h"
#include "views/plan/life_plan.h"

namespace plan {

ui::Echec FPlan::imprimer() {
  ui::TenuePapier tenue;
  tenue.titre = ui::label(this, "ltitre");
  tenue.texte_titre = ui::titre_papier(QStringLiteral("Plan de vie"), personne_.record);
  tenue.en_blanc.push_back(this);
  // The value labels of the 23 rows, the year headers first, pale yellow on paper.
  tenue.fond_pale = 0xFFFFC0;
  ui::ajouter_controles(tenue.en_pale, this, "l_an", 1, kColonnes);
  for (const char* ligne : kLignes) ui::ajouter_controles(tenue.en_pale, this, ligne, 1, kColonnes);
  ui::ajouter_controles(tenue.caches, this, "Command1");
  ui::ajouter_controles(tenue.caches, this, "Command2");
  return ui::imprimer_habillee(*this, tenue);
}

}  // namespace plan
