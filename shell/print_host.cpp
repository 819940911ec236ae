#include "shell/print_host.h"

#include <algorithm>

namespace shell {

bool PagesToPrint::none() const {
  return std::none_of(chosen.begin(), chosen.end(), [](bool b) { return b; });
}

ui::Echec add_pages(PrintHost& hote, const PagesToPrint& pages, bool& imprime) {
  ui::Echec echec;
  for (Vue v : by_rank(&ViewRow::print_rank)) {
    if (!pages[v]) continue;
    const bool reste_ouverte = view(v).stores_person;
    bool montree_pour_imprimer = false;
    if (!hote.ouverte(v)) {
      hote.calculer_et_montrer(v, reste_ouverte);
      montree_pour_imprimer = !reste_ouverte;
    }
    echec = hote.imprimer(v);
    if (!echec) imprime = true;
    if (montree_pour_imprimer) hote.cacher(v);
    if (echec) break;
  }
  return echec;
}

ui::Echec print_pages(PrintHost& hote, const PagesToPrint& pages) {
  if (pages.none()) return std::nullopt;
  const auto [prenom, nom] = hote.noms();
  const QString personne = (prenom + QLatin1Char(' ') + nom).trimmed();
  ui::fixer_titre_document(personne.isEmpty() ? QStringLiteral("Zelto")
                                              : QStringLiteral("Zelto - ") + personne);

  bool imprime = false;
  if (const ui::Echec echec = add_pages(hote, pages, imprime)) {
    ui::abandonner_document();
    return echec;
  }
  return imprime ? ui::terminer_document() : std::nullopt;
}

}  // namespace shell
