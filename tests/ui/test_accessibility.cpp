// The caption a screen reader reads before a value, found in the window's control table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "ui/accessibility.h"
#include "ui/controls.h"

namespace ui {
namespace {

// A small window: a value with its caption on the left, a column under a caption, a value
// in a titled frame, and rows 240 twips apart whose labels overlap by 15 twips.
constexpr zelto::LabelGroup v{.name = "v", .first = 0, .last = 7};
const zelto::LabelList kValeurs("essai", {v});

constexpr ControlSpec kTable[] = {
    {.name = "Label1", .left = 120, .top = 120, .width = 855, .height = 255, .caption = "Nombre de vie :"},
    {.name = "v", .index = 0, .left = 1080, .top = 120, .width = 615, .height = 255},
    {.name = "Label2", .left = 3000, .top = 120, .width = 615, .height = 255, .caption = "Apogée"},
    {.name = "v", .index = 1, .left = 3060, .top = 480, .width = 495, .height = 255},
    {.name = "v", .index = 2, .left = 3060, .top = 1200, .width = 495, .height = 255},
    {.kind = Kind::Frame,
     .name = "Frame1",
     .left = 120,
     .top = 2000,
     .width = 2000,
     .height = 900,
     .caption = "JN"},
    {.name = "v", .index = 3, .container = "Frame1", .left = 240, .top = 240, .width = 1335, .height = 255},
    {.name = "Label3", .left = 120, .top = 3000, .width = 855, .height = 255, .caption = "Influence :"},
    {.name = "v", .index = 4, .left = 1080, .top = 3000, .width = 1335, .height = 255},
    {.name = "Label4", .left = 120, .top = 3240, .width = 855, .height = 255, .caption = "Difficulté :"},
    {.name = "v", .index = 5, .left = 1080, .top = 3240, .width = 1335, .height = 255},
    // Further along the row: the value between is no caption.
    {.name = "v", .index = 6, .left = 2500, .top = 3240, .width = 600, .height = 255},
    // Nothing beside or above it.
    {.name = "v", .index = 7, .left = 6000, .top = 4000, .width = 600, .height = 255},
};

TEST(LegendesDesValeurs, TrouveesAGaucheDessusOuSurLeCadre) {
  const std::vector<QString> legendes = value_captions(kTable, kValeurs);
  ASSERT_EQ(legendes.size(), 8u);
  const QString attendu[] = {"Nombre de vie", "Apogée",     "Apogée",     "JN",
                             "Influence",     "Difficulté", "Difficulté", ""};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(legendes[static_cast<std::size_t>(i)], attendu[i]) << "v(" << i << ")";
}

TEST(LegendesDesValeurs, LuesAvecLaValeur) {
  QWidget fenetre;
  build_controls(&fenetre, kTable);
  QLabel* l = label(&fenetre, "v", 0);
  set_value_caption(l, "Nombre de vie :");
  l->setText("7");
  EXPECT_EQ(spoken_value(l), "Nombre de vie : 7");
  l->clear();
  EXPECT_EQ(spoken_value(l), "Nombre de vie") << "an empty value reads as its caption alone";
  QLabel* seule = label(&fenetre, "v", 7);
  seule->setText("5");
  EXPECT_EQ(spoken_value(seule), "5");
}

}  // namespace
}  // namespace ui
