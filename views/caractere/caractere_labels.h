// The value labels of the "Caractère" window, in the order of the export.
#pragma once

#include "core/labels.h"

namespace caractere {

namespace labels {
using zelto::array_after;
using zelto::single_after;
inline constexpr zelto::LabelGroup Grille{.name = "Grille", .first = 1, .last = 9};
// inclu(7) does not exist: the subconscious takes index 8.
inline constexpr zelto::LabelGroup inclu{
    .name = "inclu", .first = 0, .last = 9, .slot = Grille.next_slot(), .hole_first = 7, .hole_last = 7};
inline constexpr auto lettre = array_after(inclu, "lettre", 0, 6);
inline constexpr auto lettres = array_after(lettre, "lettres", 0, 11);
inline constexpr auto synth = array_after(lettres, "synth", 0, 8);
inline constexpr auto dif = array_after(synth, "dif", 0, 2);
inline constexpr auto vie = array_after(dif, "vie", 0, 10);
inline constexpr auto tri1 = single_after(vie, "tri1");
inline constexpr auto tri2 = single_after(tri1, "tri2");
inline constexpr auto tri3 = single_after(tri2, "tri3");
inline constexpr auto naiss = array_after(tri3, "naiss", 0, 13);
inline constexpr auto l_prenom = single_after(naiss, "l_prenom");
inline constexpr auto l_nom = single_after(l_prenom, "l_nom");
inline constexpr auto np = array_after(l_nom, "np", 0, 35);
}  // namespace labels

const zelto::LabelList& label_list();

}  // namespace caractere
