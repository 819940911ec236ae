// Every control of the "Caractère" window, in twips, as designed.
#pragma once

#include <span>

#include "ui/controls.h"

namespace caractere {

// Outer size of the window.
inline constexpr int kLargeur = 13900;
inline constexpr int kHauteur = 8625;

// Background of the grid cells, the platform's default label colour.
inline constexpr zelto::Rgb kFondCellule = 0xF0F0F0;
inline constexpr zelto::Rgb kBleuGrille = 0x8080FF;
inline constexpr zelto::Rgb kVioletGrille = 0x800080;

// Names and their digit rows share one fixed pitch so that each digit stands under its letter.
inline constexpr ui::Font kPoliceNoms{"Courier", 9.75};
// The smallest size a long name's column shrinks to.
inline constexpr double kPointsNomsMin = 6;

std::span<const ui::ControlSpec> controles_caractere();

}  // namespace caractere
