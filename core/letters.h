// Letter rules: what a letter is worth, how French accents fold, which letters are vowels,
// and the sums of a name's letter values.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"

namespace zelto {

// Value 1..9 of a character, or of a text's first, after folding (A=1 ... I=9, J=1 ...); 0 for an empty
// text and for anything that does not fold into A..Z (blanks, hyphens, digits, ë, û, œ ...).
int valeur_lettre(TextView texte);
int valeur_lettre(char32_t c);

// A letter with its value, as the walks of the name show it: "A=1", "R=9".
std::string texte_lettre(char32_t c);
// The same, written at `p` (at most 6 bytes); returns the end of what it wrote.
char* ecrire_texte_lettre(char* p, char32_t c);

// The first character folded (à â -> A, è é ê -> E, î -> I, ô -> O, ù -> U, ç -> C) and
// upper-cased; empty for an empty text.
Text lettre_sans_accent(TextView texte);

// True when the upper-cased first character is A, E, I, O, U or Y. Accented vowels are not
// folded here, so É is not a vowel.
bool est_voyelle(TextView texte);
bool est_voyelle(char32_t c);

// Letter sums, accumulated in single precision like every total of the program.
float somme_lettres(TextView texte);
float somme_voyelles(TextView texte);
float somme_consonnes(TextView texte);

// The text trimmed, upper-cased and stripped of everything outside A..Z (accented letters
// are dropped, not folded).
Text lettres_seules(TextView texte);

// A whole number held in single precision converted to a 16-bit integer, a half going to
// the even neighbour. Values beyond the 16-bit range are clamped.
std::int16_t vers_entier16(double x);

}  // namespace zelto
