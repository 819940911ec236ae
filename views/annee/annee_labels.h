// The value labels of the "Année" window, in the order of the export.
#pragma once

#include "core/labels.h"

namespace annee {

// Fifteen month columns: the twelve months of the year shown, then the first three of the next.
inline constexpr int kColonnes = 15;

namespace labels {
using zelto::array_after;
using zelto::single_after;
inline constexpr zelto::LabelGroup an{.name = "an"};
inline constexpr auto Label4 = single_after(an, "Label4");
// Each group follows the one before it in the export order. The two numbers are its first and last
// index, so l_au holds 0 and 1, l_apog and l_diff 1 to 5, and the month rows 1 to 15.
inline constexpr auto l_au = array_after(Label4, "l_au", 0, 1);
inline constexpr auto l_ap = array_after(l_au, "l_ap", 0, 1);
inline constexpr auto l_mu = array_after(l_ap, "l_mu", 1, kColonnes);
inline constexpr auto l_mp = array_after(l_mu, "l_mp", 1, kColonnes);
inline constexpr auto l_apog = array_after(l_mp, "l_apog", 1, 5);
inline constexpr auto l_diff = array_after(l_apog, "l_diff", 1, 5);
inline constexpr auto l_sc = array_after(l_diff, "l_sc", 1, kColonnes);
inline constexpr auto l_per = array_after(l_sc, "l_per", 1, kColonnes);
inline constexpr auto l_amb = array_after(l_per, "l_amb", 1, kColonnes);
// The two residual bars are single labels, like the year captions an and Label4.
inline constexpr auto residuan = single_after(l_amb, "residuan");
inline constexpr auto residuan2 = single_after(residuan, "residuan2");
inline constexpr auto l_resm = array_after(residuan2, "l_resm", 1, kColonnes);
}  // namespace labels

// The groups above, listed in that export order.
const zelto::LabelList& label_list();

}  // namespace annee
