#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/analysis_window.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace ui {
namespace {

constexpr ControlSpec kTable[] = {
    {.sorte = Sorte::Cadre, .nom = "Frame5", .left = 7560, .top = 480, .width = 2055, .height = 3495},
    {.sorte = Sorte::Label, .nom = "synth", .index = 0, .conteneur = "Frame5", .left = 530, .top = 510,
     .width = 615, .height = 375, .police = {"MS Sans Serif", 13.5, true}},
    {.sorte = Sorte::Label, .nom = "l_prenom", .left = 120, .top = 120, .width = 600, .height = 255,
     .caption = "Prénom", .fond = zelto::kGrisNoms},
    {.sorte = Sorte::Ligne, .nom = "Line1", .conteneur = "Frame5", .left = 150, .top = 150, .width = 1500,
     .height = 150},
};

TEST(Controles, TableCreeLesControlesNommesEnTwips) {
  QWidget fenetre;
  construire(&fenetre, kTable);
  QLabel* s0 = label(&fenetre, "synth", 0);
  ASSERT_NE(s0, nullptr);
  EXPECT_EQ(s0->parentWidget()->objectName(), "Frame5");
  EXPECT_EQ(s0->geometry(), QRect(px(530), px(510), px(615), px(375)));
  EXPECT_EQ(s0->font().pointSizeF(), 13.5);
  EXPECT_TRUE(s0->font().bold());
  EXPECT_EQ(label(&fenetre, "l_prenom")->text(), "Prénom");
  EXPECT_EQ(fond(label(&fenetre, "l_prenom")), couleur(zelto::kGrisNoms));
  EXPECT_NE(controle<QGroupBox>(&fenetre, "Frame5"), nullptr);
  auto* ligne = controle<LigneWidget>(&fenetre, "Line1");
  ASSERT_NE(ligne, nullptr);
  ligne->fixer_points(150, 490, 1500, 490);
  EXPECT_EQ(ligne->y1(), 490);
}

TEST(Controles, AppliquerEcritCeQuiEstEcritSeulement) {
  QWidget fenetre;
  construire(&fenetre, kTable);
  label(&fenetre, "l_prenom")->setText("ancien");
  zelto::Captions c;
  c.set("synth", 0, {.text = "11/2", .color = zelto::kRougeKarma});
  c.unwritten("l_prenom");
  appliquer(&fenetre, c);
  EXPECT_EQ(label(&fenetre, "synth", 0)->text(), "11/2");
  EXPECT_EQ(encre(label(&fenetre, "synth", 0)), QColor(192, 0, 0));
  EXPECT_EQ(label(&fenetre, "l_prenom")->text(), "ancien");

  c.set("synth", 0, {.text = "6"});
  appliquer(&fenetre, c);
  EXPECT_EQ(encre(label(&fenetre, "synth", 0)), couleur_texte_normale());
}

TEST(Controles, BordureEtTriangle) {
  constexpr ControlSpec table[] = {
      {.sorte = Sorte::Label, .nom = "vie", .index = 6, .left = 840, .top = 960, .width = 495, .height = 255,
       .bordure = true},
      {.sorte = Sorte::Label, .nom = "vie", .index = 7, .left = 840, .top = 1320, .width = 495, .height = 255},
      {.sorte = Sorte::Forme, .nom = "Shape3", .left = 455, .top = 495, .width = 790, .height = 700,
       .dessin = Dessin::Triangle},
  };
  QWidget fenetre;
  construire(&fenetre, table);
  EXPECT_EQ(label(&fenetre, "vie", 6)->frameShape(), QFrame::Box);
  EXPECT_EQ(label(&fenetre, "vie", 7)->frameShape(), QFrame::NoFrame);
  // The triangle is drawn inside its box: apex at the top middle, base along the bottom.
  auto* forme = controle<FormeWidget>(&fenetre, "Shape3");
  ASSERT_NE(forme, nullptr);
  forme->setAttribute(Qt::WA_TranslucentBackground);
  const QImage image = forme->grab().toImage();
  const auto trace = [&](int x, int y) {  // any ink within two pixels of (x, y)
    for (int dy = -2; dy <= 2; ++dy)
      if (image.valid(x, y + dy) && image.pixelColor(x, y + dy).alpha() != 0) return true;
    return false;
  };
  const int milieu = image.width() / 2;
  EXPECT_TRUE(trace(milieu, 2));
  EXPECT_FALSE(trace(2, 2));
  EXPECT_TRUE(trace(milieu, image.height() - 3));
  EXPECT_FALSE(trace(milieu, image.height() / 2));
}

class FenetreTest : public AnalysisWindow {
 public:
  void calcul() override {}
  void effacer() override {}
  void charger() override { placer(0, 0, 13900, 8625); }
};

TEST(Controles, FenetreDAnalysePlaceeEtDechargee) {
  QMdiArea zone;
  zone.resize(1300, 800);
  auto* f = new FenetreTest;
  QMdiSubWindow* sous = zone.addSubWindow(f);
  f->charger();
  EXPECT_EQ(sous->size(), QSize(px(13900), px(8625)));
  bool dechargee = false;
  QObject::connect(f, &AnalysisWindow::dechargee, [&] { dechargee = true; });
  delete sous;
  EXPECT_TRUE(dechargee);
}

}  // namespace
}  // namespace ui
