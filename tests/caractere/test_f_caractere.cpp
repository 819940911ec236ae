/*
 * Drives the FCaractere window the way a user would. Each test fills the five input boxes, runs
 * calcul, and then reads labels back by control name and optional index. The fixture places the
 * window in an MDI area over a StoredPerson and a MemoryBoxes, then loads it once, so layout tests
 * need no run. Other tests cover the stored record and totals, twip geometry and parents,
 * backgrounds, digits sitting under their letters, unclipped text, column shrinking, failed
 * checks, clearing, and unloading on close.
 */
#include <gtest/gtest.h>

#include <array>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/controls.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"
#include "views/caractere/f_caractere.h"

namespace caractere {
namespace {

const QColor kRouge(192, 0, 0);
const QColor kVert(0, 128, 0);

class FenetreCaractere : public ::testing::Test {
 protected:
  FenetreCaractere() {
    zone_.resize(1000, 650);
    // The window keeps references to personne_ and boxes_. calcul reads the input from boxes_ and
    // writes the result into personne_.
    fenetre_ = new FCaractere(personne_, boxes_);
    sous_ = zone_.addSubWindow(fenetre_);
    // charger runs before every test, so the geometry and colour tests see a loaded window that
    // has never computed.
    fenetre_->charger();
  }

  // The order is first name, surname, day, month, year. The focus checks below name boxes by this
  // position.
  void saisir(const char* prenom, const char* nom, const char* jour, const char* mois, const char* annee) {
    boxes_.texte = {zelto::from_utf8(prenom), zelto::from_utf8(nom), zelto::from_utf8(jour),
                    zelto::from_utf8(mois), zelto::from_utf8(annee)};
  }

  // An index of -1 means the name has no "(n)" suffix, as with ltitre against np(2). EXPECT is
  // used instead of ASSERT because gtest's ASSERT macros only work in void functions.
  QLabel* l(const char* nom, int index = -1) {
    QLabel* label = ui::label(fenetre_, nom, index);
    EXPECT_NE(label, nullptr) << nom << "(" << index << ")";
    return label;
  }
  QString texte(const char* nom, int index = -1) { return l(nom, index)->text(); }
  QColor encre(const char* nom, int index = -1) { return ui::fore_color(l(nom, index)); }

