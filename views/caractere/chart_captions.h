// The character chart as the window's labels show it: the one mapping that both the window
// and `zelto export --view caractere` apply.
#pragma once

#include "core/captions.h"
#include "views/caractere/caractere_labels.h"
#include "views/caractere/character_chart.h"

namespace caractere {

// Every value label that the chart writes or that its clearing empties, in the order of the
// export: Grille(1..9), inclu, lettre, lettres, synth, dif, vie, tri1..3, naiss, l_prenom,
// l_nom, np(0..35). Karma red, the life path's green; a label the chart does not write this
// time (no vowel in the first name, a one-digit day, a guarded whole-name sum) is unwritten.
zelto::Captions captions(const CharacterChart& chart);

}  // namespace caractere
