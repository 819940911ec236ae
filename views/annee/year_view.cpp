#include "views/annee/year_view.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/life_cycles.h"
#include "core/reduction.h"

namespace annee {

using zelto::reduire;
using zelto::reduire_maitre;
using zelto::texte_karmique;
using zelto::texte_maitre;

DateNaissance DateNaissance::depuis(const zelto::StoredPerson& p) {
  return {p.record.jour, p.record.mois, p.record.annee, p.totals.date};
}

bool est_calculable(const DateNaissance& n) {
  return n.jour >= 1 && n.jour <= 31 && n.mois >= 1 && n.mois <= 12 && n.annee >= 1;
}

std::int16_t dernierjour(int mois, int annee) {
  return static_cast<std::int16_t>(zelto::jours_du_mois(annee, mois));
}

namespace {

// "11/2 (12) 7": the value before the birth day, the day, the value from it on.
std::string texte_changement(const std::string& avant, int jour, const std::string& apres) {
  return avant + " (" + std::to_string(jour) + ") " + apres;
}

ApogeesAnnee apogees_de(int x, const DateNaissance& n) {
  ApogeesAnnee a;
  a.xr = reduire(x);
  a.dm = reduire(n.jour + n.mois);
  a.s = reduire(a.dm + a.xr);
  a.apogees[0] = reduire_maitre(a.dm + a.xr);
  a.apogees[1] = reduire_maitre(a.s + a.dm);
  a.apogees[2] = reduire_maitre(reduire(a.apogees[1]) + reduire(a.apogees[0]));
  a.apogees[3] = reduire_maitre(a.s + a.xr);
  a.d1 = reduire_maitre(std::abs(a.xr - a.dm));
  a.d2 = reduire_maitre(std::abs(a.dm - a.s));
  a.d3 = reduire_maitre(std::abs(reduire(a.d1) - reduire(a.d2)));
  return a;
}

// The year before adds its influence until the first personal month 1.
ResiduelAnnuel residuel_annuel(int p) {
  ResiduelAnnuel r;
  r.valeur = p == 1 ? 9 : reduire((p - 1) + p);
  for (int i = 1; i <= 12; ++i) {
    if (reduire(p + i) == 1) {
      r.fin = i;
      break;
    }
  }
  return r;
}

void annees_et_mois(YearViewResult& r) {
  const DateNaissance& n = r.naissance;
  const int y = r.annee, y1 = r.annee_suivante;
  r.uy = reduire_maitre(y);
  r.uy1 = reduire_maitre(y1);
  r.pyp = zelto::annee_personnelle(n.jour, n.mois, y - 1);
  r.py = zelto::annee_personnelle(n.jour, n.mois, y);
  r.py1 = zelto::annee_personnelle(n.jour, n.mois, y1);
  r.au = {texte_karmique(y), texte_karmique(y1)};
  r.ap = {texte_karmique(n.jour + n.mois + y), texte_karmique(n.jour + n.mois + y1)};

  r.pm[0] = reduire_maitre(r.pyp + 12);
  for (int i = 1; i <= kColonnes; ++i) {
    // A universal year 11 stays 11 before the month is added, while the personal year is
    // reduced to one digit first.
    const bool suivante = i > 12;
    const int mois = suivante ? i - 12 : i;
    r.pm[i] = reduire_maitre((suivante ? r.py1 : r.py) + mois);
    r.mu[i - 1] = texte_maitre((suivante ? r.uy1 : r.uy) + mois);
    r.mp[i - 1] = texte_maitre((suivante ? r.py1 : r.py) + mois);
  }
}

void apogees_et_differences(YearViewResult& r) {
  r.apogees_y = apogees_de(r.annee, r.naissance);
  r.apogees_y1 = apogees_de(r.annee_suivante, r.naissance);
  const ApogeesAnnee& a = r.apogees_y;
  const ApogeesAnnee& b = r.apogees_y1;
  r.apog = {texte_maitre(a.apogees[0]), texte_maitre(a.apogees[1]), texte_maitre(a.apogees[2]),
            texte_maitre(a.apogees[3]), texte_maitre(b.apogees[0])};
  // A difference of 0 leaves its cell blank.
  r.diff = {texte_maitre(a.d1), texte_maitre(a.d2), texte_maitre(b.d1), texte_maitre(a.d3),
            texte_maitre(b.d3)};
}

void residuels(YearViewResult& r) {
  r.residuel_y = residuel_annuel(r.py);
  r.residuel_y.derniere_colonne = r.residuel_y.fin;
  r.residuel_y.largeur_twips = largeur_colonnes(1, r.residuel_y.derniere_colonne);
  // The next year's bar is cut at the last column of the window.
  r.residuel_y1 = residuel_annuel(r.py1);
  r.residuel_y1.derniere_colonne = 12 + std::min(r.residuel_y1.fin, 3);
  r.residuel_y1.largeur_twips = largeur_colonnes(13, r.residuel_y1.derniere_colonne);

  for (int i = 1; i <= kColonnes; ++i) {
    const bool suivante = i > 12;
    const int p = suivante ? r.py1 : r.py;
    ResiduelMensuel& m = r.residuels_mensuels[i - 1];
    m.base = r.pm[i] == 1 ? "9" : texte_maitre(r.pm[i - 1] + r.pm[i]);
    // The day marked is the one nearest the 20th whose sum reduces to 1. Those days come
    // every nine days, so exactly one lies from the 16th to the 24th and any other is
    // further; every month reaches the 24th.
    for (int d = 16; d <= 24; ++d) {
      if (reduire(r.pm[i] + p + d) == 1) {
        m.jour = d;
        break;
      }
    }
    m.texte = m.base + " (" + std::to_string(m.jour) + ")";
  }
}

// The personal year and month of timeline month m (1..36).
struct AnneeMois {
  int p;
  int n;
};

AnneeMois annee_mois(const YearViewResult& r, int m) {
  if (m <= 12) return {r.pyp, m};
  if (m <= 24) return {r.py, m - 12};
  return {r.py1, m - 24};
}

void sous_cycles_et_ambiance(YearViewResult& r) {
  const DateNaissance& n = r.naissance;
  const int c1 = reduire_maitre(n.annee);
  const int rs = reduire(n.total);
  for (int c = 0; c < 3; ++c) {
    CycleSousCycle& cy = r.cycles[c];
    cy.annee = r.annee - 1 + c;
    cy.c1 = c1;
    cy.c2 = reduire_maitre(cy.annee - rs);
    cy.c3 = reduire_maitre(reduire(cy.c2) + reduire(cy.c1));
  }

  // Each cycle starts in the birth month: the value changes on the birth day of its
  // first, fifth and ninth months, so the first half of those months keeps the old value.
  for (int m = n.mois; m <= 36; ++m) {
    const int rang = m - n.mois;
    const CycleSousCycle& cy = r.cycles[rang / 12];
    const int k = rang % 12 + 1;
    auto& sc = r.sc[m];
    if (k == 1) {
      sc[1] = cy.c1;
    } else if (k <= 4) {
      sc = {cy.c1, cy.c1};
    } else if (k == 5) {
      sc = {cy.c1, cy.c2};
    } else if (k <= 8) {
      sc = {cy.c2, cy.c2};
    } else if (k == 9) {
      sc = {cy.c2, cy.c3};
    } else {
      sc = {cy.c3, cy.c3};
      if (k == 12 && m < 36) r.sc[m + 1][0] = cy.c3;
    }
    // The sub-cycle enters unreduced (11, 22, 33 stay), the result has one digit.
    const AnneeMois am = annee_mois(r, m);
    for (int h = 0; h < 2; ++h) r.amb[m][h] = reduire(reduire(am.p + am.n) + am.p + sc[h]);
  }

  for (int i = 1; i <= kColonnes; ++i) {
    const int m = i + 12;
    const auto& sc = r.sc[m];
    const auto& amb = r.amb[m];
    // A change of sub-cycle gives the change form to both rows, even where the two
    // ambiance values are equal.
    if (sc[0] == sc[1]) {
      r.sous_cycles[i - 1] = texte_maitre(sc[0]);
      r.ambiance[i - 1] = texte_maitre(amb[0]);
    } else {
      r.sous_cycles[i - 1] = texte_changement(texte_maitre(sc[0]), n.jour, texte_maitre(sc[1]));
      r.ambiance[i - 1] = texte_changement(texte_maitre(amb[0]), n.jour, texte_maitre(amb[1]));
    }
  }
}

// Seven periods of 53 days from the birthday in the clock's year. Only the month of a
// period's first day counts: periods that begin in the next year land in the first months
// of the row, and each of their steps is shortened by one day.
void periodicite(YearViewResult& r) {
  const DateNaissance& n = r.naissance;
  const int c = r.annee_horloge;
  const int d0 = std::min<int>(n.jour, dernierjour(n.mois, c));  // 29 February -> 28 in a common year
  zelto::Date debut{c, n.mois, d0};
  std::array<std::string, 13> texte;  // [1..12] by month
  for (int k = 1; k <= 7; ++k) {
    r.debuts_periodes[k - 1] = debut;
    const int dd = debut.jour, mm = debut.mois;
    const int prec = k == 1 ? 7 : k - 1;
    if (dd == 1) {
      texte[mm] = std::to_string(k);
    } else if (dd >= dernierjour(mm, c)) {
      texte[mm] = std::to_string(prec);
    } else {
      texte[mm] = texte_changement(std::to_string(prec), dd, std::to_string(k));
    }
    // A later period overwrites the month it begins in; the month after is only filled
    // while it is still empty.
    const int suivant = mm == 12 ? 1 : mm + 1;
    if (texte[suivant].empty()) texte[suivant] = std::to_string(k);
    debut = zelto::ajouter_jours(debut, 53);
    if (debut.annee > c) debut = zelto::ajouter_jours(debut, -1);
  }
  for (int i = 1; i <= kColonnes; ++i) r.periodicite[i - 1] = texte[i > 12 ? i - 12 : i];
}

}  // namespace

YearViewResult compute(const DateNaissance& naissance, int annee, int annee_horloge) {
  if (!est_calculable(naissance))
    throw std::invalid_argument("annee::compute: date de naissance non contrôlée");
  YearViewResult r;
  r.naissance = naissance;
  r.annee = annee;
  r.annee_suivante = annee + 1;
  r.annee_horloge = annee_horloge;
  annees_et_mois(r);
  apogees_et_differences(r);
  residuels(r);
  sous_cycles_et_ambiance(r);
  periodicite(r);
  return r;
}

const zelto::LabelList& label_list() {
  using namespace labels;
  static const zelto::LabelList liste("f_annee", {an, Label4, l_au, l_ap, l_mu, l_mp, l_apog, l_diff, l_sc,
                                                  l_per, l_amb, residuan, residuan2, l_resm});
  return liste;
}

zelto::Captions captions(const YearViewResult& r) {
  zelto::Captions c(label_list());
  using namespace labels;
  c.set_text(an(), std::to_string(r.annee));
  c.set_text(Label4(), std::to_string(r.annee_suivante));
  for (int i = 0; i < 2; ++i) c.set_text(l_au[i], r.au[i]);
  for (int i = 0; i < 2; ++i) c.set_text(l_ap[i], r.ap[i]);
  for (int i = 1; i <= kColonnes; ++i) c.set_text(l_mu[i], r.mu[i - 1]);
  for (int i = 1; i <= kColonnes; ++i) c.set_text(l_mp[i], r.mp[i - 1]);
  for (int i = 1; i <= 5; ++i) c.set_text(l_apog[i], r.apog[i - 1]);
  for (int i = 1; i <= 5; ++i) c.set_text(l_diff[i], r.diff[i - 1]);
  for (int i = 1; i <= kColonnes; ++i) c.set_text(l_sc[i], r.sous_cycles[i - 1]);
  for (int i = 1; i <= kColonnes; ++i) c.set_text(l_per[i], r.periodicite[i - 1]);
  for (int i = 1; i <= kColonnes; ++i) c.set_text(l_amb[i], r.ambiance[i - 1]);
  c.set(residuan(), {.text = std::to_string(r.residuel_y.valeur), .width_twips = r.residuel_y.largeur_twips});
  c.set(residuan2(),
        {.text = std::to_string(r.residuel_y1.valeur), .width_twips = r.residuel_y1.largeur_twips});
  for (int i = 1; i <= kColonnes; ++i) c.set_text(l_resm[i], r.residuels_mensuels[i - 1].texte);
  return c;
}

zelto::Captions captions_vides(int annee) {
  zelto::Captions c(label_list());
  using namespace labels;
  c.set_text(an(), std::to_string(annee));
  c.set_text(Label4(), std::to_string(annee + 1));
  for (int i = 0; i < 2; ++i) c.set(l_au[i], {});
  for (int i = 0; i < 2; ++i) c.set(l_ap[i], {});
  for (const zelto::LabelGroup& rangee : {l_mu, l_mp})
    for (int i = 1; i <= kColonnes; ++i) c.set(rangee[i], {});
  for (const zelto::LabelGroup& rangee : {l_apog, l_diff})
    for (int i = 1; i <= 5; ++i) c.set(rangee[i], {});
  for (const zelto::LabelGroup& rangee : {l_sc, l_per, l_amb})
    for (int i = 1; i <= kColonnes; ++i) c.set(rangee[i], {});
  c.set(residuan(), {.text = "", .width_twips = kLargeurColonne});
  c.set(residuan2(), {.text = "", .width_twips = kLargeurColonne});
  for (int i = 1; i <= kColonnes; ++i) c.set(l_resm[i], {});
  return c;
}

}  // namespace annee
