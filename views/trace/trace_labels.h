// The value labels of the "Tracé de vie" window, in the order of the export.
#pragma once

#include "core/labels.h"

namespace trace {

namespace labels {
using zelto::array_after;
inline constexpr zelto::LabelGroup Grille{.name = "Grille", .first = 1, .last = 9};
// synth(0..3) the name numbers and the life path, synth(8) the four-term sum.
inline constexpr zelto::LabelGroup synth{
    .name = "synth", .first = 0, .last = 8, .slot = Grille.next_slot(), .hole_first = 4, .hole_last = 7};
inline constexpr auto vie = array_after(synth, "vie", 3, 10);
inline constexpr auto borne = array_after(vie, "borne", 0, 3);
inline constexpr auto dif = array_after(borne, "dif", 0, 2);
}  // namespace labels

const zelto::LabelList& label_list();

}  // namespace trace
