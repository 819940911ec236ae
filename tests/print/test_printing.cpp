// The printing layer: choosing the printer, the pages of one document (a window's image,
// a text report), and the failures, checked on the PDF that a printer or a reader gets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "ui/fonts.h"
#include "ui/printing.h"
#include "ui/recording_messages.h"

namespace {

using test_impression::FakePrinters;
using test_impression::kA4Court;
using test_impression::kA4Long;
using test_impression::lire_pdf;
using test_impression::PdfLu;

QString lire_fichier(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A white window with one short label in each corner.
class Coins {
 public:
  Coins(int largeur, int hauteur) {
    fenetre.resize(largeur, hauteur);
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, Qt::white);
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
    poser("NO", 0, 0);
    poser("NE", largeur - 40, 0);
    poser("SO", 0, hauteur - 20);
    poser("SE", largeur - 40, hauteur - 20);
  }
  QWidget fenetre;

 private:
  void poser(const char* texte, int x, int y) {
    auto* l = new QLabel(texte, &fenetre);
    l->setFont(ui::make_font("Arial", 9));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, 40, 20);
  }
};

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dossier.isValid());
    ui::set_pdf_file(QString());
  }
  void TearDown() override { ui::abandon_document(); }

  QString chemin(const QString& nom) const { return dossier.filePath(nom); }

  // A document into a PDF file, made current the way the print dialog does it.
  void choisir_pdf(const QString& fichier) {
    ui::set_pdf_file(fichier);
    ASSERT_TRUE(ui::select_printer(ui::kFichierPdf));
  }

  QTemporaryDir dossier;
  FakePrinters imprimantes{{"Bureau", "Atelier", "Atelier"}, "Bureau"};
};

// --- The printer list and the current printer -------------------------------------------

TEST_F(Printing, TheListIsTheInstalledPrintersThenThePdfFile) {
  EXPECT_EQ(ui::printer_list(), QStringList({"Bureau", "Atelier", "Atelier", "Fichier PDF"}));
  EXPECT_EQ(ui::current_printer(), "Bureau");
}

TEST_F(Printing, WithoutDefaultPrinterNoneIsCurrent) {
  FakePrinters sans_defaut{{"Bureau"}, ""};
  EXPECT_EQ(ui::current_printer(), "");
  FakePrinters aucune{{}, ""};
  EXPECT_EQ(ui::printer_list(), QStringList({"Fichier PDF"}));
  EXPECT_EQ(ui::current_printer(), "");
}

TEST_F(Printing, SelectPrinterTakesOnlyAnExactName) {
  struct Cas {
    const char* nom;
    bool trouve;
    const char* courante_apres;
  };
  const Cas cas[] = {
      {"Atelier", true, "Atelier"},
      {"Fichier PDF", true, "Fichier PDF"},
      {"Bureau", true, "Bureau"},
      {"bureau", false, "Bureau"},   // case counts
      {"Bureau ", false, "Bureau"},  // so do blanks
      {"Bur", false, "Bureau"},      // no prefix match
      {"", false, "Bureau"},
      {"Combo1", false, "Bureau"},  // the list's text when nothing is current
      {"Imprimante inconnue", false, "Bureau"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(ui::select_printer("Bureau"));
    EXPECT_EQ(ui::select_printer(c.nom), c.trouve) << c.nom;
    EXPECT_EQ(ui::current_printer(), c.courante_apres) << c.nom;
  }
}

TEST_F(Printing, AnUnknownNameNeverReachesAnotherPrinter) {
  ASSERT_TRUE(ui::select_printer("Atelier"));
  EXPECT_FALSE(ui::select_printer("Salle 2"));
  QLabel page("Zelto");
  page.resize(200, 50);
  ASSERT_FALSE(ui::document().print_window(page));
  ASSERT_FALSE(ui::finish_document());
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(imprimantes.envois[0].imprimante, "Atelier");
}

TEST(PdfFileName, IsTheNamesInTheDocumentsFolder) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_FALSE(documents.isEmpty());
  struct Cas {
    const char* prenom;
    const char* nom;
    const char* fichier;
  };
  const Cas cas[] = {
      {"Marie", "Dupont", "Zelto - Marie Dupont.pdf"},
      {"Hélène", "Durand", "Zelto - Hélène Durand.pdf"},
      {"  Anne ", " Durand  ", "Zelto - Anne Durand.pdf"},
      {"Jean-Luc", "O'Neil", "Zelto - Jean-Luc O'Neil.pdf"},
      {"../../etc", "pass/wd", "Zelto - .._.._etc pass_wd.pdf"},  // stays in the folder
      {"a:b*c?", "\"d\"<e>|f\\g", "Zelto - a_b_c_ _d__e__f_g.pdf"},
      {"", "", "Zelto.pdf"},
  };
  for (const Cas& c : cas) {
    const QString propose = ui::proposed_pdf_file(QString::fromUtf8(c.prenom), QString::fromUtf8(c.nom));
    EXPECT_EQ(QFileInfo(propose).fileName(), QString::fromUtf8(c.fichier)) << c.prenom;
    EXPECT_EQ(QFileInfo(propose).absolutePath(), QDir(documents).absolutePath()) << c.prenom;
  }
}

