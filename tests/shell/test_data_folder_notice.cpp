/*
 * Checks the warning from announce_data_folder: one "Attention" message quoting the folder's path
 * when the folder is unusable, and nothing when it is usable.
 */
#include "shell/data_folder_notice.h"

#include <gtest/gtest.h>

#include "ui/recording_messages.h"

namespace shell {
namespace {

TEST(AvisDossierDonnees, UnDossierInutilisableEstSignaleUneFois) {
  ui::RecordingMessages messages;
  announce_data_folder(nullptr, {"/nulle/part/Sirvanel/", false});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Attention");
  EXPECT_EQ(
      messages.shown[0].text,
      "Le dossier de données /nulle/part/Sirvanel/ n'a pas pu être créé : les personnes ne pourront pas "
      "être enregistrées.");

  // Cleared so that an earlier message cannot hide whether the usable case stays silent.
  messages.shown.clear();
  announce_data_folder(nullptr, {"/home/marie/.local/share/Zelto/", true});
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace shell
