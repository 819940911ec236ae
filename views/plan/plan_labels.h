// The value labels of the "Plan de vie" window, in the order of the export: the nine year
// headers, then column by column the 22 rows, top to bottom.
#pragma once

#include <array>

#include "core/labels.h"

namespace plan {

inline constexpr int kColonnes = 9;
inline constexpr int kRangees = 22;
// Width of a value label, in twips; the birthday-dependent rows move by a part of it.
inline constexpr int kLargeurValeur = 855;

namespace labels {
inline constexpr zelto::LabelGroup l_an{.name = "l_an", .first = 1, .last = kColonnes};
// Row `rang` (0 = l_au) of the value grid.
constexpr zelto::LabelGroup rangee(std::string_view name, int rang) {
  return {.name = name, .first = 1, .last = kColonnes, .slot = l_an.next_slot() + rang, .stride = kRangees};
}
inline constexpr auto l_au = rangee("l_au", 0);
inline constexpr auto l_ap = rangee("l_ap", 1);
inline constexpr auto l_age = rangee("l_age", 2);
inline constexpr auto l_cage = rangee("l_cage", 3);
inline constexpr auto l_lpas = rangee("l_lpas", 4);
inline constexpr auto l_vibration = rangee("l_vibration", 5);
inline constexpr auto l_cn = rangee("l_cn", 6);
inline constexpr auto l_majn = rangee("l_majn", 7);
inline constexpr auto l_minn = rangee("l_minn", 8);
inline constexpr auto l_actif = rangee("l_actif", 9);
inline constexpr auto l_passif = rangee("l_passif", 10);
inline constexpr auto l_mixte = rangee("l_mixte", 11);
inline constexpr auto l_voyelles = rangee("l_voyelles", 12);
inline constexpr auto l_consonnes = rangee("l_consonnes", 13);
inline constexpr auto l_amb = rangee("l_amb", 14);
inline constexpr auto l_aspi = rangee("l_aspi", 15);
inline constexpr auto l_aphy = rangee("l_aphy", 16);
inline constexpr auto l_courant = rangee("l_courant", 17);
inline constexpr auto l_preoc = rangee("l_preoc", 18);
inline constexpr auto l_profec = rangee("l_profec", 19);
inline constexpr auto l_anc = rangee("l_anc", 20);
inline constexpr auto l_arcane = rangee("l_arcane", 21);

// The 22 value rows, top to bottom.
inline constexpr std::array<zelto::LabelGroup, kRangees> kRangeesValeurs = {
    l_au,   l_ap,      l_age,    l_cage,   l_lpas,     l_vibration, l_cn,  l_majn,
    l_minn, l_actif,   l_passif, l_mixte,  l_voyelles, l_consonnes, l_amb, l_aspi,
    l_aphy, l_courant, l_preoc,  l_profec, l_anc,      l_arcane};
}  // namespace labels

const zelto::LabelList& label_list();

}  // namespace plan