// The file dialog asks before replacing the name as typed; ".pdf" is added afterwards, so a
// file of the completed name is asked about here and never replaced silently.
TEST(PdfFileName, CompletedNameOfAnExistingFileIsAskedAbout) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  QFile existant(dossier.filePath("rapport.pdf"));
  ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
  existant.close();
  const struct {
    const char* tape;
    std::optional<bool> reponse;  // the answer to the question; none: no question asked
    const char* resultat;         // nullptr: nothing chosen
  } cas[] = {
      {"nouveau", std::nullopt, "nouveau.pdf"},
      {"rapport", false, nullptr},
      {"rapport", true, "rapport.pdf"},
      {"rapport.pdf", std::nullopt, "rapport.pdf"},  // the dialog itself asked about this one
      {"notes.v2", std::nullopt, "notes.v2"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    ui::RecordingMessages messages;
    if (c.reponse) messages.answers.push_back(*c.reponse);
    const std::optional<QString> choisi = ui::complete_pdf_file_name(nullptr, dossier.filePath(c.tape));
    if (c.resultat) {
      ASSERT_TRUE(choisi.has_value());
      EXPECT_EQ(*choisi, dossier.filePath(c.resultat));
    } else {
      EXPECT_FALSE(choisi.has_value());
    }
    ASSERT_EQ(messages.shown.size(), c.reponse ? 1u : 0u);
    if (c.reponse) {
      EXPECT_EQ(messages.shown[0].title, "Attention");
      EXPECT_TRUE(messages.shown[0].text.contains("rapport.pdf"));
    }
  }
}

// --- Pages --------------------------------------------------------------------------------

TEST_F(Printing, OneDocumentHoldsEveryPageOnA4Landscape) {
  choisir_pdf(chemin("un.pdf"));
  QLabel premiere("Premiere page");
  premiere.resize(300, 100);
  QLabel deuxieme("Deuxieme page");
  deuxieme.resize(300, 100);
  ASSERT_FALSE(ui::document().print_window(premiere));
  ASSERT_FALSE(ui::document().print_window(deuxieme));
  ASSERT_FALSE(ui::document().print_text("Anne Durand : Tracé de vie", ui::make_font("Courier New", 9), 36));
  EXPECT_EQ(ui::document().pages(), 3);
  ASSERT_FALSE(ui::finish_document());
  EXPECT_FALSE(ui::document_running());

  const PdfLu pdf = lire_pdf(chemin("un.pdf"));
  ASSERT_EQ(pdf.erreur, "");
  ASSERT_EQ(pdf.nombre_pages(), 3);
  for (const QSizeF& page : pdf.pages) {
    EXPECT_NEAR(page.width(), kA4Long, 1.0);
    EXPECT_NEAR(page.height(), kA4Court, 1.0);
  }
  // Text, not a picture of text: the words can be read back from each page.
  EXPECT_TRUE(pdf.texte_page(0).contains("Premiere page"));
  EXPECT_TRUE(pdf.texte_page(1).contains("Deuxieme page"));
  EXPECT_TRUE(pdf.texte_page(2).contains("Anne Durand : Tracé de vie"));
}