  // shown collects each message box raised during the test; an empty list means no error was
  // reported.
  ui::RecordingMessages messages_;
  ui::MemoryBoxes boxes_;
  zelto::StoredPerson personne_;
  // Members are destroyed in reverse order, so zone_, which owns the sub-window and the window
  // inside it, goes before personne_ and boxes_, which the window refers to.
  QMdiArea zone_;
  FCaractere* fenetre_ = nullptr;
  QMdiSubWindow* sous_ = nullptr;
};

TEST_F(FenetreCaractere, CalculStockeLaPersonneEtEcritLesLabels) {
  // The spaces around " Marie " are trimmed before the name is stored.
  saisir(" Marie ", "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(personne_.record, (zelto::PersonRecord{U"Marie", U"Dupont", 12, 7, 1975}));
  // The last total is the date sum, 12 + 7 + 1975 = 1994.
  EXPECT_EQ(personne_.totals, (zelto::PersonTotals{24, 31, 55, 1994}));

  EXPECT_EQ(texte("synth", 3), "5");
  EXPECT_EQ(encre("synth", 3), kVert);
  EXPECT_EQ(texte("Grille", 8), "0");
  EXPECT_EQ(encre("Grille", 8), kRouge);
  EXPECT_EQ(texte("np", 8), "13");
  EXPECT_EQ(encre("np", 8), kRouge);
  EXPECT_EQ(texte("synth", 0), "6");
  EXPECT_EQ(encre("synth", 0), ui::normal_text_color());
  // The name label shows the first name in capitals.
  EXPECT_EQ(texte("l_prenom"), "MARIE");
  EXPECT_EQ(texte("np", 2), " 1 95");
  EXPECT_EQ(texte("naiss", 3), "D = 4");
}

TEST_F(FenetreCaractere, FenetreCadresEtLabelsEnTwips) {
  EXPECT_EQ(fenetre_->objectName(), "f_caractere");
  EXPECT_EQ(fenetre_->windowTitle(), "Caractère");
  // Geometry is given in twips and converted with px_rect, the same way the window lays itself
  // out.
  EXPECT_EQ(sous_->geometry(), ui::px_rect(0, 0, 13900, 8625));

  struct Place {
    const char* nom;
    int index;
    const char* dans;
    int left, top, width, height;
  };
  // Each row gives a control name, its index (-1 for none), the object name of its parent, and
  // left, top, width and height in twips.
  const Place places[] = {
      {"Frame1", -1, "f_caractere", 120, 120, 7335, 4095},
      {"Frame8", 4, "f_caractere", 11880, 480, 1815, 3495},
      {"Frame3", -1, "f_caractere", 7560, 4560, 6135, 3375},
      {"Frame4", -1, "Frame2", 120, 480, 2535, 2535},
      {"Frame6", -1, "Frame3", 120, 300, 5895, 2895},
      {"Frame9", -1, "Frame8(4)", 0, 1320, 1815, 30},
      {"ltitre", -1, "f_caractere", 7560, 120, 2055, 375},
      {"synth", 0, "Frame5", 530, 510, 615, 375},
      {"dif", 2, "Frame5", 1560, 2760, 375, 255},
      {"synth", 3, "Frame7", 960, 300, 855, 375},
      {"vie", 6, "Frame7", 840, 960, 495, 255},
      {"tri3", -1, "Frame8(4)", 1245, 820, 405, 375},
      {"synth", 8, "Frame8(4)", 360, 3120, 1335, 255},
      {"Grille", 5, "Frame4", 960, 960, 615, 615},
      {"inclu", 8, "Frame2", 3885, 2400, 570, 255},
      {"naiss", 12, "Frame10", 1080, 1320, 1335, 255},
      {"np", 22, "Frame1", 120, 3705, 2775, 255},
      {"np", 23, "Frame1", 3000, 3720, 2775, 255},
      {"np", 35, "Frame1", 6000, 3720, 1215, 255},
      {"Grille", 20, "Frame6", 2520, 420, 1215, 200},
      {"lettres", 7, "Frame6", 2520, 1560, 1215, 195},
      {"lettre", 0, "Frame6", 5160, 420, 615, 380},
      {"lettre", 6, "Frame6", 3840, 2400, 1215, 315},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(ui::control_name(p.nom, p.index).toStdString());
    QWidget* w = ui::control(fenetre_, p.nom, p.index);
    ASSERT_NE(w, nullptr);
    // Checking the parent by object name confirms the nesting, for example Frame9 inside Frame8(4)
    // and Frame4 inside Frame2.
    EXPECT_EQ(w->parentWidget()->objectName(), p.dans);
    EXPECT_EQ(w->geometry(), ui::px_rect(p.left, p.top, p.width, p.height));
  }

  // Frame8 exists only under its indexed name, so it is looked up as "Frame8(4)".
  for (const char* cadre : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame8(4)",
                            "Frame9", "Frame10", "Frame11"})
    EXPECT_NE(fenetre_->findChild<QGroupBox*>(cadre), nullptr) << cadre;
  EXPECT_EQ(ui::control<QGroupBox>(fenetre_, "Frame2")->title(), "Inclusion");
  EXPECT_EQ(ui::control<QGroupBox>(fenetre_, "Frame10")->title(), "Naissance");
  EXPECT_EQ(ui::control<QGroupBox>(fenetre_, "Frame3")->title(), "Mode d'expression");
  EXPECT_EQ(texte("linclu", 11), "Nombre de réalisation :");
  EXPECT_EQ(texte("lnaiss", 1), "Difficulté :");
  EXPECT_EQ(texte("Grille", 18), "I O R Z");
  EXPECT_EQ(texte("Label1"), "JN");

  // Printing shows the hidden title; every line can be moved by its end points.
  EXPECT_FALSE(l("ltitre")->isVisibleTo(fenetre_));
  EXPECT_TRUE(l("ltitre")->font().bold());
  EXPECT_EQ(l("ltitre")->font().pointSizeF(), 12);
  for (const char* ligne : {"Line1", "Line2", "Line3", "Line4", "Line15", "Line16", "Line20", "Line21",
                            "Line22", "Line23", "Line24"})
    EXPECT_NE(ui::control<ui::LineWidget>(fenetre_, ligne), nullptr) << ligne;
  for (const char* forme : {"Shape1", "Shape2", "Shape3"})
    EXPECT_NE(ui::control<ui::ShapeWidget>(fenetre_, forme), nullptr) << forme;
}

TEST_F(FenetreCaractere, Fonds) {
  // The window and Frame5 share one background; Frame4 and Frame6 each have their own.
  EXPECT_EQ(ui::back_color(fenetre_), QColor(255, 255, 128));
  EXPECT_EQ(ui::back_color(ui::control(fenetre_, "Frame5")), QColor(255, 255, 128));
  EXPECT_EQ(ui::back_color(ui::control(fenetre_, "Frame4")), QColor(128, 128, 255));
  EXPECT_EQ(ui::back_color(ui::control(fenetre_, "Frame6")), QColor(128, 0, 128));
  EXPECT_EQ(ui::back_color(l("l_prenom")), QColor(192, 192, 192));
  EXPECT_EQ(ui::back_color(l("np", 5)), QColor(224, 224, 224));
  EXPECT_EQ(ui::back_color(l("vie", 1)), QColor(224, 224, 224));
  EXPECT_EQ(ui::back_color(l("vie", 3)), QColor(255, 255, 128));
  EXPECT_EQ(ui::back_color(l("np", 6)), QColor(255, 255, 128));
  EXPECT_EQ(ui::back_color(l("ltitre")), QColor(255, 255, 255));
}

// Each digit stands exactly under its letter: the same fixed-pitch font, the same width and
// centring, and as many characters in the digit rows as in the name.
TEST_F(FenetreCaractere, ChiffresSousLeursLettres) {
  // The hyphen makes this first name's letter row longer and puts a non-letter in it.
  saisir("Jean-Pierre", "Martin", "3", "11", "1988");
  fenetre_->calcul();
  // The two labels must match in fixed-pitch family, point size, x, width, alignment, character
  // count and pixel advance. With all of these equal, each digit is drawn at the same place as the
  // letter above it.
  const auto aligne = [&](QLabel* nom, QLabel* rangee) {
    SCOPED_TRACE(rangee->objectName().toStdString());
    EXPECT_TRUE(QFontInfo(rangee->font()).fixedPitch());
    EXPECT_EQ(QFontInfo(rangee->font()).family(), QFontInfo(nom->font()).family());
    EXPECT_EQ(rangee->font().pointSizeF(), nom->font().pointSizeF());
    EXPECT_EQ(rangee->x(), nom->x());
    EXPECT_EQ(rangee->width(), nom->width());
    EXPECT_EQ(rangee->alignment(), nom->alignment());
    EXPECT_EQ(rangee->text().size(), nom->text().size());
    EXPECT_EQ(QFontMetrics(rangee->font()).horizontalAdvance(rangee->text()),
              QFontMetrics(nom->font()).horizontalAdvance(nom->text()));
  };
  // Rows np(0), np(2) and np(4) belong to the first name; np(1), np(3) and np(5) belong to the
  // surname.
  for (int k : {0, 2, 4}) aligne(l("l_prenom"), l("np", k));
  for (int k : {1, 3, 5}) aligne(l("l_nom"), l("np", k));
  // Counts under the letters of the expression grid.
  aligne(l("Grille", 20), l("lettres", 1));
  aligne(l("Grille", 18), l("lettres", 6));
  aligne(l("Grille", 23), l("lettres", 10));
}

TEST_F(FenetreCaractere, AucunTexteCoupe) {
  using Saisie = std::array<const char*, 5>;
  for (const auto& p :
       {Saisie{"Marie", "Dupont", "12", "7", "1975"}, Saisie{"Jean-Pierre", "Martin", "3", "11", "1988"},
        // Consonants 11 x 2 = 22: the consonant number shows 22/4 in large type.
        Saisie{"Bbbbbbbbbbb", "Aaaaaaaaaaa", "29", "11", "1999"},
        // Names longer than their column at the design size.
        Saisie{"Marie-Hélène Françoise", "d'Aubigné de la Tour Dupontel", "29", "11", "1988"}}) {
    saisir(p[0], p[1], p[2], p[3], p[4]);
    fenetre_->calcul();
    // The check runs after every input, so a label resized for one person must still fit the next.
    for (QLabel* label : fenetre_->findChildren<QLabel*>()) {
      // Hidden labels such as ltitre are skipped because nothing is drawn for them on screen.
      if (!label->isVisibleTo(fenetre_)) continue;
      const QFontMetrics fm(label->font());
      // contentsRect leaves out the frame and margins, so the text has to fit the space it is
      // actually drawn in.
      EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width())
          << p[0] << " " << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
  }
}

// A long name shrinks its column, name and digit rows together; a short one gets the design
// size back.
TEST_F(FenetreCaractere, NomLongRetreciAvecSesChiffres) {
  saisir("Marie", "d'Aubigné de la Tour Dupontel", "12", "7", "1975");
  fenetre_->calcul();
  // 9.75 points is the design size; the long surname must force the column below it.
  const double reduite = l("l_nom")->font().pointSizeF();
  EXPECT_LT(reduite, 9.75);
  // The whole font is compared, not only its size, so the digit rows shrink exactly like the name.
  for (int k : {1, 3, 5}) EXPECT_EQ(l("np", k)->font(), l("l_nom")->font()) << k;
  // Only the column that overflows shrinks; the first name keeps the design size.
  EXPECT_EQ(l("l_prenom")->font().pointSizeF(), 9.75);
  EXPECT_EQ(l("np", 0)->font().pointSizeF(), 9.75);

  // A second run with a short surname restores 9.75, so a reduced size does not carry over between
  // runs.
  saisir("Marie", "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  for (int k : {1, 3, 5}) EXPECT_EQ(l("np", k)->font().pointSizeF(), 9.75) << k;
  EXPECT_EQ(l("l_nom")->font().pointSizeF(), 9.75);
}

TEST_F(FenetreCaractere, ControleEchoueRienNEstEcrit) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  // Day 32 fails the check; the first run gives the state the failed run must leave alone.
  saisir("Jean", "Martin", "32", "11", "1988");
  fenetre_->calcul();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Erreur");
  EXPECT_EQ(messages_.shown[0].text, "Jour incorrect");
  EXPECT_EQ(messages_.shown[0].icon, ui::Icon::Exclamation);
  // Focus goes to the third box, the one saisir fills with the day.
  EXPECT_EQ(boxes_.focus, zelto::Champ::Text3);
  // The names passed and are stored; the date and the totals stay those of the last run.
  EXPECT_EQ(personne_.record, (zelto::PersonRecord{U"Jean", U"Martin", 12, 7, 1975}));
  // 1994 is still the date sum from the first run.
  EXPECT_EQ(personne_.totals.date, 1994);
  EXPECT_EQ(texte("l_prenom"), "MARIE");
  EXPECT_EQ(texte("synth", 0), "6");
}

TEST_F(FenetreCaractere, NomTropLongRefuse) {
  // The temporary string lives until the end of the full expression, which covers the whole saisir
  // call.
  saisir(std::string(1001, 'a').c_str(), "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Le prénom est trop long (1000 caractères au plus)");
  // Focus goes to the first box, the one holding the first name.
  EXPECT_EQ(boxes_.focus, zelto::Champ::Text1);
  EXPECT_EQ(texte("l_prenom"), "");
  // Nothing was stored before, so the rejected name leaves the record empty.
  EXPECT_TRUE(personne_.record.prenom.empty());
}

// The three date boxes blank (the chart computed from the print dialog after the boxes were
// emptied): the new name is shown, the date values are empty, the stored date is untouched.
TEST_F(FenetreCaractere, DatesVidesLeNomSeul) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  // A single space counts as a blank day, the same as the empty month and year, and raises no
  // message.
  saisir("Jean", "Martin", " ", "", "");
  fenetre_->calcul();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(personne_.record, (zelto::PersonRecord{U"Jean", U"Martin", 12, 7, 1975}));
  EXPECT_EQ(personne_.totals.date, 0);
  EXPECT_EQ(texte("l_prenom"), "JEAN");
  EXPECT_EQ(texte("naiss", 3), "M = 4");
  for (const auto& [nom, index] : {std::pair{"synth", 3},
                                   {"synth", 8},
                                   {"vie", 0},
                                   {"vie", 10},
                                   {"naiss", 2},
                                   {"naiss", 5},
                                   {"naiss", 12},
                                   {"inclu", 9}})
    EXPECT_EQ(texte(nom, index), "") << nom << index;

