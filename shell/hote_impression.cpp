/*
 * Prints the chosen analysis pages as one document titled with the person's names, in the fixed
 * order character, plan, year, trace. A closed window is computed and shown for its page, then
 * hidden again, except the character chart, which stays open. The first failure skips the
 * remaining pages and abandons the document.
 */
#include "shell/hote_impression.h"

namespace shell {

ui::Echec imprimer_pages(HoteImpression& hote, const PagesAImprimer& pages) {
  if (pages.aucune()) return std::nullopt;
  const auto [prenom, nom] = hote.noms();
  const QString personne = (prenom + QLatin1Char(' ') + nom).trimmed();
  // With both names blank the title is just "Zelto".
  ui::fixer_titre_document(personne.isEmpty() ? QStringLiteral("Zelto") : QStringLiteral("Zelto - ") + personne);

  bool imprime = false;
  ui::Echec echec;
  const auto imprimer_vue = [&](Vue v, bool reste_ouverte) {
    if (echec) return;
    bool montree_pour_imprimer = false;
    if (!hote.ouverte(v)) {
      hote.calculer_et_montrer(v, reste_ouverte);
      montree_pour_imprimer = !reste_ouverte;
    }
    echec = hote.imprimer(v);
    if (!echec) imprime = true;
    // Only windows shown for this print are hidden; one already open stays as it was.
    if (montree_pour_imprimer) hote.cacher(v);
  };
  if (pages.caractere) imprimer_vue(Vue::Caractere, true);
  if (pages.plan) imprimer_vue(Vue::Plan, false);
  if (pages.annee) imprimer_vue(Vue::Annee, false);
  if (pages.trace) imprimer_vue(Vue::Trace, false);

  if (echec) {
    ui::abandonner_document();
    return echec;
  }
  return imprime ? ui::terminer_document() : std::nullopt;
}

}  // namespace shell