TEST_F(Printing, AWindowIsScaledToFitKeepingItsProportions) {
  // Qt sets a PDF page in whole points: A4 landscape is 842 x 595 points and 10 mm margins
  // are 28 points, leaving 786 x 539 points, which Qt counts as 1049 x 719 pixels at 96 per
  // inch, after a margin of 37 pixels (27.75 points). A window of w x h pixels is scaled by
  // s = min(1049 / w, 719 / h), one of its pixels becoming s * 0.75 points on paper; it sits
  // at the top of the area, centred across it.
  struct Cas {
    int largeur, hauteur;
    double points_par_pixel;
    double gauche;  // left edge of the image on the page, in points
  };
  const Cas cas[] = {
      // 1049 / 600 = 1.74833 < 719 / 300: the width fills the area.
      {600, 300, 1.748333 * 0.75, 27.75},
      // Wider than the page: 1049 / 2400 = 0.437083, shrunk.
      {2400, 300, 0.4370833 * 0.75, 27.75},
      // Tall: 719 / 600 = 1.198333; its 300 pixels become 359.5, centred:
      // (1049 - 359.5) / 2 = 344.75 pixels = 258.56 points after the margin.
      {300, 600, 1.198333 * 0.75, 27.75 + 258.56},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
    const QString fichier = chemin(QStringLiteral("coins-%1-%2.pdf").arg(c.largeur).arg(c.hauteur));
    choisir_pdf(fichier);
    Coins coins(c.largeur, c.hauteur);
    ASSERT_FALSE(ui::document().print_window(coins.fenetre));
    ASSERT_FALSE(ui::finish_document());
    const PdfLu pdf = lire_pdf(fichier);
    ASSERT_EQ(pdf.nombre_pages(), 1);
    const auto no = pdf.trouver(0, "NO"), ne = pdf.trouver(0, "NE"), so = pdf.trouver(0, "SO"),
               se = pdf.trouver(0, "SE");
    ASSERT_EQ(no.size(), 1u);
    ASSERT_EQ(ne.size(), 1u);
    ASSERT_EQ(so.size(), 1u);
    ASSERT_EQ(se.size(), 1u);
    const double dx = c.largeur - 40, dy = c.hauteur - 20;  // between the corner labels, in pixels
    EXPECT_NEAR(ne[0].boite.left() - no[0].boite.left(), dx * c.points_par_pixel, 1.0);
    EXPECT_NEAR(so[0].boite.top() - no[0].boite.top(), dy * c.points_par_pixel, 1.0);
    EXPECT_NEAR(se[0].boite.left() - so[0].boite.left(), dx * c.points_par_pixel, 1.0);
    EXPECT_NEAR(no[0].boite.left(), c.gauche, 2.0);
    EXPECT_NEAR(no[0].boite.top(), 27.75, 2.5);
    // Nothing beyond the margins.
    EXPECT_LT(se[0].boite.right(), kA4Long - 28.0);
    EXPECT_LT(se[0].boite.bottom(), kA4Court - 28.0);
  }
}

