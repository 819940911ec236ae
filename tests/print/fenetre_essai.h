// A small analysis window for the printing tests: a frame with a value cell and a karma,
// a grey name row, two lines (one on the window, one in the frame), two buttons and the
// hidden title label, dressed for paper as the real windows are.
#pragma once

#include <QLabel>
#include <QString>
#include <array>

#include "core/captions.h"
#include "ui/analysis_window.h"
#include "ui/controls.h"
#include "ui/habillage.h"
#include "ui/twips.h"

namespace test_impression {

class FenetreEssai final : public ui::AnalysisWindow {
 public:
  // `vue` names the window in its title: "Zelto Pro - <vue> - <personne>".
  explicit FenetreEssai(QString vue = "Essai", QString personne = QStringLiteral("Hélène Durand"),
                        QWidget* parent = nullptr)
      : ui::AnalysisWindow(parent), vue_(std::move(vue)), personne_(std::move(personne)) {
    using ui::ControlSpec;
    using ui::Sorte;
    static const std::array<ControlSpec, 11> table = {{
        {.sorte = Sorte::Cadre, .nom = "Frame1", .left = 120, .top = 480, .width = 5400, .height = 3000,
         .caption = "Cadre", .fond = zelto::kJaunePale},
        {.sorte = Sorte::Label, .nom = "val", .index = 1, .conteneur = "Frame1", .left = 240, .top = 360,
         .width = 1200, .height = 255, .caption = "11/2", .fond = zelto::kBlanc},
        {.sorte = Sorte::Label, .nom = "karma", .conteneur = "Frame1", .left = 240, .top = 840, .width = 1200,
         .height = 255, .caption = "7", .police = {"MS Sans Serif", 12, true}, .fond = zelto::kJaunePale,
         .encre = zelto::kRougeKarma},
        {.sorte = Sorte::Ligne, .nom = "Line2", .conteneur = "Frame1", .left = 120, .top = 2000, .width = 5000,
         .height = 2000},
        {.sorte = Sorte::Label, .nom = "gris", .left = 6000, .top = 600, .width = 1500, .height = 300,
         .caption = "MARIE", .fond = zelto::kGrisNoms},
        {.sorte = Sorte::Ligne, .nom = "Line1", .left = 120, .top = 3700, .width = 8800, .height = 3700},
        {.sorte = Sorte::Bouton, .nom = "Command1", .left = 6000, .top = 1200, .width = 615, .height = 375,
         .caption = "-"},
        {.sorte = Sorte::Bouton, .nom = "Command2", .left = 6700, .top = 1200, .width = 615, .height = 375,
         .caption = "+"},
        {.sorte = Sorte::Label, .nom = "pied", .left = 120, .top = 3900, .width = 3000, .height = 255,
         .caption = "Pied de page"},
        {.sorte = Sorte::Label, .nom = "ltitre", .left = 0, .top = 0, .width = 2055, .height = 375,
         .police = {"Arial", 12, true}, .fond = zelto::kBlanc, .visible = false},
        {.sorte = Sorte::Label, .nom = "coin", .left = 8400, .top = 4200, .width = 600, .height = 300,
         .caption = "Coin"},
    }};
    setObjectName("f_essai");
    ui::fixer_fond(this, zelto::kJaunePale);
    ui::construire(this, table);
    resize(ui::px(9000), ui::px(4500));
  }

  void calcul() override {}
  void effacer() override {}
  void charger() override { placer(0, 0, 9120, 4950); }
  ui::Echec imprimer() override {
    ++impressions;
    return ui::imprimer_habillee(*this, tenue());
  }

  ui::TenuePapier tenue() const {
    ui::TenuePapier t;
    t.titre = ui::label(this, "ltitre");
    t.texte_titre = QStringLiteral("Zelto Pro - %1 - %2").arg(vue_, personne_);
    t.en_blanc = {const_cast<FenetreEssai*>(this), ui::controle(this, "Frame1"), ui::controle(this, "karma")};
    t.en_pale = {ui::controle(this, "val", 1)};
    t.caches = {ui::controle(this, "Command1"), ui::controle(this, "Command2")};
    return t;
  }

  int impressions = 0;

 private:
  QString vue_;
  QString personne_;
};

}  // namespace test_impression
