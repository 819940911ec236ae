// Every value of the "Caractère" window with the frame it stands in and the name a reader
// gives it, frame by frame, for whatever lists the chart's values one per line.
//
// A value with a caption beside it on the chart ("Soi :") is named by that caption, colon
// and all, exactly as the window shows it. The chart shows no caption beside the name
// breakdown, the letter numbers, the pyramid, the triangle, the birth lines or the
// expression grid: those values take a short name in the words of the chart's
// "Définitions" ("Nombre intime", "Apogées", "Triangle de vie").
#pragma once

#include <array>
#include <string_view>

#include "views/caractere/caractere_labels.h"

namespace caractere {

// The frames, in reading order: the top row left to right, then the bottom row.
struct Cadre {
  std::string_view controle;  // the frame of the window that holds the values
  std::string_view nom;       // its caption, or a name for one drawn without
};
inline constexpr std::array<Cadre, 8> kCadres = {{
    {"Frame1", "Décomposition du nom"},
    {"Frame5", "Nombres des lettres"},
    {"Frame7", "Chemin de vie, apogées et défis"},
    {"Frame8(4)", "Triangle de vie"},
    {"Frame2", "Inclusion"},
    {"Frame10", "Naissance"},
    {"Frame11", "Nombres du nom"},
    {"Frame3", "Mode d'expression"},
}};

struct Legende {
  int cadre;  // index into kCadres
  zelto::LabelGroup groupe;
  int index;             // the element of a control array, -1 for a single label
  std::string_view nom;  // the chart's caption, or a short name where it shows none
  bool legende = false;  // true: `nom` is the caption the chart shows beside the value

