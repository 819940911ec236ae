// The captions of the life plan's rows, as the window shows them left of the values, in the
// order of labels::kRangeesValeurs.
#pragma once

#include <array>
#include <string_view>

#include "views/plan/plan_labels.h"

namespace plan {

inline constexpr std::array<std::string_view, kRangees> kLegendes = {
    "Année universelle",
    "Année personnelle",
    "Age",
    "Chiffre de l'age",
    "Lettre de passage",
    "Aura de la lettre",
    "Cycle du nom",
    "Cycle majeur du nom",
    "Cycle mineur du nom",
    "Actif",
    "+ Passif",
    "= Essence",
    "Voyelles",
    "+ Consonnes",
    "= Ambiance",
    "Aspects spirituels",
    "Aspects physiques",
    "Courant majeur",
    "Préocupation majeure",
    "Profection",
    "Cycle des anciens",
    "Arcane de l'âge",
};

}  // namespace plan
