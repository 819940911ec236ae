// `zelto print --people`, and the texts of the boxes against the export's.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/export_input.h"
#include "tests/people/dossier_temporaire.h"
#include "tests/print/pdf_lu.h"
#include "tests/support/process_run_qt.h"
#include "ui/person_boxes.h"

namespace shell {
namespace {

// The export reads its texts without Qt: the same composed text as the boxes store.
TEST(TexteSaisi, LExportComposeCommeLesBoites) {
  for (const char* t : {"Marie", " Hélène ", "He\xCC\x81le\xCC\x80ne",
                        "A\xCC\x8A"
                        "ngstr\xC3\xB6m",
                        "\xE1\x84\x80\xE1\x85\xA1", "Zoe\xCC\x88", "bad \xFF byte", "cut \xC3", "", "ﬁn"}) {
    EXPECT_EQ(cli::typed_text(t), ui::typed_text(QString::fromStdString(t))) << t;
  }
}

// Two people and one refused, in one job: the pages of each in file order, as many as
// each person's own `zelto print` gives, and the refused one reported.
TEST(ImpressionParPersonnes, DeuxPersonnesUnSeulPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString people = dir.filePath("Rovazaru.txt");
  people_test::ecrire_octets(
      people.toStdString(),
      "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n\"Martin\",\"Zo\xE9\",\"40\",\"2\",\"2000\"\r\n"
      "\"Lef\xE8vre\",\"H\xE9l\xE8ne\",\"1\",\"2\",\"1990\"\r\n");
  const QStringList common = {"--today", "2010-06-01", "--view", "caractere,trace"};
  const QString pdf = dir.filePath("tous.pdf");
  const auto r = test_support::run_process(ZELTO_PROGRAMME,
                                           QStringList{"print", "--people", people, "--pdf", pdf} + common);
  EXPECT_EQ(r.status, cli::kExitCheck) << r.err;
  EXPECT_NE(r.err.find("ligne 2 : Jour incorrect"), std::string::npos) << r.err;

  int expected = 0;
  for (const QStringList& p : {QStringList{"Marie", "Dupont", "12", "7", "1975"},
                               QStringList{"H\u00e9l\u00e8ne", "Lef\u00e8vre", "1", "2", "1990"}}) {
    const QString one = dir.filePath("un.pdf");
    const auto single = test_support::run_process(
        ZELTO_PROGRAMME, QStringList{"print", "--pdf", one, "--first-name", p[0], "--surname", p[1], "--day",
                                     p[2], "--month", p[3], "--year", p[4]} +
                             common);
    ASSERT_EQ(single.status, cli::kExitOk) << single.err;
    expected += test_impression::lire_pdf(one).nombre_pages();
  }
  EXPECT_GT(expected, 2);
  EXPECT_EQ(test_impression::lire_pdf(pdf).nombre_pages(), expected);

  const std::string text = test_impression::texte_lu(pdf);
  std::vector<std::size_t> at;
  for (const char* title : {"Caract\xC3\xA8re - Marie Dupont", "Marie Dupont : Trac\xC3\xA9 de vie",
                            "Caract\xC3\xA8re - H\xC3\xA9l\xC3\xA8ne Lef\xC3\xA8vre",
                            "H\xC3\xA9l\xC3\xA8ne Lef\xC3\xA8vre : Trac\xC3\xA9 de vie"}) {
    at.push_back(text.find(title));
    EXPECT_NE(at.back(), std::string::npos) << title;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(text.find("Martin"), std::string::npos);
}

}  // namespace
}  // namespace shell
