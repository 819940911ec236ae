#include "views/caractere/f_caractere_controls.h"

#include <array>

#include "views/caractere/caractere_legendes.h"

namespace caractere {

namespace {

using ui::ControlSpec;
using ui::Font;
using ui::Kind;
using ui::ShapeKind;
using zelto::Rgb;

constexpr Font kSans{};
constexpr Font kGrand{"MS Sans Serif", 13.5};
constexpr Font kFixe = kPoliceNoms;
constexpr Font kFixeGrille{"Courier", 8.25};
constexpr Font kSigne{"MS Sans Serif", 12, true};
constexpr Font kTitre{"Arial", 12, true};

constexpr Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDroite = Qt::AlignRight | Qt::AlignVCenter;

constexpr Rgb kJaune = zelto::kJaunePale;

// What `effacer` empties; the other labels keep their text until `calcul` rewrites them.
constexpr ControlSpec efface(ControlSpec s) {
  s.clear = ui::Clear::Text;
  return s;
}
// The name breakdown also gives back its normal text colour (karmic debts are red).
constexpr ControlSpec efface_encre(ControlSpec s) {
  s.clear = ui::Clear::TextAndFore;
  return s;
}
// On paper the window's pale yellow turns white; the grey name and digit rows, the two grids
// and the separator keep their colours.
constexpr ControlSpec blanc(ControlSpec s) {
  s.paper = ui::Paper::White;
  return s;
}

constexpr ControlSpec cadre(const char* nom, int index, const char* dans, int l, int t, int w, int h,
                            const char* titre = "", Rgb fond = kJaune) {
  return {.kind = Kind::Frame,
          .name = nom,
          .index = index,
          .container = dans,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .caption = titre,
          .back_color = fond};
}

// A label: a value the chart writes, or a fixed caption.
constexpr ControlSpec lbl(const char* nom, int index, const char* dans, int l, int t, int w, int h,
                          Font police = kSans, Qt::Alignment a = kGauche, Rgb fond = kJaune,
                          const char* caption = "", bool bordure = false) {
  return {.kind = Kind::Label,
          .name = nom,
          .index = index,
          .container = dans,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .caption = caption,
          .font = police,
          .back_color = fond,
          .alignment = a,
          .border = bordure};
}

constexpr ControlSpec legende(const char* nom, int index, const char* dans, int l, int t, int w, int h,
                              const char* caption) {
  return lbl(nom, index, dans, l, t, w, h, kSans, kGauche, kJaune, caption);
}

// A line between two end points in the container's twips.
constexpr ControlSpec ligne(const char* nom, const char* dans, int x1, int y1, int x2, int y2) {
  return {
      .kind = Kind::Line, .name = nom, .container = dans, .left = x1, .top = y1, .width = x2, .height = y2};
}

constexpr ControlSpec forme(const char* nom, const char* dans, int l, int t, int w, int h, ShapeKind dessin) {
  return {.kind = Kind::Shape,
          .name = nom,
          .container = dans,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .shape = dessin};
}

// Name breakdown rows: first name column, surname column (fixed pitch) and whole-name column.
constexpr int kColPrenom = 120, kColNom = 3000, kColNomEntier = 6000;
constexpr int kLargeurNom = 2775, kLargeurNomEntier = 1215;
constexpr Rgb kGrisChiffres = zelto::kGrisChiffres;

constexpr ControlSpec np_nom(int index, int l, int t, Rgb fond = kJaune) {
  return lbl("np", index, "Frame1", l, t, kLargeurNom, 255, kFixe, kCentre, fond);
}
constexpr ControlSpec np_entier(int index, int t) {
  return lbl("np", index, "Frame1", kColNomEntier, t, kLargeurNomEntier, 255, kSans, kCentre);
}

// Apogees and challenges: 495 x 255, bordered, centred.
constexpr ControlSpec vie(int index, int l, int t, Rgb fond = kJaune) {
  return lbl("vie", index, "Frame7", l, t, 495, 255, kSans, kCentre, fond, "", true);
}

// Expression grid, inside Frame6: headings, letter cells, count texts, totals.
constexpr ControlSpec entete(int index, int l, int t, int w, int h, const char* caption) {
  return lbl("Grille", index, "Frame6", l, t, w, h, kSans, kCentre, kFondCellule, caption, true);
}
constexpr ControlSpec cellule(int index, int l, int t, const char* lettres) {
  return lbl("Grille", index, "Frame6", l, t, 1215, 200, kFixeGrille, kCentre, kFondCellule, lettres);
}
constexpr int kColonnes[3] = {1200, 2520, 3840};
constexpr int kRangs[4] = {600, 1080, 1560, 2040};
constexpr ControlSpec compte(int k) {
  return lbl("lettres", k, "Frame6", kColonnes[k % 3], kRangs[k / 3], 1215, 195, kFixeGrille, kCentre,
             kFondCellule);
}

constexpr int kColNombre = 1890;
// The inclusion values stand 45 twips right of 3840, their right edge where it was, so that
// "Excentricité :" does not run into its value.
constexpr int kColInclusion = 3885;
constexpr int kLegendeNom = kColNombre - 120;

constexpr ControlSpec kControles[] = {
    // The frames on the window.
    blanc(cadre("Frame1", -1, nullptr, 120, 120, 7335, 4095)),
    blanc(cadre("Frame5", -1, nullptr, 7560, 480, 2055, 3495)),
    blanc(cadre("Frame7", -1, nullptr, 9720, 480, 2055, 3495)),
    blanc(cadre("Frame8", 4, nullptr, 11880, 480, 1815, 3495)),
    blanc(cadre("Frame2", -1, nullptr, 120, 4440, 4695, 3375, "Inclusion")),
    blanc(cadre("Frame10", -1, nullptr, 4920, 4440, 2535, 1935, "Naissance")),
    blanc(cadre("Frame11", -1, nullptr, 4920, 6480, 2535, 1455)),
    blanc(cadre("Frame3", -1, nullptr, 7560, 4560, 6135, 3375, "Mode d'expression")),
    {.kind = Kind::Label,
     .name = "ltitre",
     .left = 7560,
     .top = 120,
     .width = 2055,
     .height = 375,
     .font = kTitre,
     .back_color = zelto::kBlanc,
     .visible = false},

    // Name breakdown: rows from the top, vowels above the names, consonants and all letters
    // below.
    blanc(efface_encre(np_nom(14, kColPrenom, 110))),
    blanc(efface_encre(np_nom(15, kColNom, 110))),
    blanc(efface_encre(np_entier(30, 110))),
    blanc(efface_encre(np_nom(10, kColPrenom, 360))),
    blanc(efface_encre(np_nom(11, kColNom, 360))),
    blanc(efface_encre(np_entier(28, 360))),
    blanc(efface_encre(np_nom(6, kColPrenom, 615))),
    blanc(efface_encre(np_nom(7, kColNom, 615))),
    blanc(efface_encre(np_entier(26, 615))),
    efface_encre(np_nom(2, kColPrenom, 915, kGrisChiffres)),
    efface_encre(np_nom(3, kColNom, 915, kGrisChiffres)),
    blanc(efface_encre(np_entier(24, 915))),
    efface(
        lbl("l_prenom", -1, "Frame1", kColPrenom, 1200, kLargeurNom, 255, kFixe, kCentre, zelto::kGrisNoms)),
    efface(lbl("l_nom", -1, "Frame1", kColNom, 1200, kLargeurNom, 255, kFixe, kCentre, zelto::kGrisNoms)),
    efface_encre(np_nom(4, kColPrenom, 1485, kGrisChiffres)),
    efface_encre(np_nom(5, kColNom, 1485, kGrisChiffres)),
    blanc(efface_encre(np_entier(25, 1485))),
    blanc(efface_encre(np_nom(8, kColPrenom, 1785))),
    blanc(efface_encre(np_nom(9, kColNom, 1785))),
    blanc(efface_encre(np_entier(27, 1785))),
    blanc(efface_encre(np_nom(12, kColPrenom, 2055))),
    blanc(efface_encre(np_nom(13, kColNom, 2055))),
    blanc(efface_encre(np_entier(29, 2055))),
    blanc(efface_encre(np_nom(16, kColPrenom, 2340))),
    blanc(efface_encre(np_nom(17, kColNom, 2340))),
    blanc(efface_encre(np_entier(31, 2340))),
    efface_encre(np_nom(0, kColPrenom, 2880, kGrisChiffres)),
    efface_encre(np_nom(1, kColNom, 2880, kGrisChiffres)),
    blanc(efface_encre(np_entier(32, 2880))),
    blanc(efface_encre(np_nom(18, kColPrenom, 3165))),
    blanc(efface_encre(np_nom(19, kColNom, 3165))),
    blanc(efface_encre(np_entier(33, 3165))),
    blanc(efface_encre(np_nom(20, kColPrenom, 3435))),
    blanc(efface_encre(np_nom(21, kColNom, 3435))),
    blanc(efface_encre(np_entier(34, 3435))),
    blanc(efface_encre(np_nom(22, kColPrenom, 3705))),
    blanc(efface_encre(np_nom(23, kColNom, 3720))),
    blanc(efface_encre(np_entier(35, 3720))),

    // Letter numbers: each number in its ring, joined to its spread; the spreads are joined
    // down to the spread number (the line runs behind the consonant spread).
    forme("Shape1", "Frame5", 380, 390, 915, 615, ShapeKind::Oval),
    forme("Shape2", "Frame5", 380, 1420, 915, 615, ShapeKind::Oval),
    ligne("Line1", "Frame5", 1295, 727, 1560, 727),
    ligne("Line2", "Frame5", 1292, 1757, 1560, 1757),
    ligne("Line3", "Frame5", 1747, 855, 1747, 2760),
    blanc(lbl("synth", 0, "Frame5", 530, 510, 615, 375, kGrand, kCentre)),
    blanc(lbl("dif", 0, "Frame5", 1560, 600, 375, 255, kSans, kCentre)),
    // As wide as the other two numbers, on the same centre, so that 11/2 or 22/4 fits.
    blanc(efface(lbl("synth", 1, "Frame5", 520, 1540, 615, 375, kGrand, kCentre))),
    blanc(lbl("dif", 1, "Frame5", 1560, 1630, 375, 255, kSans, kCentre)),
    blanc(efface(lbl("synth", 2, "Frame5", 520, 2800, 615, 375, kGrand, kCentre))),
    blanc(lbl("dif", 2, "Frame5", 1560, 2760, 375, 255, kSans, kCentre)),

    // Life path, and the pyramid of the date: apogees up from the date row, challenges down.
    ligne("Line4", "Frame7", 367, 2040, 840, 1087),
    ligne("Line20", "Frame7", 1687, 2040, 1335, 1087),
    ligne("Line21", "Frame7", 727, 1680, 840, 1575),
    ligne("Line22", "Frame7", 1447, 1680, 1335, 1575),
    ligne("Line23", "Frame7", 367, 2295, 840, 3247),
    ligne("Line24", "Frame7", 1687, 2295, 1335, 3247),
    blanc(efface(lbl("synth", 3, "Frame7", 960, 300, 855, 375, kGrand, kCentre))),
    blanc(efface(vie(6, 840, 960))),
    blanc(efface(vie(5, 840, 1320))),
    blanc(efface(vie(3, 480, 1680))),
    blanc(efface(vie(4, 1200, 1680))),
    efface(vie(0, 120, 2040, kGrisChiffres)),
    efface(vie(1, 795, 2040, kGrisChiffres)),
    efface(vie(2, 1440, 2040, kGrisChiffres)),
    blanc(efface(vie(7, 480, 2400))),
    blanc(efface(vie(8, 1200, 2400))),
    blanc(efface(vie(9, 840, 2760))),
    blanc(efface(vie(10, 840, 3120))),

    // Life triangle: the sum at the apex, the first and last letters at the base corners;
    // below the bar, the four-term sum.
    forme("Shape3", "Frame8(4)", 455, 495, 790, 700, ShapeKind::Triangle),
    blanc(lbl("tri2", -1, "Frame8(4)", 650, 120, 405, 375, kGrand, kCentre)),
    blanc(lbl("tri1", -1, "Frame8(4)", 50, 820, 405, 375, kGrand, kCentre)),
    blanc(lbl("tri3", -1, "Frame8(4)", 1245, 820, 405, 375, kGrand, kCentre)),
    cadre("Frame9", -1, "Frame8(4)", 0, 1320, 1815, 30, "", zelto::kNoir),
    blanc(efface(lbl("synth", 4, "Frame8(4)", 1080, 1515, 615, 255, kSans, kDroite))),
    blanc(lbl("Label2", -1, "Frame8(4)", 120, 1965, 135, 375, kSigne, kGauche, kJaune, "+")),
    blanc(efface(lbl("synth", 5, "Frame8(4)", 1080, 1965, 615, 255, kSans, kDroite))),
    blanc(lbl("Label3", -1, "Frame8(4)", 120, 2400, 135, 375, kSigne, kGauche, kJaune, "+")),
    blanc(efface(lbl("synth", 6, "Frame8(4)", 1080, 2400, 615, 255, kSans, kDroite))),
    blanc(lbl("Label4", -1, "Frame8(4)", 120, 2760, 135, 375, kSigne, kGauche, kJaune, "+")),
    blanc(lbl("Label1", -1, "Frame8(4)", 435, 2760, 375, 375, kSigne, kGauche, kJaune, "JN")),
    blanc(efface(lbl("synth", 7, "Frame8(4)", 1080, 2820, 615, 255, kSans, kDroite))),
    // One pixel shorter than drawn at first: it ended on the frame's border, which its
    // background covered once the scale rounds outwards.
    blanc(lbl("Label5", -1, "Frame8(4)", 120, 3090, 135, 360, kSigne, kGauche, kJaune, "=")),
    blanc(efface(lbl("synth", 8, "Frame8(4)", 360, 3120, 1335, 255, kSans, kDroite))),

    // Inclusion grid: nine counts in a blue-lined square, and the values derived from them.
    cadre("Frame4", -1, "Frame2", 120, 480, 2535, 2535, "", kBleuGrille),
    efface(lbl("Grille", 1, "Frame4", 120, 120, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 2, "Frame4", 960, 120, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 3, "Frame4", 1800, 120, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 4, "Frame4", 120, 960, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 5, "Frame4", 960, 960, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 6, "Frame4", 1800, 960, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 7, "Frame4", 120, 1800, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 8, "Frame4", 960, 1800, 615, 615, kGrand, kCentre, kFondCellule)),
    efface(lbl("Grille", 9, "Frame4", 1800, 1800, 615, 615, kGrand, kCentre, kFondCellule)),
    blanc(legende("linclu", 0, "Frame2", 2880, 240, 855, 255, legende_de(labels::inclu, 0))),
    blanc(efface(lbl("inclu", 0, "Frame2", kColInclusion, 240, 690, 255))),
    blanc(legende("linclu", 1, "Frame2", 2880, 480, 855, 255, legende_de(labels::inclu, 1))),
    blanc(efface(lbl("inclu", 1, "Frame2", kColInclusion, 480, 690, 255))),
    blanc(legende("linclu", 2, "Frame2", 2880, 720, 855, 255, legende_de(labels::inclu, 2))),
    blanc(efface(lbl("inclu", 2, "Frame2", kColInclusion, 720, 690, 255))),
    blanc(legende("linclu", 3, "Frame2", 2880, 960, 855, 255, legende_de(labels::inclu, 3))),
    blanc(efface(lbl("inclu", 3, "Frame2", kColInclusion, 960, 690, 255))),
    ligne("Line15", "Frame2", 2880, 1327, 4575, 1327),
    blanc(legende("linclu", 4, "Frame2", 2880, 1440, 855, 255, legende_de(labels::inclu, 4))),
    blanc(efface(lbl("inclu", 4, "Frame2", kColInclusion, 1440, 690, 255))),
    blanc(legende("linclu", 5, "Frame2", 2880, 1680, 855, 255, legende_de(labels::inclu, 5))),
    blanc(efface(lbl("inclu", 5, "Frame2", kColInclusion, 1680, 690, 255))),
    // Wider than its neighbours, up to the value, so that the colon shows.
    blanc(legende("linclu", 6, "Frame2", 2880, 1920, 960, 255, legende_de(labels::inclu, 6))),
    blanc(efface(lbl("inclu", 6, "Frame2", kColInclusion, 1920, 690, 255))),
    ligne("Line16", "Frame2", 2880, 2287, 4575, 2287),
    blanc(legende("linclu", 8, "Frame2", 2880, 2400, 855, 255, legende_de(labels::inclu, 8))),
    blanc(efface(lbl("inclu", 8, "Frame2", kColInclusion, 2400, 570, 255))),
    blanc(legende("linclu", 9, "Frame2", 2880, 2640, 975, 255, legende_de(labels::inclu, 9))),
    blanc(efface(lbl("inclu", 9, "Frame2", kColInclusion, 2640, 690, 255))),

    // Birth lines.
    blanc(efface(lbl("naiss", 5, "Frame10", 120, 240, 855, 255))),
    blanc(efface(lbl("naiss", 6, "Frame10", 1080, 240, 1335, 255))),
    blanc(efface(lbl("naiss", 7, "Frame10", 120, 480, 855, 255))),
    blanc(efface(lbl("naiss", 8, "Frame10", 1080, 480, 1335, 255))),
    blanc(efface(lbl("naiss", 9, "Frame10", 120, 720, 855, 255))),
    blanc(efface(lbl("naiss", 10, "Frame10", 1080, 720, 1335, 255))),
    blanc(legende("lnaiss", 0, "Frame10", 120, 1080, 855, 255, legende_de(labels::naiss, 11))),
    blanc(efface(lbl("naiss", 11, "Frame10", 1080, 1080, 1335, 255))),
    blanc(legende("lnaiss", 1, "Frame10", 120, 1320, 855, 255, legende_de(labels::naiss, 12))),
    blanc(efface(lbl("naiss", 12, "Frame10", 1080, 1320, 1335, 255))),
    blanc(legende("lnaiss", 2, "Frame10", 120, 1560, 855, 255, legende_de(labels::naiss, 13))),
    blanc(efface(lbl("naiss", 13, "Frame10", 1080, 1560, 1335, 255))),

    // Name numbers. The value column stands 90 twips right of 1800, its right edge where it
    // was, so that "Nombre de réalisation :" is neither cut short in the substitute font nor
    // run into its value.
    blanc(legende("linclu", 10, "Frame11", 120, 160, kLegendeNom, 255, legende_de(labels::naiss, 0))),
    blanc(efface(lbl("naiss", 0, "Frame11", kColNombre, 160, 585, 255))),
    blanc(legende("linclu", 11, "Frame11", 120, 400, kLegendeNom, 255, legende_de(labels::naiss, 1))),
    blanc(efface(lbl("naiss", 1, "Frame11", kColNombre, 400, 585, 255))),
    blanc(legende("linclu", 12, "Frame11", 120, 645, kLegendeNom, 255, legende_de(labels::naiss, 2))),
    blanc(efface(lbl("naiss", 2, "Frame11", kColNombre, 640, 585, 255))),
    blanc(legende("linclu", 13, "Frame11", 120, 880, kLegendeNom, 255, legende_de(labels::naiss, 3))),
    blanc(efface(lbl("naiss", 3, "Frame11", kColNombre, 885, 585, 255))),
    blanc(legende("linclu", 14, "Frame11", 120, 1120, kLegendeNom, 255, legende_de(labels::naiss, 4))),
    blanc(efface(lbl("naiss", 4, "Frame11", kColNombre, 1125, 585, 255))),

    // Expression modes: a purple-lined grid of headings, letter cells with their counts, and
    // the row and column totals.
    cadre("Frame6", -1, "Frame3", 120, 300, 5895, 2895, "", kVioletGrille),
    entete(17, 1200, 0, 1215, 315, "Créatrices"),
    entete(16, 2520, 0, 1215, 315, "Mutables"),
    entete(15, 3840, 0, 1215, 315, "Stables"),
    entete(14, 0, 480, 1095, 310, "Mentales"),
    entete(13, 0, 960, 1095, 310, "Physiques"),
    entete(11, 0, 1440, 1095, 310, "Emotives"),
    entete(10, 0, 1920, 1095, 310, "Intuitives"),
    cellule(12, 1200, 420, "A"),
    cellule(20, 2520, 420, "H J N P"),
    cellule(24, 3840, 420, "G L"),
    cellule(0, 1200, 920, "E"),
    cellule(21, 2520, 920, "W"),
    cellule(25, 3840, 920, "D M"),
    cellule(18, 1200, 1400, "I O R Z"),
    cellule(22, 2520, 1400, "B S T X"),
    cellule(26, 3840, 1400, ""),
    cellule(19, 1200, 1880, "K"),
    cellule(23, 2520, 1880, "F Q U Y"),
    cellule(27, 3840, 1880, "C V"),
    efface(compte(0)),
    efface(compte(1)),
    efface(compte(2)),
    efface(compte(3)),
    efface(compte(4)),
    efface(compte(5)),
    efface(compte(6)),
    efface(compte(7)),
    efface(compte(8)),
    efface(compte(9)),
    efface(compte(10)),
    efface(compte(11)),
    lbl("lettre", 0, "Frame6", 5160, 420, 615, 380, kSans, kCentre, kFondCellule),
    lbl("lettre", 1, "Frame6", 5160, 920, 615, 360, kSans, kCentre, kFondCellule),
    lbl("lettre", 2, "Frame6", 5160, 1400, 615, 360, kSans, kCentre, kFondCellule),
    lbl("lettre", 3, "Frame6", 5160, 1880, 615, 360, kSans, kCentre, kFondCellule),
    lbl("lettre", 4, "Frame6", 1200, 2400, 1215, 315, kSans, kCentre, kFondCellule),
    lbl("lettre", 5, "Frame6", 2520, 2400, 1215, 315, kSans, kCentre, kFondCellule),
    lbl("lettre", 6, "Frame6", 3840, 2400, 1215, 315, kSans, kCentre, kFondCellule),
};

}  // namespace

std::span<const ui::ControlSpec> controles_caractere() { return kControles; }

}  // namespace caractere
