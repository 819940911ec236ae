// The value labels of a window: slots, names, holes in a control array, the life plan's
// column-by-column order, and the errors a wrong list or index makes.
#include <gtest/gtest.h>

#include "core/captions.h"
#include "core/labels.h"

namespace zelto {
namespace {

namespace l {
inline constexpr LabelGroup Grille{.name = "Grille", .first = 1, .last = 3};
inline constexpr LabelGroup inclu{
    .name = "inclu", .first = 6, .last = 9, .slot = Grille.next_slot(), .hole_first = 7, .hole_last = 7};
inline constexpr auto tri1 = single_after(inclu, "tri1");
}  // namespace l

TEST(Labels, SlotsFollowTheListWithHolesSkipped) {
  const LabelList liste("f_essai", {l::Grille, l::inclu, l::tri1});
  ASSERT_EQ(liste.size(), 7);
  const char* noms[] = {"Grille(1)", "Grille(2)", "Grille(3)", "inclu(6)", "inclu(8)", "inclu(9)", "tri1"};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(liste.name({slot}), noms[slot]);
  EXPECT_EQ(l::inclu[8], Label{4});
  EXPECT_EQ(l::tri1(), Label{6});
  EXPECT_EQ(liste.find("inclu(9)"), Label{5});
  EXPECT_EQ(liste.find("inclu(7)"), Label{});
  static_assert(l::inclu[9].slot == 5, "an index is checked while compiling");
}

TEST(Labels, AnIndexOutsideTheArrayOrInAHoleThrows) {
  EXPECT_THROW((void)l::Grille[0], std::out_of_range);
  EXPECT_THROW((void)l::Grille[4], std::out_of_range);
  EXPECT_THROW((void)l::inclu[7], std::out_of_range);
  EXPECT_THROW((void)l::tri1[1], std::out_of_range);
  EXPECT_THROW((void)l::Grille(), std::out_of_range);
}

// Two rows of three columns listed column by column: a(1) b(1) a(2) b(2) a(3) b(3).
TEST(Labels, RowsListedColumnByColumn) {
  constexpr LabelGroup a{.name = "a", .first = 1, .last = 3, .slot = 0, .stride = 2};
  constexpr LabelGroup b{.name = "b", .first = 1, .last = 3, .slot = 1, .stride = 2};
  const LabelList liste("f_essai", {a, b});
  EXPECT_EQ(liste.name({3}), "b(2)");
  EXPECT_EQ(b[3], Label{5});
}

TEST(Labels, OverlappingGroupsAreRefused) {
  constexpr LabelGroup a{.name = "a", .first = 1, .last = 3};
  constexpr LabelGroup b{.name = "b", .slot = 2};
  EXPECT_THROW(LabelList("f_essai", {a, b}), std::logic_error);
}

TEST(Labels, CaptionsStartUnwrittenAndAreFoundByName) {
  const LabelList liste("f_essai", {l::Grille, l::inclu, l::tri1});
  Captions c(liste);
  EXPECT_FALSE(c.at("tri1").written);
  c.set(l::inclu[8], {.text = "4"});
  EXPECT_EQ(c.at("inclu(8)").text, "4");
  EXPECT_EQ(c.find("inclu(7)"), nullptr);
  EXPECT_THROW(c.at("l_ap(7)"), std::out_of_range);
  std::vector<std::string> noms;
  for (const auto& [nom, cellule] : c.entries()) noms.push_back(nom);
  EXPECT_EQ(noms.size(), 7u);
  EXPECT_EQ(noms[4], "inclu(8)");
}

}  // namespace
}  // namespace zelto