TEST_F(Printing, TextKeepsItsTabStopsInAFixedPitchFont) {
  choisir_pdf(chemin("colonnes.pdf"));
  // Tab stops every 36 points from the left margin (27.75 points, see above): the columns
  // start at 27.75, 63.75 and 99.75 points whatever the length of what comes before.
  const QString texte = "Age\tApo\tss-cyc\r\n0\t5\t6/6\r\n12\t\t7\r\n80\t11/2\t\r\n";
  ASSERT_FALSE(ui::document().print_text(texte, ui::make_font("Courier New", 9), 36.0));
  ASSERT_FALSE(ui::finish_document());
  const PdfLu pdf = lire_pdf(chemin("colonnes.pdf"));
  ASSERT_EQ(pdf.nombre_pages(), 1);
  const auto gauche = [&](const char* mot) {
    const auto m = pdf.trouver(0, mot);
    return m.size() == 1 ? m[0].boite.left() : -1000.0;
  };
  const auto haut = [&](const char* mot) {
    const auto m = pdf.trouver(0, mot);
    return m.size() == 1 ? m[0].boite.top() : -1000.0;
  };
  for (const char* premiere : {"Age", "0", "12", "80"}) EXPECT_NEAR(gauche(premiere), 27.75, 1.0) << premiere;
  for (const char* deuxieme : {"Apo", "5", "11/2"}) EXPECT_NEAR(gauche(deuxieme), 63.75, 1.0) << deuxieme;
  for (const char* troisieme : {"ss-cyc", "6/6", "7"})
    EXPECT_NEAR(gauche(troisieme), 99.75, 1.0) << troisieme;
  // One line per CRLF, no blank line between: the lines are evenly spaced.
  const double pas = haut("0") - haut("Age");
  EXPECT_GT(pas, 8.0);
  EXPECT_LT(pas, 13.0);
  EXPECT_NEAR(haut("12") - haut("0"), pas, 0.5);
  EXPECT_NEAR(haut("80") - haut("12"), pas, 0.5);
}

TEST_F(Printing, LongTextRunsOverPagesWithoutLosingOrCuttingALine) {
  choisir_pdf(chemin("long.pdf"));
  QString texte;
  for (int i = 1; i <= 150; ++i)
    texte += QStringLiteral("Ligne%1\tfin%1\r\n").arg(i, 3, 10, QLatin1Char('0'));
  ASSERT_FALSE(ui::document().print_text(texte, ui::make_font("Courier New", 9), 36.0));
  ASSERT_FALSE(ui::finish_document());
  const PdfLu pdf = lire_pdf(chemin("long.pdf"));
  // 190 mm of paper hold fewer than 60 lines of 9 points: 150 lines take 3 pages or more.
  ASSERT_GE(pdf.nombre_pages(), 3);
  int suivante = 1;
  for (int p = 0; p < pdf.nombre_pages(); ++p) {
    double haut_precedent = -1;
    for (const auto& mot : pdf.mots[p]) {
      if (!mot.texte.startsWith("Ligne")) continue;
      EXPECT_EQ(mot.texte, QStringLiteral("Ligne%1").arg(suivante, 3, 10, QLatin1Char('0')))
          << "page " << p + 1;
      EXPECT_EQ(pdf.trouver(p, QStringLiteral("fin%1").arg(suivante, 3, 10, QLatin1Char('0'))).size(), 1u)
          << "the line " << suivante << " is whole on page " << p + 1;
      EXPECT_GT(mot.boite.top(), haut_precedent);
      EXPECT_LT(mot.boite.bottom(), kA4Court - 28.0);
      haut_precedent = mot.boite.top();
      ++suivante;
    }
  }
  EXPECT_EQ(suivante, 151);
}

TEST_F(Printing, OnAPrinterTheDocumentIsSentOnceAtTheEnd) {
  ASSERT_TRUE(ui::select_printer("Atelier"));
  ui::set_document_title("Zelto - Anne Durand");
  QLabel page("Zelto");
  page.resize(200, 50);
  ASSERT_FALSE(ui::document().print_window(page));
  ASSERT_FALSE(ui::document().print_text("Anne Durand : Tracé de vie", ui::make_font("Courier New", 9), 36));
  EXPECT_TRUE(imprimantes.envois.empty());
  ASSERT_FALSE(ui::finish_document());
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(imprimantes.envois[0].imprimante, "Atelier");
  EXPECT_EQ(imprimantes.envois[0].title, "Zelto - Anne Durand");
  const PdfLu pdf = lire_pdf(imprimantes.envois[0].fichier);
  ASSERT_EQ(pdf.nombre_pages(), 2);
  EXPECT_NEAR(pdf.pages[0].width(), kA4Long, 1.0);
  EXPECT_NEAR(pdf.pages[0].height(), kA4Court, 1.0);
}

