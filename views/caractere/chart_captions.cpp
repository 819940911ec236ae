/*
 * Turns a computed CharacterChart into the captions of every value label, in the label order that
 * `label_list` fixes once and reuses. `captions` fills that list in one pass. Zero counts and
 * karmic debts are shown in red, and the life path in green. An optional text that is absent
 * leaves its label unwritten, which is not the same as writing empty text. When the chart has no
 * birth data, each date-based label gets empty text instead.
 */
#include "views/caractere/chart_captions.h"

#include "core/reduction.h"
#include "views/caractere/caractere_labels.h"

namespace caractere {

namespace {

using zelto::Captions;
using zelto::Cell;

// Red only when the number's flag is set; otherwise the cell keeps Cell's default colour.
Cell colore(const Nombre& n) {
  Cell c{.text = n.texte};
  if (n.rouge) c.color = zelto::kRougeKarma;
  return c;
}

void ecrire_ou_laisser(Captions& l, zelto::Label label, const std::optional<std::string>& texte) {
  if (texte)
    l.set_text(label, *texte);
  else
    l.unwritten(label);
}

}  // namespace

const zelto::LabelList& label_list() {
  using namespace labels;
  // Built on first call and shared afterwards, so the window and the captions always agree on the
  // group order.
  static const zelto::LabelList liste("f_caractere", {Grille, inclu, lettre, lettres, synth, dif, vie, tri1,
                                                      tri2, tri3, naiss, l_prenom, l_nom, np});
  return liste;
}

Captions captions(const CharacterChart& c) {
  using namespace labels;
  Captions l(label_list());
  const auto& incl = c.inclusions;
  // Null when the chart has no birth data; every date-based label below tests it.
  const Naissance* n = c.naissance ? &*c.naissance : nullptr;

  // Grille and the inclusion counts both run 1..9; a count of 0 shows as a red "0".
  for (int i = 1; i <= 9; ++i) l.set(Grille[i], colore({std::to_string(incl[i]), incl[i] == 0}));

  const Inclusion& in = c.inclusion;
  const int derivees[] = {in.soi, in.famille, in.autres, in.lien, in.ideaux, in.materiel, in.irresolution};
  // Only indices 0..6, 8 and 9 of inclu are written here.
  for (int i = 0; i < 7; ++i) l.set_text(inclu[i], std::to_string(derivees[i]));
  l.set_text(inclu[8], std::to_string(in.subconscient));
  l.set_text(inclu[9], in.excentricite);

  for (int j = 0; j < 7; ++j) l.set_text(lettre[j], std::to_string(c.expression.totaux[j]));
  for (int k = 0; k < 12; ++k) l.set_text(lettres[k], c.expression.textes[k]);

  l.set(synth[0], colore(c.voyelles));
  l.set(synth[1], colore(c.consonnes));
  l.set(synth[2], colore(c.lettres));
  if (n) {
    Cell chemin = colore(n->chemin);
    // A red path stays red; any other path turns green, so with birth data the path is always
    // coloured.
    if (!n->chemin.rouge) chemin.color = zelto::kVertChemin;
    l.set(synth[3], chemin);
  } else {
    l.set_text(synth[3], "");
  }
  // The four-term sum copies the texts only, never the colours.
  l.set_text(synth[4], c.voyelles.texte);
  l.set_text(synth[5], c.lettres.texte);
  l.set_text(synth[6], n ? std::string_view(n->chemin.texte) : "");
  l.set_text(synth[7], n ? std::string_view(n->jour) : "");
  // Without birth data the cell is reset to a default Cell, which clears its colour as well as its
  // text.
  l.set(synth[8], n ? colore(n->somme_texte) : Cell{});

  l.set_text(dif[0], std::to_string(c.ecarts.voyelles));
  l.set_text(dif[1], std::to_string(c.ecarts.consonnes));
  l.set_text(dif[2], std::to_string(c.ecarts.nombre));

  // vie(0..2) the date row, vie(3..6) the apogees, vie(7..10) the challenges.
  for (int i = 0; i < 7; ++i) l.set_text(vie[i], n ? zelto::texte_maitre_vue(n->pyramide.apogees[i]) : "");
  // Challenges go to vie(7..10), after the seven date and apogee labels.
  for (int i = 0; i < 4; ++i) l.set_text(vie[7 + i], n ? zelto::texte_maitre_vue(n->pyramide.defis[i]) : "");

  l.set(tri1(), colore(c.triangle[0]));
  l.set(tri2(), colore(c.triangle[1]));
  l.set(tri3(), colore(c.triangle[2]));

  l.set_text(naiss[0], c.equilibre);
  l.set_text(naiss[1], n ? std::string_view(n->realisation) : "");
  l.set_text(naiss[2], n ? std::string_view(n->vie) : "");
  l.set_text(naiss[3], c.lettre_cle);
  ecrire_ou_laisser(l, naiss[4], c.premiere_voyelle);
  // Birth lines fill naiss(5..13); an absent line stays unwritten, but with no birth data at all
  // each line gets empty text.
  for (int i = 0; i < 9; ++i) {
    if (n)
      ecrire_ou_laisser(l, naiss[5 + i], n->lignes[i]);
    else
      l.set_text(naiss[5 + i], "");
  }

  const Decomposition& d = c.decomposition;
  l.set_text(l_prenom(), d.prenom);
  l.set_text(l_nom(), d.nom);
  // Only entries 6..23 can turn red; for example k = 3 or k = 30 never shows a debt, whatever its
  // number.
  for (int k = 0; k < 36; ++k) {
    const bool dette =
        k >= 6 && k <= 23 && zelto::est_dette_karmique(static_cast<std::int16_t>(d.nombres[k]));
    if (d.textes[k])
      l.set(np[k], colore({*d.textes[k], dette}));
    else
      l.unwritten(np[k]);
  }
  return l;
}

}  // namespace caractere
