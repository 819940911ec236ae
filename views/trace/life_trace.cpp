#include "views/trace/life_trace.h"

#include <cstddef>

#include "core/letters.h"
#include "core/life_cycles.h"
#include "core/reduction.h"
#include "views/trace/trace_labels.h"

namespace trace {

namespace {

using zelto::reduire;
using zelto::texte_maitre;

const char* realisation(int age) {
  static constexpr const char* kTextes[] = {"Indi", " Asso", "Expr", "Trav", "Lib",
                                            "Resp", "Intr",  "Mat",  "Accu"};
  return age % 9 == 0 && age / 9 < 9 ? kTextes[age / 9] : "";
}

template <typename T>
void ecrire(LifeTrace& t, int age, T LigneRapport::*champ, T valeur) {
  if (age >= 0 && age <= kAgeMax) t.lignes[static_cast<std::size_t>(age)].*champ = valeur;
}

// The place after `j` in a pass of the name, which starts again at its end.
std::size_t place_suivante(std::size_t j, const zelto::Text& passe) {
  return j + 1 == passe.size() ? 0 : j + 1;
}

// The letter of every age where it differs from the letter of the year before.
template <typename Ecrire>
void aux_changements(const zelto::Text& passe, Ecrire ecrire_lettre) {
  if (passe.empty()) return;
  char32_t precedente = 0;
  std::size_t j = 0;  // the age's place in the pass
  for (int a = 0; a <= kAgeMax; ++a, j = place_suivante(j, passe)) {
    const char32_t c = passe[j];
    if (a == 0 || c != precedente) ecrire_lettre(a, c);
    precedente = c;
  }
}

void remplir_rapport(LifeTrace& t, const zelto::PersonRecord& p) {
  using Maitre = std::optional<int>;
  const auto& ap = t.pyramide.apogees;
  ecrire<Maitre>(t, 0, &LigneRapport::apogee, ap[3]);
  ecrire<Maitre>(t, t.bornes[0], &LigneRapport::apogee, ap[4]);
  ecrire<Maitre>(t, t.bornes[1], &LigneRapport::apogee, ap[5]);
  ecrire<Maitre>(t, t.bornes[2], &LigneRapport::apogee, ap[6]);

  const auto debuts = zelto::debuts_sous_cycles(t.somme_chemin);
  ecrire<Maitre>(t, 0, &LigneRapport::sous_cycle, ap[0]);
  ecrire<Maitre>(t, debuts[0], &LigneRapport::sous_cycle, ap[1]);
  ecrire<Maitre>(t, debuts[1], &LigneRapport::sous_cycle, ap[2]);

  const zelto::Text prenom = zelto::lettres_seules(p.prenom);
  const zelto::Text nom = zelto::lettres_seules(p.nom);
  const int chemin = reduire(t.somme_chemin);

  aux_changements(zelto::marche_des_lettres(prenom, zelto::DureeLettre::NeufAns), [&](int a, char32_t c) {
    ecrire(t, a, &LigneRapport::passage, c);
    ecrire<Maitre>(t, a, &LigneRapport::aura, zelto::aura(c, chemin));
  });

  const zelto::Text actifs = zelto::marche_des_lettres(prenom, zelto::DureeLettre::SaValeur);
  const zelto::Text passifs = zelto::marche_des_lettres(nom, zelto::DureeLettre::SaValeur);
  aux_changements(actifs, [&](int a, char32_t c) { ecrire(t, a, &LigneRapport::actif, c); });
  aux_changements(passifs, [&](int a, char32_t c) { ecrire(t, a, &LigneRapport::passif, c); });

  // The essence needs both letters of the year; it is not reduced below 18 but a master
  // number shows as 11/2, so it is written where that text changes.
  if (!actifs.empty() && !passifs.empty()) {
    int precedent = -1;
    std::size_t i = 0, j = 0;  // places in the two passes
    for (std::size_t a = 0; a <= kAgeMax; ++a) {
      const int e = zelto::essence(actifs[i], passifs[j]);
      const int texte = e == 0 ? -1 : zelto::reduire_maitre(e);  // what texte_maitre shows
      if (a == 0 || texte != precedent) t.lignes[a].essence = e;
      precedent = texte;
      i = place_suivante(i, actifs);
      j = place_suivante(j, passifs);
    }
  }
}

}  // namespace

LifeTrace compute(const zelto::PersonRecord& p, const zelto::Date& today) {
  LifeTrace t;
  const zelto::Text nom_complet = p.prenom + p.nom;
  t.inclusions = zelto::compter_inclusions(nom_complet);

  t.somme_chemin = zelto::total_date(p);
  t.chemin = texte_maitre(t.somme_chemin);
  t.pyramide = zelto::calculer_pyramide(p.jour, p.mois, p.annee);
  t.bornes = zelto::bornes_periodes(t.somme_chemin);

  t.age = zelto::age_revolu(zelto::Date{p.annee, p.mois, p.jour}, today);
  t.periode = zelto::rang_de_l_age(t.bornes, t.age);

  const zelto::PersonTotals totaux = zelto::totaux_personne(p, t.somme_chemin);
  t.voyelles = totaux.voyelles;
  t.consonnes = totaux.consonnes;
  t.lettres = totaux.lettres;
  t.ecarts = zelto::calculer_ecarts(nom_complet);
  t.somme_quatre = zelto::somme_quatre(totaux, p.jour);

  remplir_rapport(t, p);
  return t;
}

namespace {

// A number of the name turns red when it reduces to a karma; a zero total stays normal.
zelto::Cell nombre_du_nom(const LifeTrace& t, std::int32_t total, std::string texte) {
  zelto::Cell c{.text = std::move(texte)};
  if (zelto::reduit_a_un_karma(t.inclusions, total)) c.color = zelto::kRougeKarma;
  return c;
}

}  // namespace

const zelto::LabelList& label_list() {
  using namespace labels;
  static const zelto::LabelList liste("f_trace", {Grille, synth, vie, borne, dif});
  return liste;
}

zelto::Captions captions(const LifeTrace& t) {
  zelto::Captions c(label_list());
  using namespace labels;
  for (int k = 1; k <= 9; ++k) {
    const int n = t.inclusions[static_cast<std::size_t>(k)];
    c.set(Grille[k], n == 0 ? zelto::Cell{.text = "0", .color = zelto::kRougeKarma}
                            : zelto::Cell{.text = std::to_string(n)});
  }
  c.set(synth[0], nombre_du_nom(t, t.voyelles, texte_maitre(t.voyelles)));
  c.set(synth[1], nombre_du_nom(t, t.consonnes, texte_maitre(t.consonnes)));
  c.set(synth[2], nombre_du_nom(t, t.lettres, texte_maitre(t.lettres)));
  // Unlike the character chart, the trace always shows the life path green.
  c.set(synth[3], {.text = t.chemin, .color = zelto::kVertChemin});
  c.set(synth[8], nombre_du_nom(t, t.somme_quatre, zelto::chaine_reduction(t.somme_quatre)));

  for (int i = 0; i < 4; ++i) {
    const zelto::Rgb fond = i == t.periode ? zelto::kBlanc : zelto::kJaunePale;
    c.set(vie[3 + i],
          {.text = texte_maitre(t.pyramide.apogees[static_cast<std::size_t>(3 + i)]), .back = fond});
  }
  for (int i = 0; i < 4; ++i) {
    const zelto::Rgb fond = i == t.periode ? zelto::kBlanc : zelto::kJaunePale;
    c.set(vie[7 + i], {.text = texte_maitre(t.pyramide.defis[static_cast<std::size_t>(i)]), .back = fond});
  }

  const std::string t1 = std::to_string(t.bornes[0]), t2 = std::to_string(t.bornes[1]),
                    t3 = std::to_string(t.bornes[2]);
  c.set_text(borne[0], "0 - " + t1 + " ans :");
  c.set_text(borne[1], t1 + " - " + t2 + " ans :");
  c.set_text(borne[2], t2 + " - " + t3 + " ans :");
  c.set_text(borne[3], "Après " + t3 + " ans :");

  c.set_text(dif[0], std::to_string(t.ecarts.voyelles));
  c.set_text(dif[1], std::to_string(t.ecarts.consonnes));
  c.set_text(dif[2], std::to_string(t.ecarts.nombre));
  return c;
}

namespace {

// What a line of the report holds whatever the person: the age in front, then the
// profection, the realisation and the existence after the person's fields.
struct Bords {
  std::string debut;
  std::string fin;
};

const std::array<Bords, kNombreAges>& bords_des_lignes() {
  static const auto bords = [] {
    std::array<Bords, kNombreAges> b;
    for (int a = 0; a <= kAgeMax; ++a) {
      Bords& l = b[static_cast<std::size_t>(a)];
      l.debut = std::to_string(a);
      l.fin = '\t';
      l.fin += zelto::chiffre_romain(static_cast<std::int16_t>(zelto::maison_profection(a)));
      l.fin += '\t';
      l.fin += realisation(a);
      l.fin += '\t';
      if (a % 7 == 0 && a <= 77) l.fin += std::to_string(a);
      l.fin += "\r\n";
    }
    return b;
  }();
  return bords;
}

// A line of the report is written straight into its place; no line is longer than this
// (age, seven fields of at most six bytes, eight tabs and the fixed end).
constexpr std::size_t kLongueurLigneMax = 96;

class Ligne {
 public:
  explicit Ligne(char* p) : p_(p) {}
  char* fin() const { return p_; }
  void texte(std::string_view s) {
    for (char c : s) *p_++ = c;
  }
  void tab() { *p_++ = '\t'; }
  void maitre(const std::optional<int>& v) {
    tab();
    if (v) texte(zelto::texte_maitre_vue(*v));
  }
  void lettre(char32_t c) {
    tab();
    if (c != 0) p_ = zelto::ecrire_texte_lettre(p_, c);
  }
  void chiffre(const std::optional<int>& v) {
    tab();
    if (v) *p_++ = static_cast<char>('0' + *v);
  }

 private:
  char* p_;
};

}  // namespace

std::string rapport(const LifeTrace& t) {
  static constexpr std::string_view kEntete =
      "Age\tApo\tss-cyc\tPass\tAura\tActif\tPassif\tEssen\tProf\tRéal\tExist\r\n";
  std::string r(kEntete.size() + kNombreAges * kLongueurLigneMax, '\0');
  char* p = r.data();
  Ligne l(p);
  l.texte(kEntete);
  const auto& bords = bords_des_lignes();
  for (std::size_t a = 0; a <= kAgeMax; ++a) {
    const LigneRapport& champs = t.lignes[a];
    l.texte(bords[a].debut);
    l.maitre(champs.apogee);
    l.maitre(champs.sous_cycle);
    l.lettre(champs.passage);
    l.chiffre(champs.aura);  // reduced: one digit
    l.lettre(champs.actif);
    l.lettre(champs.passif);
    l.maitre(champs.essence);
    l.texte(bords[a].fin);
  }
  r.resize(static_cast<std::size_t>(l.fin() - p));
  return r;
}

}  // namespace trace
