/*
 * Tests the table-driven Qt controls. build_controls turns ControlSpec entries, measured in twips,
 * into named child widgets, which lookups by name and index find again. ValueLabels ties a
 * zelto::LabelList to those widgets and applies Captions to them. clear_controls and
 * paper_controls follow the Clear and Paper marks in a table. Labels can draw a box border, and
 * shapes paint a triangle. An AnalysisWindow subclass is placed inside an MDI area and signals
 * when it is unloaded. Each test builds its own window; only the static label lists and
 * FenetreTest's static person and boxes outlive a single test.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/labels.h"
#include "ui/analysis_window.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace ui {
namespace {

// synth(0) and Line1 name Frame5 as their container, so they become children of the frame.
// l_prenom has no container and sits directly on the window.
constexpr ControlSpec kTable[] = {
    {.kind = Kind::Frame, .name = "Frame5", .left = 7560, .top = 480, .width = 2055, .height = 3495},
    {.kind = Kind::Label,
     .name = "synth",
     .index = 0,
     .container = "Frame5",
     .left = 530,
     .top = 510,
     .width = 615,
     .height = 375,
     .font = {"MS Sans Serif", 13.5, true}},
    {.kind = Kind::Label,
     .name = "l_prenom",
     .left = 120,
     .top = 120,
     .width = 600,
     .height = 255,
     .caption = "Prénom",
     .back_color = zelto::kGrisNoms},
    {.kind = Kind::Line,
     .name = "Line1",
     .container = "Frame5",
     .left = 150,
     .top = 150,
     .width = 1500,
     .height = 150},
};

TEST(Controles, TableCreeLesControlesNommesEnTwips) {
  QWidget fenetre;
  build_controls(&fenetre, kTable);
  QLabel* s0 = label(&fenetre, "synth", 0);
  ASSERT_NE(s0, nullptr);
  EXPECT_EQ(s0->parentWidget()->objectName(), "Frame5");
  // Qt geometry is relative to the parent, here the frame, so the frame's own 7560/480 offset does
  // not appear; px converts each twip value to pixels.
  EXPECT_EQ(s0->geometry(), QRect(px(530), px(510), px(615), px(375)));
  EXPECT_EQ(s0->font().pointSizeF(), 13.5);
  EXPECT_TRUE(s0->font().bold());
  EXPECT_EQ(label(&fenetre, "l_prenom")->text(), "Prénom");
  // The table's colour constant goes through color() before the comparison with the label's actual
  // background.
  EXPECT_EQ(back_color(label(&fenetre, "l_prenom")), color(zelto::kGrisNoms));
  EXPECT_NE(control<QGroupBox>(&fenetre, "Frame5"), nullptr);
  auto* ligne = control<LineWidget>(&fenetre, "Line1");
  ASSERT_NE(ligne, nullptr);
  // y1() returns 490 exactly as passed, so the line keeps the values set_points received.
  ligne->set_points(150, 490, 1500, 490);
  EXPECT_EQ(ligne->y1(), 490);
}

// The labels that the table above gives values to.
namespace etiquettes {
// first = last = 0 makes a group holding synth(0) alone; l_prenom is derived from it with
// single_after, and the list below holds both.
inline constexpr zelto::LabelGroup synth{.name = "synth", .first = 0, .last = 0};
inline constexpr auto l_prenom = zelto::single_after(synth, "l_prenom");
}  // namespace etiquettes

// Function-local static: built once on first call and then shared by every test that calls this
// function.
const zelto::LabelList& liste_essai() {
  static const zelto::LabelList liste("f_essai", {etiquettes::synth, etiquettes::l_prenom});
  return liste;
}

TEST(Controles, LesValeursNEcriventQueCeQuiEstEcrit) {
  QWidget fenetre;
  build_controls(&fenetre, kTable);
  const ValueLabels valeurs(&fenetre, liste_essai());
  // The text is written directly on the widget so the test can see that an unwritten caption
  // leaves it untouched.
  label(&fenetre, "l_prenom")->setText("ancien");
  zelto::Captions c(liste_essai());
  // kRougeKarma must come out as the foreground QColor(192, 0, 0).
  c.set(etiquettes::synth[0], {.text = "11/2", .color = zelto::kRougeKarma});
  // l_prenom is marked unwritten, so apply must leave its "ancien" text in place.
  c.unwritten(etiquettes::l_prenom());
  valeurs.apply(c);
  EXPECT_EQ(label(&fenetre, "synth", 0)->text(), "11/2");
  EXPECT_EQ(fore_color(label(&fenetre, "synth", 0)), QColor(192, 0, 0));
  EXPECT_EQ(label(&fenetre, "l_prenom")->text(), "ancien");

  // Setting synth(0) again without a colour makes apply restore the normal text colour instead of
  // keeping the earlier red.
  c.set(etiquettes::synth[0], {.text = "6"});
  valeurs.apply(c);
  EXPECT_EQ(fore_color(label(&fenetre, "synth", 0)), normal_text_color());
}

// A label of the list that the window lacks, or captions of another window, are errors in
// every build: nothing is skipped in silence.
TEST(Controles, UneValeurSansControleEstUneErreur) {
  QWidget fenetre;
  build_controls(&fenetre, kTable);
  // array_after adds l_ap(7), which kTable lacks, so constructing ValueLabels must throw a
  // logic_error whose message names that label.
  static const zelto::LabelList liste(
      "f_essai", {etiquettes::synth, zelto::array_after(etiquettes::synth, "l_ap", 7, 7)});
  // A try/catch rather than EXPECT_THROW is used so the message text can be inspected.
  try {
    ValueLabels valeurs(&fenetre, liste);
    FAIL() << "l_ap(7) has no control";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("l_ap(7)"), std::string::npos) << e.what();
  }
  // These captions belong to the list "f_autre", not the "f_essai" list the ValueLabels was built
  // from, so apply must reject them.
  static const zelto::LabelList autre("f_autre", {etiquettes::synth});
  const ValueLabels valeurs(&fenetre, liste_essai());
  EXPECT_THROW(valeurs.apply(zelto::Captions(autre)), std::logic_error);
}

// `effacer` and the paper read the table: what it marks and nothing else.
TEST(Controles, EffacerEtPapierSuiventLaTable) {
  // Each entry carries its own Clear and Paper marks: d has neither, and the button e is marked
  // Hidden.
  constexpr ControlSpec table[] = {
      {.name = "a",
       .caption = "A",
       .fore_color = zelto::kRougeKarma,
       .clear = Clear::Text,
       .paper = Paper::White},
      {.name = "b", .caption = "B", .clear = Clear::TextAndFore, .paper = Paper::Pale},
      {.name = "c", .caption = "C", .back_color = zelto::kJaunePale, .clear = Clear::TextAndBack},
      {.name = "d", .caption = "D"},
      {.kind = Kind::Button, .name = "e", .caption = "+", .paper = Paper::Hidden},
  };
  QWidget fenetre;
  build_controls(&fenetre, table);
  // Colours are changed after building so clearing has something to reset: b's foreground should
  // return to normal, and c's background to the table's kJaunePale.
  set_fore_color(label(&fenetre, "b"), color(zelto::kRougeKarma));
  set_back_color(label(&fenetre, "c"), zelto::kBlanc);
  // After clearing, a loses its text but keeps its red foreground, b loses text and foreground
  // colour, c gets its table background back, and d stays as built.
  clear_controls(&fenetre, table);
  EXPECT_EQ(label(&fenetre, "a")->text(), "");
  EXPECT_EQ(fore_color(label(&fenetre, "a")), color(zelto::kRougeKarma));  // the text alone
  EXPECT_EQ(label(&fenetre, "b")->text(), "");
  EXPECT_EQ(fore_color(label(&fenetre, "b")), normal_text_color());
  EXPECT_EQ(back_color(label(&fenetre, "c")), color(zelto::kJaunePale));
  EXPECT_EQ(label(&fenetre, "d")->text(), "D");

  // Each call must return exactly the controls marked with that paper mode; c and d, with no paper
  // mark, appear in none of the three lists.
  EXPECT_EQ(paper_controls(&fenetre, table, Paper::White), std::vector<QWidget*>{label(&fenetre, "a")});
  EXPECT_EQ(paper_controls(&fenetre, table, Paper::Pale), std::vector<QWidget*>{label(&fenetre, "b")});
  EXPECT_EQ(paper_controls(&fenetre, table, Paper::Hidden), std::vector<QWidget*>{control(&fenetre, "e")});
}

TEST(Controles, BordureEtTriangle) {
  // Only vie(6) sets border, so it alone gets a box frame.
  constexpr ControlSpec table[] = {
      {.kind = Kind::Label,
       .name = "vie",
       .index = 6,
       .left = 840,
       .top = 960,
       .width = 495,
       .height = 255,
       .border = true},
      {.kind = Kind::Label, .name = "vie", .index = 7, .left = 840, .top = 1320, .width = 495, .height = 255},
      {.kind = Kind::Shape,
       .name = "Shape3",
       .left = 455,
       .top = 495,
       .width = 790,
       .height = 700,
       .shape = ShapeKind::Triangle},
  };
  QWidget fenetre;
  build_controls(&fenetre, table);
  EXPECT_EQ(label(&fenetre, "vie", 6)->frameShape(), QFrame::Box);
  EXPECT_EQ(label(&fenetre, "vie", 7)->frameShape(), QFrame::NoFrame);
  // The triangle is drawn inside its box: apex at the top middle, base along the bottom.
  auto* forme = control<ShapeWidget>(&fenetre, "Shape3");
  ASSERT_NE(forme, nullptr);
  // A translucent background makes unpainted pixels grab with alpha 0, so only the shape's ink
  // counts as a trace.
  forme->setAttribute(Qt::WA_TranslucentBackground);
  const QImage image = forme->grab().toImage();
  // Checking five pixels vertically keeps pen width and rounding from making the probe miss a
  // line.
  const auto trace = [&](int x, int y) {  // any ink within two pixels of (x, y)
    for (int dy = -2; dy <= 2; ++dy)
      if (image.valid(x, y + dy) && image.pixelColor(x, y + dy).alpha() != 0) return true;
    return false;
  };
  const int milieu = image.width() / 2;
  // Apex at the top middle is inked, the top-left corner is empty, the base at the bottom middle
  // is inked, and the centre is empty, so the triangle is an outline rather than filled.
  EXPECT_TRUE(trace(milieu, 2));
  EXPECT_FALSE(trace(2, 2));
  EXPECT_TRUE(trace(milieu, image.height() - 3));
  EXPECT_FALSE(trace(milieu, image.height() / 2));
}

// A minimal subclass: calcul reports no failure, effacer does nothing, and charger only places the
// window at 13900 × 8625 twips.
class FenetreTest : public AnalysisWindow {
 public:
  FenetreTest() : AnalysisWindow(personne_, boxes_) {}
  std::optional<zelto::CheckFailure> calcul() override { return std::nullopt; }
  void effacer() override {}
  void charger() override { place(0, 0, 13900, 8625); }

 private:
  // Inline statics exist before the base constructor runs, which ordinary members would not, so
  // they can be passed to AnalysisWindow.
  inline static zelto::StoredPerson personne_;
  inline static MemoryBoxes boxes_;
};

TEST(Controles, FenetreDAnalysePlaceeEtDechargee) {
  QMdiArea zone;
  zone.resize(1300, 800);
  auto* f = new FenetreTest;
  QMdiSubWindow* sous = zone.addSubWindow(f);
  f->charger();
  // The size is checked on the MDI subwindow that wraps f, so place sizes that frame and not only
  // f.
  EXPECT_EQ(sous->size(), QSize(px(13900), px(8625)));
  bool unloaded = false;
  QObject::connect(f, &AnalysisWindow::unloaded, [&] { unloaded = true; });
  // Deleting the subwindow destroys f as its child; unloaded must be emitted before delete
  // returns, while the captured flag still exists.
  delete sous;
  EXPECT_TRUE(unloaded);
}

}  // namespace
}  // namespace ui
