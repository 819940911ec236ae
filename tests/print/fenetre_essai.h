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
#include "ui/paper_dressing.h"
#include "ui/twips.h"

namespace test_impression {

// The person and the boxes of the test windows, which compute nothing.
inline zelto::StoredPerson& personne_essai() {
  // These are function-local statics, so every test window in the process shares one person and
  // one set of boxes.
  static zelto::StoredPerson p;
  return p;
}
inline ui::MemoryBoxes& boxes_essai() {
  static ui::MemoryBoxes b;
  return b;
}

// calcul never reports a failure and effacer does nothing. charger only places the window, and
// imprimer counts the call, then prints the window dressed as tenue describes.
class FenetreEssai final : public ui::AnalysisWindow {
 public:
  // `vue` names the window in its title: "Zelto Pro - <vue> - <personne>".
  explicit FenetreEssai(QString vue = "Essai", QString personne = QStringLiteral("Hélène Durand"),
                        QWidget* parent = nullptr)
      : ui::AnalysisWindow(personne_essai(), boxes_essai(), parent),
        vue_(std::move(vue)),
        nom_personne_(std::move(personne)) {
    using ui::ControlSpec;
    using ui::Kind;
    // The table is static, built once and reused by every instance. It holds 11 controls, with
    // sizes in twips. Entries that name Frame1 as container go inside the frame. The val label
    // carries index 1 and is looked up as ("val", 1). ltitre has no caption and starts hidden; its
    // text comes from tenue.
    static const std::array<ControlSpec, 11> table = {{
        {.kind = Kind::Frame,
         .name = "Frame1",
         .left = 120,
         .top = 480,
         .width = 5400,
         .height = 3000,
         .caption = "Cadre",
         .back_color = zelto::kJaunePale},
        {.kind = Kind::Label,
         .name = "val",
         .index = 1,
         .container = "Frame1",
         .left = 240,
         .top = 360,
         .width = 1200,
         .height = 255,
         .caption = "11/2",
         .back_color = zelto::kBlanc},
        {.kind = Kind::Label,
         .name = "karma",
         .container = "Frame1",
         .left = 240,
         .top = 840,
         .width = 1200,
         .height = 255,
         .caption = "7",
         .font = {"MS Sans Serif", 12, true},
         .back_color = zelto::kJaunePale,
         .fore_color = zelto::kRougeKarma},
        {.kind = Kind::Line,
         .name = "Line2",
         .container = "Frame1",
         .left = 120,
         .top = 2000,
         .width = 5000,
         .height = 2000},
        {.kind = Kind::Label,
         .name = "gris",
         .left = 6000,
         .top = 600,
         .width = 1500,
         .height = 300,
         .caption = "MARIE",
         .back_color = zelto::kGrisNoms},
        {.kind = Kind::Line, .name = "Line1", .left = 120, .top = 3700, .width = 8800, .height = 3700},
        {.kind = Kind::Button,
         .name = "Command1",
         .left = 6000,
         .top = 1200,
         .width = 615,
         .height = 375,
         .caption = "-"},
        {.kind = Kind::Button,
         .name = "Command2",
         .left = 6700,
         .top = 1200,
         .width = 615,
         .height = 375,
         .caption = "+"},
        {.kind = Kind::Label,
         .name = "pied",
         .left = 120,
         .top = 3900,
         .width = 3000,
         .height = 255,
         .caption = "Pied de page"},
        {.kind = Kind::Label,
         .name = "ltitre",
         .left = 0,
         .top = 0,
         .width = 2055,
         .height = 375,
         .font = {"Arial", 12, true},
         .back_color = zelto::kBlanc,
         .visible = false},
        {.kind = Kind::Label,
         .name = "coin",
         .left = 8400,
         .top = 4200,
         .width = 600,
         .height = 300,
         .caption = "Coin"},
    }};
    // The window gets its pale yellow back color before the controls are built. It is then sized
    // from twips to pixels through ui::px.
    setObjectName("f_essai");
    ui::set_back_color(this, zelto::kJaunePale);
    ui::build_controls(this, table);
    resize(ui::px(9000), ui::px(4500));
  }

  std::optional<zelto::CheckFailure> calcul() override { return std::nullopt; }
  void effacer() override {}
  // The window is placed at 0,0 with 9120 x 4950 twips, a little larger than the 9000 x 4500 set
  // in the constructor.
  void charger() override { place(0, 0, 9120, 4950); }
  // The counter goes up before printing, so a call is counted even when print_dressed reports a
  // failure.
  ui::PrintFailure imprimer() override {
    ++impressions;
    return ui::print_dressed(*this, tenue());
  }

  // The title is "Zelto Pro - <vue> - <personne>". The white list holds the window itself, Frame1
  // and karma, the pale yellow ones. The pale list holds val, which is white on screen. Both
  // buttons go in the hidden list. const_cast is needed because tenue is const but the lists take
  // the window as a non-const pointer.
  ui::PaperLook tenue() const {
    ui::PaperLook t;
    t.title = ui::label(this, "ltitre");
    t.title_text = QStringLiteral("Zelto Pro - %1 - %2").arg(vue_, nom_personne_);
    t.white = {const_cast<FenetreEssai*>(this), ui::control(this, "Frame1"), ui::control(this, "karma")};
    t.pale = {ui::control(this, "val", 1)};
    t.hidden = {ui::control(this, "Command1"), ui::control(this, "Command2")};
    return t;
  }

  // Public so that tests can read how many times imprimer was called.
  int impressions = 0;

 private:
  // Both names are used only in the printed title text.
  QString vue_;
  QString nom_personne_;
};

}  // namespace test_impression
