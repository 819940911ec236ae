// The main window with the program's own four analysis windows: what the user sees after
// the commands, on the worked example of Marie Dupont born 12 July 1975.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "shell/f_mdi.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"

namespace shell {
namespace {

using zelto::Champ;

std::map<QString, QString> textes_des_labels(const QWidget* w) {
  std::map<QString, QString> textes;
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (!l->objectName().isEmpty()) textes[l->objectName()] = l->text();
  return textes;
}

class AvecLesVraiesFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<FMdi>(program_windows(),
                               people::DataFolder{donnees.path().toStdString() + "/", true});
    f->show();
  }
  void TearDown() override {
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void saisir(const char* prenom, const char* nom, const char* jour, const char* mois, const char* annee) {
    test_support::saisir(*f, prenom, nom, jour, mois, annee);
  }
  void cliquer(const char* bouton) { ui::control<QPushButton>(f.get(), bouton)->click(); }
  // Every window, by its button on the strip.
  void ouvrir_les_quatre() {
    for (const views::ViewRow& v : views::kViews) cliquer(v.strip_button);
  }
  QLabel* label(views::Vue v, const char* nom, int index) {
    ui::AnalysisWindow* w = f->loaded_window(v);
    return w ? ui::label(w, nom, index) : nullptr;
  }

  ui::FixedClock horloge{zelto::Date{2010, 6, 1}};
  QTemporaryDir donnees;  // saving and opening work in it
  ui::RecordingMessages messages;
  std::unique_ptr<FMdi> f;
};

TEST_F(AvecLesVraiesFenetres, CaractereEtTraceDeMarieDupont) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  cliquer("Command2");
  ASSERT_TRUE(messages.shown.empty());
  ui::AnalysisWindow* caractere = f->loaded_window(views::Vue::Caractere);
  ASSERT_NE(caractere, nullptr);
  EXPECT_EQ(caractere->objectName(), "f_caractere");
  EXPECT_EQ(caractere->subwindow()->windowTitle(), "Caractère");
  EXPECT_TRUE(caractere->subwindow()->isVisible());
  // Life path: 1+2 + 7 + 1+9+7+5 = 32 -> 5, in green.
  QLabel* chemin = label(views::Vue::Caractere, "synth", 3);
  ASSERT_NE(chemin, nullptr);
  EXPECT_EQ(chemin->text(), "5");
  EXPECT_EQ(ui::fore_color(chemin), QColor(0, 128, 0));

  cliquer("Command8");
  ASSERT_TRUE(messages.shown.empty());
  // The first period of the life trace ends at 36 - 5 = 31.
  QLabel* borne = label(views::Vue::Trace, "borne", 0);
  ASSERT_NE(borne, nullptr);
  EXPECT_EQ(borne->text(), "0 - 31 ans :");
  EXPECT_TRUE(f->coche(views::Vue::Caractere));
  EXPECT_TRUE(f->coche(views::Vue::Trace));
}

TEST_F(AvecLesVraiesFenetres, MoisIncorrectDeuxMessagesLePlanSOuvreEtLeFocusVaAuMois) {
  saisir("Marie", "Dupont", "12", "13", "1975");
  cliquer("Command3");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, "Mois incorrect");
  EXPECT_EQ(messages.shown[1].text, "Mois incorrect");
  EXPECT_TRUE(f->is_open(views::Vue::Plan));
  EXPECT_TRUE(f->loaded_window(views::Vue::Plan)->subwindow()->isVisible());
  EXPECT_EQ(f->focusWidget(), f->boite(Champ::Text4));
}

