#include "views/caractere/chart_captions.h"

#include "core/reduction.h"
#include "views/caractere/caractere_labels.h"

namespace caractere {

namespace {

using zelto::Captions;
using zelto::Cell;

Cell normal(std::string texte) { return {.text = std::move(texte)}; }

Cell colore(const Nombre& n) {
  Cell c{.text = n.texte};
  if (n.rouge) c.color = zelto::kRougeKarma;
  return c;
}

void ecrire_ou_laisser(Captions& l, zelto::Label label, const std::optional<std::string>& texte) {
  if (texte)
    l.set(label, normal(*texte));
  else
    l.unwritten(label);
}

}  // namespace

const zelto::LabelList& label_list() {
  using namespace labels;
  static const zelto::LabelList liste("f_caractere", {Grille, inclu, lettre, lettres, synth, dif, vie, tri1,
                                                      tri2, tri3, naiss, l_prenom, l_nom, np});
  return liste;
}

Captions captions(const CharacterChart& c) {
  using namespace labels;
  Captions l(label_list());
  const auto& incl = c.inclusions;
  const Naissance* n = c.naissance ? &*c.naissance : nullptr;

  for (int i = 1; i <= 9; ++i) l.set(Grille[i], colore({std::to_string(incl[i]), incl[i] == 0}));

  const Inclusion& in = c.inclusion;
  const int derivees[] = {in.soi, in.famille, in.autres, in.lien, in.ideaux, in.materiel, in.irresolution};
  for (int i = 0; i < 7; ++i) l.set(inclu[i], normal(std::to_string(derivees[i])));
  l.set(inclu[8], normal(std::to_string(in.subconscient)));
  l.set(inclu[9], normal(in.excentricite));

  for (int j = 0; j < 7; ++j) l.set(lettre[j], normal(std::to_string(c.expression.totaux[j])));
  for (int k = 0; k < 12; ++k) l.set(lettres[k], normal(c.expression.textes[k]));

  l.set(synth[0], colore(c.voyelles));
  l.set(synth[1], colore(c.consonnes));
  l.set(synth[2], colore(c.lettres));
  if (n) {
    Cell chemin = colore(n->chemin);
    if (!n->chemin.rouge) chemin.color = zelto::kVertChemin;
    l.set(synth[3], chemin);
  } else {
    l.set(synth[3], normal(""));
  }
  // The four-term sum copies the texts only, never the colours.
  l.set(synth[4], normal(c.voyelles.texte));
  l.set(synth[5], normal(c.lettres.texte));
  l.set(synth[6], normal(n ? n->chemin.texte : ""));
  l.set(synth[7], normal(n ? n->jour : ""));
  l.set(synth[8], n ? colore(n->somme_texte) : normal(""));

  l.set(dif[0], normal(std::to_string(c.ecarts.voyelles)));
  l.set(dif[1], normal(std::to_string(c.ecarts.consonnes)));
  l.set(dif[2], normal(std::to_string(c.ecarts.nombre)));

  // vie(0..2) the date row, vie(3..6) the apogees, vie(7..10) the challenges.
  for (int i = 0; i < 7; ++i) l.set(vie[i], normal(n ? zelto::texte_maitre(n->pyramide.apogees[i]) : ""));
  for (int i = 0; i < 4; ++i) l.set(vie[7 + i], normal(n ? zelto::texte_maitre(n->pyramide.defis[i]) : ""));

  l.set(tri1(), colore(c.triangle[0]));
  l.set(tri2(), colore(c.triangle[1]));
  l.set(tri3(), colore(c.triangle[2]));

  l.set(naiss[0], normal(c.equilibre));
  l.set(naiss[1], normal(n ? n->realisation : ""));
  l.set(naiss[2], normal(n ? n->vie : ""));
  l.set(naiss[3], normal(c.lettre_cle));
  ecrire_ou_laisser(l, naiss[4], c.premiere_voyelle);
  for (int i = 0; i < 9; ++i) {
    if (n)
      ecrire_ou_laisser(l, naiss[5 + i], n->lignes[i]);
    else
      l.set(naiss[5 + i], normal(""));
  }

  const Decomposition& d = c.decomposition;
  l.set(l_prenom(), normal(d.prenom));
  l.set(l_nom(), normal(d.nom));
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
