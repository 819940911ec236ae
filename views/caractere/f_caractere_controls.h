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

std::span<const ui::ControlSpec> controles_caractere();

}  // namespace caractere