TEST_F(Printing, NothingIsSentWithoutPages) {
  ui::document();
  EXPECT_FALSE(ui::finish_document());
  EXPECT_FALSE(ui::finish_document());  // none runs any more
  EXPECT_TRUE(imprimantes.envois.empty());
}

// --- Failures -------------------------------------------------------------------------------

TEST_F(Printing, FailuresAreFrenchMessages) {
  const QString introuvable = chemin("pas/de/dossier/x.pdf");
  struct Cas {
    const char* nom;
    QStringList installees;
    std::function<void(FakePrinters&)> preparer;
    QString message;  // the beginning of the message
  };
  const Cas cas[] = {
      {"no printer at all",
       {},
       [](FakePrinters&) {},
       "Aucune imprimante n'est choisie : installez une imprimante ou choisissez « Fichier PDF »."},
      {"PDF chosen without a file",
       {"Bureau"},
       [](FakePrinters&) { ui::select_printer(ui::kFichierPdf); },
       "Aucun fichier PDF n'est choisi."},
      {"a folder that does not exist",
       {"Bureau"},
       [&](FakePrinters&) {
         ui::set_pdf_file(introuvable);
         ui::select_printer(ui::kFichierPdf);
       },
       QStringLiteral("Le fichier « %1 » ne peut pas être écrit : ").arg(introuvable)},
      {"a printer removed since",
       {"Bureau", "Atelier"},
       [](FakePrinters& f) {
         ui::select_printer("Atelier");
         f.noms_ = {"Bureau"};
       },
       "L'imprimante « Atelier » n'est pas installée."},
  };
  QLabel page("Zelto");
  page.resize(200, 50);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FakePrinters installees{c.installees, c.installees.value(0)};
    ui::set_pdf_file(QString());
    c.preparer(installees);
    const ui::PrintFailure e = ui::document().print_window(page);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->message.startsWith(c.message)) << e->message.toStdString();
    // Once failed, the document reports that failure to the next window and at the end.
    const ui::PrintFailure ensuite = ui::document().print_text("x", ui::make_font("Courier New", 9), 36);
    ASSERT_TRUE(ensuite);
    EXPECT_EQ(ensuite->message, e->message);
    const ui::PrintFailure fin = ui::finish_document();
    ASSERT_TRUE(fin);
    EXPECT_EQ(fin->message, e->message);
    EXPECT_TRUE(installees.envois.empty());
  }
}

TEST_F(Printing, ARefusedDocumentIsReported) {
  imprimantes.refusees = {"Atelier"};
  ASSERT_TRUE(ui::select_printer("Atelier"));
  QLabel page("Zelto");
  page.resize(200, 50);
  ASSERT_FALSE(ui::document().print_window(page));
  const ui::PrintFailure e = ui::finish_document();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, "L'imprimante « Atelier » refuse.");
}

TEST_F(Printing, AnAbandonedDocumentLeavesTheFileAsItWas) {
  const QString fichier = chemin("ancien.pdf");
  {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ancien contenu");
  }
  choisir_pdf(fichier);
  QLabel page("Zelto");
  page.resize(200, 50);
  ASSERT_FALSE(ui::document().print_window(page));
  ui::abandon_document();
  EXPECT_EQ(lire_fichier(fichier), "ancien contenu");
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList({"ancien.pdf"}));  // no stray file
}

TEST_F(Printing, ADocumentIsForThePrinterCurrentWhenItStarted) {
  ASSERT_TRUE(ui::select_printer("Atelier"));
  QLabel page("Zelto");
  page.resize(200, 50);
  ASSERT_FALSE(ui::document().print_window(page));
  ASSERT_TRUE(ui::select_printer("Bureau"));
  ASSERT_FALSE(ui::document().print_window(page));
  ASSERT_FALSE(ui::finish_document());
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(imprimantes.envois[0].imprimante, "Atelier");
  EXPECT_EQ(lire_pdf(imprimantes.envois[0].fichier).nombre_pages(), 2);
}

}  // namespace