TEST_F(AvecLesVraiesFenetres, CalculerLaisseLAnneeSurLaPersonnePrecedente) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  cliquer("Command7");
  ASSERT_TRUE(messages.shown.empty());
  const auto annee_avant = textes_des_labels(f->loaded_window(views::Vue::Annee));

  // Life path of 3 January 2000: 3 + 1 + 2 = 6.
  saisir("Jean", "Martin", "3", "1", "2000");
  cliquer("Command5");
  ASSERT_TRUE(messages.shown.empty());
  EXPECT_EQ(label(views::Vue::Caractere, "synth", 3)->text(), "6");
  EXPECT_EQ(textes_des_labels(f->loaded_window(views::Vue::Annee)), annee_avant);

  // Toggled off and on, it shows the new person.
  cliquer("Command7");
  cliquer("Command7");
  EXPECT_NE(textes_des_labels(f->loaded_window(views::Vue::Annee)), annee_avant);
}

QImage rendu(QWidget* w, qreal echelle) {
  QImage image((QSizeF(w->size()) * echelle).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(echelle);
  image.fill(Qt::magenta);
  w->render(&image);
  return image;
}

// How far a pixel is from a colour, the largest of its channels.
int ecart(QRgb a, QColor b) {
  return std::max(
      {std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

TEST_F(AvecLesVraiesFenetres, TraitsEtContoursSurDesPixelsEntiersDansLeursCouleursATouteEchelle) {
  // The level and upright lines of each window, all of them checked: the chart's birth
  // frame and letter separators, the trace's two bars and two uprights, the year's quarter
  // lines; the life plan has none. (The slanted ones join values and are drawn as they come.)
  const std::map<views::Vue, std::string> lignes_droites = {
      {views::Vue::Caractere, "Line1 Line15 Line16 Line2 Line3"},
      {views::Vue::Plan, ""},
      {views::Vue::Trace, "Line4 Line5 Line6 Line7"},
      {views::Vue::Annee, "Line1 Line2 Line3 Line4"},
  };
  saisir("Marie", "Dupont", "12", "7", "1975");
  ouvrir_les_quatre();
  ASSERT_TRUE(messages.shown.empty());
  for (const qreal echelle : {1.0, 1.5, 2.0}) {
    for (const views::Vue v : views::kVues) {
      ui::AnalysisWindow* w = f->loaded_window(v);
      ASSERT_NE(w, nullptr);
      const QImage image = rendu(w, echelle);
      auto pixel = [&](QPointF logique) {
        return image.pixel(qRound(logique.x() * echelle), qRound(logique.y() * echelle));
      };
      int lignes = 0;
      QStringList noms;
      for (const ui::LineWidget* l : w->findChildren<ui::LineWidget*>()) {
        if (!l->isVisibleTo(w) || (l->x1() != l->x2() && l->y1() != l->y2())) continue;
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(l->objectName()).arg(echelle).toStdString());
        const QPoint a = l->parentWidget()->mapTo(w, ui::px_point(l->x1(), l->y1()));
        const QPoint b = l->parentWidget()->mapTo(w, ui::px_point(l->x2(), l->y2()));
        // A pixel of the line that no label covers, and those beside it across the line.
        const QWidget* dessous = l->parentWidget() == w ? nullptr : l->parentWidget();
        const bool horizontale = a.y() == b.y();
        const int longueur = horizontale ? std::abs(b.x() - a.x()) : std::abs(b.y() - a.y());
        std::optional<QPoint> sur;
        for (int i = longueur / 2; i <= longueur && !sur; ++i) {
          const QPoint p = horizontale ? QPoint(std::min(a.x(), b.x()) + i, a.y())
                                       : QPoint(a.x(), std::min(a.y(), b.y()) + i);
          if (w->childAt(p) == dessous) sur = p;
        }
        ASSERT_TRUE(sur) << "no pixel of the line is uncovered";
        const QPointF centre = QPointF(*sur) + (horizontale ? QPointF(0.5, 0) : QPointF(0, 0.5));
        const QPointF travers = horizontale ? QPointF(0, 1) : QPointF(1, 0);
        EXPECT_EQ(QColor(pixel(centre)).name(), l->color().name());
        EXPECT_NE(QColor(pixel(centre - travers)).name(), l->color().name());
        EXPECT_NE(QColor(pixel(centre + travers * qMax(1.0, echelle))).name(), l->color().name());
        ++lignes;
        noms.push_back(l->objectName());
      }
      for (const ui::ShapeWidget* s : w->findChildren<ui::ShapeWidget*>()) {
        if (!s->isVisibleTo(w) ||
            (s->shape() != ui::ShapeKind::Oval && s->shape() != ui::ShapeKind::Rectangle))
          continue;
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(s->objectName()).arg(echelle).toStdString());
        // The left side is whole and round: dark in the middle of the shape's first column
        // of whole pixels, the background a quarter of the height above and below.
        const QPoint coin = s->mapTo(w, QPoint(0, 0));
        const int x = static_cast<int>(std::ceil(coin.x() * echelle));
        const qreal milieu = coin.y() + s->height() / 2.0;
        const qreal quart = s->height() / 4.0;
        EXPECT_LE(ecart(pixel(QPointF(x / echelle, milieu)), s->border()), 100);
        if (s->shape() == ui::ShapeKind::Oval) {
          EXPECT_GE(ecart(image.pixel(x, qRound((milieu - quart) * echelle)), s->border()), 150);
          EXPECT_GE(ecart(image.pixel(x, qRound((milieu + quart) * echelle)), s->border()), 150);
        }
      }
      noms.sort();
      EXPECT_EQ(noms.join(' ').toStdString(), lignes_droites.at(v)) << lignes << " at " << echelle;
    }
  }
}

// "=" sits low in the frame of the sum: at 1.5 its background must not cover the frame's border.
TEST_F(AvecLesVraiesFenetres, LeCadreDeLaSommeEstEntierSousSonSigne) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  cliquer("Command2");
  ui::AnalysisWindow* w = f->loaded_window(views::Vue::Caractere);
  const QGroupBox* cadre = ui::control<QGroupBox>(w, "Frame8", 4);
  const QWidget* signe = ui::control(w, "Label5");
  for (const qreal echelle : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(echelle);
    const QImage image = rendu(w, echelle);
    // The rows of the bottom border, under the sign and half way along where nothing covers it.
    const QPoint bas = cadre->mapTo(w, QPoint(0, cadre->height() - 2));
    const int sous_signe = qRound((signe->mapTo(w, QPoint(signe->width() / 2, 0)).x()) * echelle);
    const int milieu = qRound((bas.x() + cadre->width() / 2.0) * echelle);
    for (int y = static_cast<int>(bas.y() * echelle); y < std::ceil((bas.y() + 2) * echelle); ++y)
      EXPECT_EQ(QColor(image.pixel(sous_signe, y)).name(), QColor(image.pixel(milieu, y)).name())
          << "row " << y;
  }
}

TEST_F(AvecLesVraiesFenetres, ChaqueFenetreSOuvreASaPlaceEtLEspaceLaMontreEntiere) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  // A screen with room: the main window as it opens there.
  f->resize(main_window_size({1600, 1000}, {}, f->menuBar()->sizeHint().height(),
                             f->findChild<QMdiArea*>("espace")->frameWidth()));
  ouvrir_les_quatre();
  const QWidget* espace = f->findChild<QMdiArea*>("espace")->viewport();
  for (const views::ViewRow& v : views::kViews) {
    SCOPED_TRACE(v.key);
    const QMdiSubWindow* cadre = f->loaded_window(v.vue)->subwindow();
    EXPECT_EQ(cadre->geometry(), ui::px_rect(v.place.left, v.place.top, v.place.width, v.place.height));
    EXPECT_TRUE(espace->rect().contains(cadre->geometry())) << espace->width() << "x" << espace->height();
  }
}

