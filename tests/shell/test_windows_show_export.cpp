// Every analysis window shows what `zelto export` prints: for a table of people, each label
// of a view's export exists in the real window, opened through the main window, with the
// same text, colour, background and width.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"
#include "shell/f_mdi.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"

namespace shell {
namespace {

struct Personne {
  const char* prenom;
  const char* nom;
  const char* jour;
  const char* mois;
  const char* annee;
};

// Karmas and karmic debts, accents and unfolded letters, master numbers, a two-digit and a
// one-digit day, a leap day, an autumn birthday, a long compound name.
constexpr Personne kPersonnes[] = {
    {"Marie", "Dupont", "12", "7", "1975"},
    {"Jean-Pierre", "Martin", "29", "2", "1980"},
    {"Zoë", "Œuf", "31", "12", "1999"},
    {"Hélène", "Brbrbr", "1", "10", "1955"},
    {"Kévin", "Lefèvre-Grâce", "22", "11", "2000"},
    {"Anne", "de Saint-Exupéry-Montmorency", "9", "9", "1919"},
};

class FenetresEtExport : public ::testing::TestWithParam<Personne> {
 protected:
  QTemporaryDir donnees;
  ui::FixedClock horloge{{2010, 6, 1}};
  ui::RecordingMessages messages;
};

TEST_P(FenetresEtExport, ChaqueFenetreMontreChaqueLabelDeSonExport) {
  const Personne& p = GetParam();
  FMdi f(program_windows(), people::DataFolder{donnees.path().toStdString() + "/", true});
  test_support::saisir(f, p.prenom, p.nom, p.jour, p.mois, p.annee);
  for (const views::ViewRow& v : views::kViews) {
    SCOPED_TRACE(v.key);
    f.basculer(v.vue);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    std::ostringstream out, err;
    ASSERT_EQ(cli::run_export({"--first-name", p.prenom, "--surname", p.nom, "--day", p.jour, "--month",
                               p.mois, "--year", p.annee, "--today", "2010-06-01", "--view", v.key},
                              out, err),
              cli::kExitOk)
        << err.str();
    const auto labels = nlohmann::ordered_json::parse(out.str())[v.key]["labels"];
    const ui::AnalysisWindow* w = f.loaded_window(v.vue);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(static_cast<int>(labels.size()), w->value_labels().list().size());
    for (const auto& [nom, cellule] : labels.items()) {
      const QLabel* l = w->findChild<QLabel*>(QString::fromStdString(nom));
      ASSERT_NE(l, nullptr) << nom;
      EXPECT_EQ(l->text().toStdString(), cellule["text"].get<std::string>()) << nom;
      const QColor encre = cellule.contains("color")
                               ? QColor(QString::fromStdString(cellule["color"].get<std::string>()))
                               : ui::normal_text_color();
      if (!l->text().isEmpty()) {
        EXPECT_EQ(ui::fore_color(l), encre) << nom;
      }
      if (cellule.contains("back")) {
        EXPECT_EQ(ui::back_color(l), QColor(QString::fromStdString(cellule["back"].get<std::string>())))
            << nom;
      }
      if (cellule.contains("width")) {
        EXPECT_EQ(l->width(), ui::px(cellule["width"].get<int>())) << nom;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Personnes, FenetresEtExport, ::testing::ValuesIn(kPersonnes));

}  // namespace
}  // namespace shell
