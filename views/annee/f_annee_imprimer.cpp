/*
 * Prints the "Année" window dressed for paper: the title label gets the person's paper title, the
 * window is white, the value cells are listed as pale, both year buttons are hidden, and
 * imprimer_habillee prints the result.
 */
#include <QLabel>

#include "ui/controls.h"
#include "ui/habillage.h"
#include "views/annee/f_annee.h"
#include "views/annee/year_view.h"

namespace annee {

ui::Echec FAnnee::imprimer() {
  ui::TenuePapier tenue;
  tenue.titre = ui::label(this, "ltitre");
  tenue.texte_titre = ui::titre_papier(QStringLiteral("Année"), personne_.record);
  tenue.en_blanc.push_back(this);
  tenue.fond_pale = 0xFFFFC0;
  // l_au and l_ap are taken at indexes 0 and 1, the apogées and differences at 1 to 5, the month
  // rows at 1 to 15.
  for (const char* ligne : {"l_au", "l_ap"}) ui::ajouter_controles(tenue.en_pale, this, ligne, 0, 1);
  for (const char* ligne : {"l_apog", "l_diff"}) ui::ajouter_controles(tenue.en_pale, this, ligne, 1, 5);
  for (const char* ligne : {"l_mu", "l_mp", "l_sc", "l_per", "l_amb", "l_resm"})
    ui::ajouter_controles(tenue.en_pale, this, ligne, 1, kColonnes);
  ui::ajouter_controles(tenue.en_pale, this, "residuan");
  ui::ajouter_controles(tenue.en_pale, this, "residuan2");
  ui::ajouter_controles(tenue.caches, this, "Command1");
  ui::ajouter_controles(tenue.caches, this, "Command2");
  return ui::imprimer_habillee(*this, tenue);
}

}  // namespace annee