// Where a caption's text ends, and where the text of a label to its right begins.
int fin_du_texte(const QLabel* l) {
  return l->contentsRect().left() + std::max(0, l->indent()) + l->fontMetrics().horizontalAdvance(l->text());
}
int debut_du_texte(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (!(l->alignment() & Qt::AlignLeft)) return l->width() - l->fontMetrics().horizontalAdvance(l->text());
    return l->contentsRect().left() + std::max(0, l->indent());
  }
  return 0;  // a box: its frame
}

// A caption never touches the value or the box beside it.
TEST_F(AvecLesVraiesFenetres, LesLegendesNeTouchentPasLeursValeurs) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  ouvrir_les_quatre();
  std::vector<const QWidget*> racines{ui::control(f.get(), "Text1")->parentWidget()};
  for (const views::Vue v : views::kVues) racines.push_back(f->loaded_window(v));
  int paires = 0;
  for (const QWidget* racine : racines) {
    for (const QLabel* legende : racine->findChildren<QLabel*>()) {
      if (!legende->isVisibleTo(racine) || legende->text().isEmpty() || legende->wordWrap() ||
          !(legende->alignment() & Qt::AlignLeft))
        continue;
      // The nearest control to its right on the same line, within reach of its text.
      const QWidget* voisin = nullptr;
      for (const QWidget* w : legende->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == legende || !w->isVisibleTo(racine) ||
            !(qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w)))
          continue;
        const bool meme_ligne = std::abs(w->geometry().center().y() - legende->geometry().center().y()) <= 4;
        const bool a_droite = w->x() > legende->x() && w->x() <= legende->x() + fin_du_texte(legende) + 12;
        if (meme_ligne && a_droite && (!voisin || w->x() < voisin->x())) voisin = w;
      }
      if (!voisin) continue;
      const auto* valeur = qobject_cast<const QLabel*>(voisin);
      if (valeur && valeur->text().isEmpty()) continue;
      ++paires;
      const int jeu = voisin->x() + debut_du_texte(voisin) - (legende->x() + fin_du_texte(legende));
      EXPECT_GE(jeu, 3) << legende->objectName().toStdString() << " \"" << legende->text().toStdString()
                        << "\" and " << voisin->objectName().toStdString();
    }
  }
  EXPECT_GE(paires, 9);
}