  // A person never dated before: nothing to show for the date, and nothing breaks.
  zelto::StoredPerson neuve;
  // A second window, outside the MDI area, over a person with no stored date; it reads the same
  // boxes, so it gets Jean Martin.
  FCaractere autre(neuve, boxes_);
  autre.calcul();
  EXPECT_EQ(neuve.record.annee, 0);
  EXPECT_EQ(ui::label(&autre, "l_nom")->text(), "MARTIN");
  EXPECT_EQ(ui::label(&autre, "vie", 2)->text(), "");
}

TEST_F(FenetreCaractere, EffacerVideCeQuIlListe) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  fenetre_->effacer();
  // premier and dernier are inclusive index bounds for each label family.
  const struct {
    const char* nom;
    int premier, dernier;
  } effaces[] = {{"Grille", 1, 9}, {"synth", 1, 8}, {"vie", 0, 10},   {"np", 0, 35},
                 {"inclu", 0, 6},  {"inclu", 8, 9}, {"naiss", 0, 13}, {"lettres", 0, 11}};
  for (const auto& e : effaces)
    for (int i = e.premier; i <= e.dernier; ++i) EXPECT_EQ(texte(e.nom, i), "") << e.nom << i;
  EXPECT_EQ(texte("l_prenom"), "");
  EXPECT_EQ(texte("l_nom"), "");
  // Clearing also resets the red ink on np(8) to the normal text colour.
  EXPECT_EQ(encre("np", 8), ui::normal_text_color());
  // Not listed: they keep their text until the next run.
  EXPECT_EQ(texte("synth", 0), "6");
  EXPECT_EQ(texte("dif", 0), "5");
  EXPECT_EQ(texte("tri1"), "4");
  EXPECT_EQ(texte("lettre", 0), "3");
  // Fixed captions stay.
  EXPECT_EQ(texte("linclu", 0), "Soi :");
  EXPECT_EQ(texte("Grille", 17), "Créatrices");
}

