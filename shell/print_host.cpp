/*
 * Prints the chosen analysis windows through a PrintHost. add_pages takes the views in print-rank
 * order and opens each closed one for its print. print_pages sets the document's title, adds the
 * pages, then ends or drops the document.
 */
#include "shell/print_host.h"

#include <algorithm>

namespace shell {

bool PagesToPrint::none() const {
  return std::none_of(chosen.begin(), chosen.end(), [](bool b) { return b; });
}

ui::PrintFailure add_pages(PrintHost& hote, const PagesToPrint& pages, bool& imprime) {
  ui::PrintFailure echec;
  for (views::Vue v : views::by_rank(&views::ViewRow::print_rank)) {
    if (!pages[v]) continue;
    // This window stays open and ticked because the other windows compute from the person it
    // stores.
    const bool reste_ouverte = view(v).stores_person;
    bool montree_pour_imprimer = false;
    if (!hote.is_open(v)) {
      hote.compute_and_show(v, reste_ouverte);
      montree_pour_imprimer = !reste_ouverte;
    }
    echec = hote.imprimer(v);
    // On a failure the window opened for it is still hidden before the loop stops.
    if (!echec) imprime = true;
    if (montree_pour_imprimer) hote.hide_view(v);
    if (echec) break;
  }
  return echec;
}

ui::PrintFailure print_pages(PrintHost& hote, const PagesToPrint& pages) {
  if (pages.none()) return std::nullopt;
  const auto [prenom, nom] = hote.names();
  const QString personne = (prenom + QLatin1Char(' ') + nom).trimmed();
  // For example, "Marie" and "Dupont" give "Zelto - Marie Dupont", and two empty names give
  // "Zelto".
  ui::set_document_title(personne.isEmpty() ? QStringLiteral("Zelto")
                                            : QStringLiteral("Zelto - ") + personne);

  bool imprime = false;
  if (const ui::PrintFailure echec = add_pages(hote, pages, imprime)) {
    ui::abandon_document();
    return echec;
  }
  // When no page was added the document is neither finished nor dropped.
  return imprime ? ui::finish_document() : std::nullopt;
}

}  // namespace shell