  // The name without the colon a caption ends with: "Soi :" is the row "Soi".
  constexpr std::string_view nom_court() const {
    return nom.ends_with(" :") ? nom.substr(0, nom.size() - 2) : nom;
  }
  constexpr zelto::Label label() const { return index < 0 ? groupe() : groupe[index]; }
};

namespace detail {
using namespace labels;
constexpr Legende sans(int cadre, const zelto::LabelGroup& g, int i, std::string_view nom) {
  return {cadre, g, zelto::checked_index(g, i), nom};
}
constexpr Legende avec(int cadre, const zelto::LabelGroup& g, int i, std::string_view caption) {
  return {cadre, g, zelto::checked_index(g, i), caption, true};
}
}  // namespace detail

// Every label of label_list() once, frame by frame; inside a frame, the name rows first,
// then the vowels, the consonants and all letters, each for the first name, the surname
// and the whole name; the pyramid from the date row up to the apogees and down to the
// challenges.
inline constexpr auto kLegendes = [] {
  using namespace detail;
  return std::array<Legende, 115>{{
      // Frame1: the name breakdown.
      sans(0, l_prenom, -1, "Prénom"),
      sans(0, l_nom, -1, "Nom"),
      sans(0, np, 2, "Chiffres des voyelles du prénom"),
      sans(0, np, 3, "Chiffres des voyelles du nom"),
      sans(0, np, 24, "Voyelles du prénom et du nom"),
      sans(0, np, 6, "Somme des voyelles du prénom"),
      sans(0, np, 7, "Somme des voyelles du nom"),
      sans(0, np, 26, "Somme des voyelles du prénom et du nom"),
      sans(0, np, 10, "1re réduction des voyelles du prénom"),
      sans(0, np, 11, "1re réduction des voyelles du nom"),
      sans(0, np, 28, "1re réduction des voyelles du prénom et du nom"),
      sans(0, np, 14, "2e réduction des voyelles du prénom"),
      sans(0, np, 15, "2e réduction des voyelles du nom"),
      sans(0, np, 30, "2e réduction des voyelles du prénom et du nom"),
      sans(0, np, 4, "Chiffres des consonnes du prénom"),
      sans(0, np, 5, "Chiffres des consonnes du nom"),
      sans(0, np, 25, "Consonnes du prénom et du nom"),
      sans(0, np, 8, "Somme des consonnes du prénom"),
      sans(0, np, 9, "Somme des consonnes du nom"),
      sans(0, np, 27, "Somme des consonnes du prénom et du nom"),
      sans(0, np, 12, "1re réduction des consonnes du prénom"),
      sans(0, np, 13, "1re réduction des consonnes du nom"),
      sans(0, np, 29, "1re réduction des consonnes du prénom et du nom"),
      sans(0, np, 16, "2e réduction des consonnes du prénom"),
      sans(0, np, 17, "2e réduction des consonnes du nom"),
      sans(0, np, 31, "2e réduction des consonnes du prénom et du nom"),
      sans(0, np, 0, "Chiffres des lettres du prénom"),
      sans(0, np, 1, "Chiffres des lettres du nom"),
      sans(0, np, 32, "Lettres du prénom et du nom"),
      sans(0, np, 18, "Somme des lettres du prénom"),
      sans(0, np, 19, "Somme des lettres du nom"),
      sans(0, np, 33, "Somme des lettres du prénom et du nom"),
      sans(0, np, 20, "1re réduction des lettres du prénom"),
      sans(0, np, 21, "1re réduction des lettres du nom"),
      sans(0, np, 34, "1re réduction des lettres du prénom et du nom"),
      sans(0, np, 22, "2e réduction des lettres du prénom"),
      sans(0, np, 23, "2e réduction des lettres du nom"),
      sans(0, np, 35, "2e réduction des lettres du prénom et du nom"),
      // Frame5: the letter numbers and their spreads.
      sans(1, synth, 0, "Nombre intime"),
      sans(1, dif, 0, "Écart des voyelles"),
      sans(1, synth, 1, "Nombre de réalisation"),
      sans(1, dif, 1, "Écart des consonnes"),
      sans(1, synth, 2, "Nombre d'expression"),
      sans(1, dif, 2, "Nombre des écarts"),
      // Frame7: the life path and the pyramid of the date.
      sans(2, synth, 3, "Chemin de vie"),
      sans(2, vie, 0, "Mois de naissance"),
      sans(2, vie, 1, "Jour de naissance"),
      sans(2, vie, 2, "Année de naissance"),
      sans(2, vie, 3, "1er apogée (jour + mois)"),
      sans(2, vie, 4, "2e apogée (jour + année)"),
      sans(2, vie, 5, "3e apogée (1er + 2e)"),
      sans(2, vie, 6, "4e apogée (mois + année)"),
      sans(2, vie, 7, "1er défi (mois - jour)"),
      sans(2, vie, 8, "2e défi (jour - année)"),
      sans(2, vie, 9, "3e défi (1er - 2e)"),
      sans(2, vie, 10, "4e défi (mois - année)"),
      // Frame8(4): the triangle, then the four-term sum under its bar.
      sans(3, tri1, -1, "Première lettre du prénom"),
      sans(3, tri2, -1, "Somme des lettres du prénom"),
      sans(3, tri3, -1, "Dernière lettre du prénom"),
      sans(3, synth, 4, "Somme : nombre intime"),
      sans(3, synth, 5, "Somme : nombre d'expression"),
      sans(3, synth, 6, "Somme : chemin de vie"),
      sans(3, synth, 7, "Somme : JN"),
      sans(3, synth, 8, "Somme : total"),
      // Frame2: the inclusion grid and the values beside it.
      sans(4, Grille, 1, "Case 1"),
      sans(4, Grille, 2, "Case 2"),
      sans(4, Grille, 3, "Case 3"),
      sans(4, Grille, 4, "Case 4"),
      sans(4, Grille, 5, "Case 5"),
      sans(4, Grille, 6, "Case 6"),
      sans(4, Grille, 7, "Case 7"),
      sans(4, Grille, 8, "Case 8"),
      sans(4, Grille, 9, "Case 9"),
      avec(4, inclu, 0, "Soi :"),
      avec(4, inclu, 1, "Famille :"),
      avec(4, inclu, 2, "Les autres :"),
      avec(4, inclu, 3, "Lien :"),
      avec(4, inclu, 4, "Idéaux :"),
      avec(4, inclu, 5, "Matériel :"),
      avec(4, inclu, 6, "Irrésolution :"),
      avec(4, inclu, 8, "Subconsc. :"),
      avec(4, inclu, 9, "Excentricité :"),
      // Frame10: the birth lines.
      sans(5, naiss, 5, "Date de naissance"),
      sans(5, naiss, 6, "Somme de la date"),
      sans(5, naiss, 7, "Chiffres de la date"),
      sans(5, naiss, 8, "Somme des chiffres de la date"),
      sans(5, naiss, 9, "Date, année réduite"),
      sans(5, naiss, 10, "Somme de la date, année réduite"),
      avec(5, naiss, 11, "Influence :"),
      avec(5, naiss, 12, "Difficulté :"),
      avec(5, naiss, 13, "Facilité :"),
      // Frame11: the name numbers.
      avec(6, naiss, 0, "Nombre d'équilibre :"),
      avec(6, naiss, 1, "Nombre de réalisation :"),
      avec(6, naiss, 2, "Nombre de vie :"),
      avec(6, naiss, 3, "Lettre clé :"),
      avec(6, naiss, 4, "1ère voyelle :"),
      // Frame3: the expression grid, each letter cell by its row and column, then the totals.
      sans(7, lettres, 0, "Mentales, créatrices (A)"),
      sans(7, lettres, 1, "Mentales, mutables (H J N P)"),
      sans(7, lettres, 2, "Mentales, stables (G L)"),
      sans(7, lettres, 3, "Physiques, créatrices (E)"),
      sans(7, lettres, 4, "Physiques, mutables (W)"),
      sans(7, lettres, 5, "Physiques, stables (D M)"),
      sans(7, lettres, 6, "Emotives, créatrices (I O R Z)"),
      sans(7, lettres, 7, "Emotives, mutables (B S T X)"),
      sans(7, lettres, 8, "Emotives, stables"),
      sans(7, lettres, 9, "Intuitives, créatrices (K)"),
      sans(7, lettres, 10, "Intuitives, mutables (F Q U Y)"),
      sans(7, lettres, 11, "Intuitives, stables (C V)"),
      sans(7, lettre, 0, "Mentales"),
      sans(7, lettre, 1, "Physiques"),
      sans(7, lettre, 2, "Emotives"),
      sans(7, lettre, 3, "Intuitives"),
      sans(7, lettre, 4, "Créatrices"),
      sans(7, lettre, 5, "Mutables"),
      sans(7, lettre, 6, "Stables"),
  }};
}();

// Each value once, and the frames in their order: a label added to the chart without a name
// here, or named twice, does not compile.
constexpr bool legendes_completes() {
  std::array<bool, kLegendes.size()> vu{};
  if (labels::np.next_slot() != static_cast<int>(vu.size())) return false;
  for (std::size_t i = 0; i < kLegendes.size(); ++i) {
    const int slot = kLegendes[i].label().slot;
    if (vu[static_cast<std::size_t>(slot)]) return false;
    vu[static_cast<std::size_t>(slot)] = true;
    if (i > 0 && kLegendes[i].cadre < kLegendes[i - 1].cadre) return false;
  }
  return true;
}
static_assert(legendes_completes());

// The caption the chart shows beside a value, for the window's control table: each caption
// is written once, here. A value the chart shows no caption beside stops the compilation.
constexpr const char* legende_de(const zelto::LabelGroup& groupe, int index) {
  for (const Legende& l : kLegendes)
    if (l.legende && l.groupe.slot == groupe.slot && l.index == index) return l.nom.data();
  throw "the chart shows no caption beside this value";
}

}  // namespace caractere