// A run that leaves a label unwritten shows the previous run's text unless the window was
// cleared first, as the paths that show the window do.
TEST_F(FenetreCaractere, LabelsNonEcritsGardentLeurTexte) {
  // The first run writes naiss(12) and naiss(4); the second leaves them unwritten, so they keep
  // the first run's text.
  saisir("Marie", "Dupont", "12", "7", "1975");
  fenetre_->calcul();
  saisir("Brt", "Dupont", "3", "7", "1975");
  fenetre_->calcul();
  EXPECT_EQ(texte("naiss", 12), "1");
  EXPECT_EQ(texte("naiss", 4), "A = 1");
  // effacer before calcul empties the stale labels, so only what the new run writes is shown.
  fenetre_->effacer();
  fenetre_->calcul();
  EXPECT_EQ(texte("naiss", 12), "");
  EXPECT_EQ(texte("naiss", 4), "");
  EXPECT_EQ(texte("naiss", 11), "6");  // 3 + 3
}

TEST_F(FenetreCaractere, FermerLaFenetreLaDecharge) {
  bool unloaded = false;
  // unloaded is declared on the ui::AnalysisWindow base.
  QObject::connect(fenetre_, &ui::AnalysisWindow::unloaded, [&] { unloaded = true; });
  sous_->close();
  // No event loop runs in the test, so the deletion scheduled by closing the sub-window only
  // happens once DeferredDelete events are dispatched here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(unloaded);
  // The MDI area no longer lists the sub-window once it has been deleted.
  EXPECT_TRUE(zone_.subWindowList().isEmpty());
}

}  // namespace
}  // namespace caractere