// The mean colour of a rectangle of an image.
QColor moyenne(const QImage& image, const QRect& r) {
  long rouge = 0, vert = 0, bleu = 0, n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n) {
      const QRgb c = image.pixel(x, y);
      rouge += qRed(c);
      vert += qGreen(c);
      bleu += qBlue(c);
    }
  return n ? QColor(rouge / n, vert / n, bleu / n) : QColor();
}

// The thumb of the life trace's report stands out from its track.
TEST_F(AvecLesVraiesFenetres, LeCurseurDuRapportSeDetacheDeSaGlissiere) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  cliquer("Command8");
  auto* rapport = f->loaded_window(views::Vue::Trace)->findChild<QPlainTextEdit*>();
  ASSERT_NE(rapport, nullptr);
  QScrollBar* barre = rapport->verticalScrollBar();
  ASSERT_GT(barre->maximum(), 0);
  const QImage image = barre->grab().toImage();
  QStyleOptionSlider option;
  option.initFrom(barre);
  option.subControls = QStyle::SC_All;
  option.orientation = barre->orientation();
  option.minimum = barre->minimum();
  option.maximum = barre->maximum();
  option.sliderPosition = option.sliderValue = barre->value();
  option.pageStep = barre->pageStep();
  option.singleStep = barre->singleStep();
  const QRect curseur =
      barre->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, barre);
  const QRect piste =
      barre->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, barre);
  ASSERT_FALSE(curseur.isEmpty());
  ASSERT_FALSE(piste.isEmpty());
  // The thumb's edges included: a raised thumb shows by its border as much as by its colour.
  const QColor a = moyenne(image, curseur);
  const QColor b = moyenne(image, piste);
  EXPECT_GE(ecart(a.rgb(), b), 40) << a.name().toStdString() << " on " << b.name().toStdString();
}

}  // namespace
}  // namespace shell
