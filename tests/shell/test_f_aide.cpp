/*
 * Checks the "Définitions" help window FAide as built for each of four views. It checks the window
 * name, title, size and background, the bold yellow heading, the scrolling text box and how many
 * definition lines the box holds. Some lines are compared exactly, with their blank lines and
 * trailing spaces. For the character view it also checks the captions beside the drawing, the
 * shapes, the image and the zig-zag lines, and it samples rendered pixels for the line colours. A
 * last test checks that this window opens centred on the primary screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "shell/f_aide.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace shell {
namespace {

// Splits the text box's content into lines; since the text ends with a newline, the split's final
// empty piece is dropped, so a size of 21 means 21 written lines.
QStringList lignes_affichees(const FAide& aide) {
  const QString texte = aide.findChild<QPlainTextEdit*>("Text1")->toPlainText();
  EXPECT_TRUE(texte.endsWith('\n'));  // the last definition ends its line too
  QStringList l = texte.split('\n');
  l.removeLast();
  return l;
}

TEST(Definitions, FenetresCommeDessinees) {
  const QColor face = QApplication::palette().color(QPalette::Button);
  // One row per view: its object name, heading text, expected geometry and colours, and the line
  // count read through lignes_affichees.
  const struct {
    views::Vue vue;
    const char* nom;
    const char* title;
    QSize taille;  // client size, twips / 15
    QColor fond;
    QRect texte;  // text box
    int lignes;
  } cas[] = {
      {views::Vue::Caractere, "f_aide", "Caractère", {816, 536}, Qt::white, {0, 328, 817, 209}, 21},
      {views::Vue::Plan, "f_aide2", "Plan de vie", {816, 534}, Qt::white, {0, 24, 817, 513}, 20},
      {views::Vue::Trace, "f_aide3", "Tracé de vie", {816, 536}, face, {0, 24, 817, 513}, 13},
      {views::Vue::Annee, "f_aide4", "Année", {815, 536}, face, {0, 24, 817, 513}, 15},
  };
  for (const auto& c : cas) {
    // Tags any failure in this iteration with the window's object name.
    SCOPED_TRACE(c.nom);
    FAide aide(c.vue);
    EXPECT_EQ(aide.objectName(), c.nom);
    EXPECT_EQ(aide.windowTitle(), "Définitions");
    EXPECT_TRUE(aide.isWindow());
    // Neither button hint may be set; the mask tests both hints at once.
    EXPECT_FALSE(aide.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(aide.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(aide.size(), c.taille);
    EXPECT_EQ(ui::back_color(&aide), c.fond);

    QLabel* titre = ui::label(&aide, "Label1");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(titre->geometry(), QRect(0, 0, 817, 25));
    EXPECT_EQ(ui::back_color(titre), QColor(255, 255, 128));
    EXPECT_TRUE(titre->font().bold());
    EXPECT_EQ(titre->font().pointSizeF(), 12);
    EXPECT_TRUE(titre->alignment() & Qt::AlignHCenter);

    auto* texte = aide.findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->geometry(), c.texte);
    EXPECT_EQ(texte->font().pointSizeF(), 12);
    EXPECT_EQ(texte->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The text box is expected to accept typing.
    EXPECT_FALSE(texte->isReadOnly());
    EXPECT_EQ(lignes_affichees(aide).size(), c.lignes);
  }
}

TEST(Definitions, LignesDontLesBlancsComptent) {
  // Lines whose exact text must match, trailing spaces and empty lines included; `ligne` counts
  // from 1, hence the `- 1` below.
  const struct {
    views::Vue vue;
    int ligne;  // from 1
    const char* texte;
  } cas[] = {
      {views::Vue::Caractere, 1,
       "Inclusion : Répartition des lettres en fonction de leur valeur numérologique :"},
      {views::Vue::Caractere, 11, ""},
      {views::Vue::Caractere, 15, "Facilité : 9 -  Difficulté"},
      {views::Vue::Caractere, 16, ""},
      {views::Vue::Caractere, 21, "1ère voyelle : 1ère voyelle du prénom"},
      {views::Vue::Plan, 19, "Cycle des anciens : Année de naissance x  années de vie"},
      {views::Vue::Plan, 20, "Arcane de l'âge : Âge + Année personnelle"},
      {views::Vue::Trace, 11,
       "Cycle de réalisation : Individialisation - Association - Expression - Travail - Liberté - "
       "Responsabilité - Intériorisation "},
      {views::Vue::Trace, 12, "- Matérialisation - Accumulation"},
      {views::Vue::Annee, 5,
       "Apogées ou trimestres : Les 4 périodes de l'année déterminées par addition des jours de naissance, "
       "mois de "},
      {views::Vue::Annee, 8, "des point d'alertes donnés pour l'année. "},
      {views::Vue::Annee, 10, "changement) "},
      {views::Vue::Annee, 12, "changement) "},
      {views::Vue::Annee, 13,
       "Ambiance = Année + Mois + Sous-cycle (les chiffres entre parenthèses donnent le jour de changement)"},
  };
  for (const auto& c : cas) {
    FAide aide(c.vue);
    const QStringList lignes = lignes_affichees(aide);
    // Guards the index below; a failure here ends the whole test, not just this case.
    ASSERT_GE(lignes.size(), c.ligne);
    EXPECT_EQ(lignes[c.ligne - 1], QString::fromUtf8(c.texte))
        << aide.objectName().toStdString() << " " << c.ligne;
  }
}

TEST(Definitions, LegendeDuCaractere) {
  FAide aide(views::Vue::Caractere);
  // Captions by object name, with their top edge in twips; all of them start 1200 twips from the
  // left.
  const struct {
    const char* nom;
    int top;
    const char* texte;
  } legendes[] = {
      {"Label2", 600, "Nombre intime (Somme des voyelles)"},
      {"Label3", 1200, "Nombre de réalisation (Somme des consonnes)"},
      {"Label4", 1800, "Nombre d 'expression (Somme des lettres)"},
      {"Label5", 2400, "Chemin de vie (somme des chiffres de la date de naissance)"},
      {"Label6", 3120, "Apogées (addition des chiffres de la date de naissance)"},
      {"Label7", 3720, "Défis (soustraction des chiffres de la date de naissance)"},
      {"Label8", 4320,
       "Triangle de vie : Première lettre du prénom - somme des lettres du prénom - dernière lettre du "
       "prénom"},
  };
  for (const auto& l : legendes) {
    QLabel* label = ui::label(&aide, l.nom);
    ASSERT_NE(label, nullptr) << l.nom;
    EXPECT_EQ(label->text(), QString::fromUtf8(l.texte));
    // The designed width, or up to the window's edge when the caption needs more: the
    // substituted font runs wider than the design's, and a caption is never cut.
    EXPECT_EQ(label->pos(), ui::px_point(1200, l.top));
    EXPECT_EQ(label->height(), ui::px(375));
    EXPECT_GE(label->width(), ui::px(10695));
    // The caption's inner width must hold the whole text in the font actually used.
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())) << l.nom;
    // right() is the last pixel column, so it must stay at or below width() - 1.
    EXPECT_LE(label->geometry().right(), aide.width() - 1) << l.nom;
    EXPECT_EQ(ui::back_color(label), Qt::white);
    EXPECT_EQ(label->font().pointSizeF(), 12);
  }
  EXPECT_EQ(ui::control(&aide, "Shape1")->geometry(), ui::px_rect(120, 480, 495, 615));
  EXPECT_EQ(ui::control(&aide, "Shape2")->geometry(), ui::px_rect(180, 1200, 375, 375));

  QLabel* image = ui::label(&aide, "Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->geometry(), ui::px_rect(120, 3000, 900, 1200));
  EXPECT_FALSE(image->pixmap().isNull());

  // The zig-zag runs through seven points; the red triangle is drawn 3 pixels wide.
  const QPoint zigzag[] = {{120, 2760}, {240, 2400}, {360, 2760}, {480, 2400},
                           {600, 2760}, {720, 2400}, {840, 2760}};
  // Six segments, Line4 to Line9, join consecutive points: segment i runs from zigzag[i] to
  // zigzag[i + 1], with end points reported in the same twip coordinates as the table.
  for (int i = 0; i < 6; ++i) {
    auto* ligne = ui::control<ui::LineWidget>(&aide, QString("Line%1").arg(4 + i).toUtf8().constData());
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(QPoint(ligne->x1(), ligne->y1()), zigzag[i]);
    EXPECT_EQ(QPoint(ligne->x2(), ligne->y2()), zigzag[i + 1]);
  }

  // Drawn: green under the zig-zag's first stroke, dark red on the triangle's base.
  aide.resize(aide.size());
  // grab() renders the window into a pixmap whose pixels are read below.
  const QImage vue = aide.grab().toImage();
  // Thin lines are antialiased: look for the dominant hue near the point.
  auto teinte_proche = [&](QPoint centre, auto teinte) {
    // Scans the 3×3 block around the point, so an antialiased pixel one step off still counts.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (teinte(vue.pixelColor(centre + QPoint(dx, dy)))) return true;
    return false;
  };
  // Green counts when the green channel exceeds both red and blue by more than 50.
  auto vert = [](QColor c) { return c.green() > c.red() + 50 && c.green() > c.blue() + 50; };
  // Red must exceed green by more than 60 but stay under 200, which rejects a bright pure red.
  auto rouge_sombre = [](QColor c) { return c.red() > c.green() + 60 && c.red() < 200; };
  EXPECT_TRUE(teinte_proche(ui::px_point(180, 2580), vert));          // middle of (120,2760)-(240,2400)
  EXPECT_TRUE(teinte_proche(ui::px_point(480, 4680), rouge_sombre));  // middle of the base
}

TEST(Definitions, CaractereCentreeSurLEcran) {
  FAide aide(views::Vue::Caractere);
  const QRect ecran = QApplication::primaryScreen()->availableGeometry();
  // A tolerance of one pixel allows for rounding when halving the window and screen sizes.
  EXPECT_LE(std::abs(aide.geometry().center().x() - ecran.center().x()), 1);
  EXPECT_LE(std::abs(aide.geometry().center().y() - ecran.center().y()), 1);
}

}  // namespace
}  // namespace shell
