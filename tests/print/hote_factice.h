// The main window as the print dialog sees it, with a small window per view whose page is
// titled after the view, and a log of what was asked of it.
#pragma once

#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "fenetre_essai.h"
#include "shell/print_host.h"

namespace test_impression {

using views::Vue;

// Each view gets the title its test window shows and the word the journal uses. The tests match
// page titles and journal lines against these strings, so changing one changes what they look for.
// The empty return only serves values outside the four cases.
inline QString nom_vue(views::Vue v) {
  switch (v) {
    case views::Vue::Caractere: return "Caractère";
    case views::Vue::Plan: return "Plan de vie";
    case views::Vue::Trace: return "Tracé de vie";
    case views::Vue::Annee: return "Année";
  }
  return {};
}

// Each request from the dialog is logged in journal as one line, such as "montrer Plan de vie et
// cocher", so a test can compare the whole sequence with a single list.
class HoteFactice final : public shell::PrintHost {
 public:
  HoteFactice() {
    for (views::Vue v : {views::Vue::Caractere, views::Vue::Plan, views::Vue::Trace, views::Vue::Annee})
      fenetres[v] = std::make_unique<FenetreEssai>(nom_vue(v), "Marie Dupont");
  }
  // count comes first, so a view that was never shown reads as closed and at() never throws.
  bool is_open(views::Vue v) const override { return ouvertes.count(v) && ouvertes.at(v); }
  void compute_and_show(views::Vue v, bool cocher) override {
    journal << "montrer " + nom_vue(v) + (cocher ? " et cocher" : "");
    ouvertes[v] = true;
    if (cocher) cochees[v] = true;
    fenetres[v]->show();
  }
  void hide_view(views::Vue v) override {
    journal << "cacher " + nom_vue(v);
    ouvertes[v] = false;
    fenetres[v]->hide();
  }
  ui::PrintFailure imprimer(views::Vue v) override {
    // The line gets " (cachée)" when the window is not visible at print time, so a print that came
    // before its show stands out in the journal.
    journal << "imprimer " + nom_vue(v) + (fenetres[v]->isVisible() ? "" : " (cachée)");
    // When echoue names this view, its window is not printed and this error goes back to the
    // dialog instead.
    if (echoue == v) return ui::PrintError{"La fenêtre n'a pas pu s'imprimer."};
    return fenetres[v]->imprimer();
  }
  std::pair<QString, QString> names() const override { return {"Marie", "Dupont"}; }

  std::map<views::Vue, std::unique_ptr<FenetreEssai>> fenetres;
  // is_open reads ouvertes and the tests read cochees; tests clear both between cases.
  std::map<views::Vue, bool> ouvertes;
  std::map<views::Vue, bool> cochees;
  std::optional<views::Vue> echoue;
  QStringList journal;
};

}  // namespace test_impression
