#include <QLabel>

#include "ui/controls.h"
#include "ui/habillage.h"
#include "views/caractere/f_caractere.h"

namespace caractere {

namespace {

struct Plage {
  const char* nom;
  int premier = -1;
  int dernier = -1;
};

// Everything whose background is the window's pale yellow: white on paper. The grey name
// and digit rows, the two grids and the separator keep their colours.
constexpr Plage kEnBlanc[] = {
    {"Frame1"}, {"Frame2"},  {"Frame3"},     {"Frame5"},     {"Frame7"},  {"Frame8", 4, 4}, {"Frame10"},
    {"Frame11"}, {"np", 6, 35}, {"synth", 0, 8}, {"dif", 0, 2}, {"vie", 3, 10}, {"tri1"},        {"tri2"},
    {"tri3"},   {"Label1"},  {"Label2"},     {"Label3"},     {"Label4"},  {"Label5"},       {"inclu", 0, 9},
    {"linclu", 0, 14},       {"naiss", 0, 13}, {"lnaiss", 0, 2},
};

}  // namespace

ui::Echec FCaractere::imprimer() {
  ui::TenuePapier tenue;
  tenue.titre = ui::label(this, "ltitre");
  tenue.texte_titre = ui::titre_papier(QStringLiteral("Caractère"), personne_.record);
  tenue.en_blanc.push_back(this);
  for (const Plage& p : kEnBlanc) ui::ajouter_controles(tenue.en_blanc, this, p.nom, p.premier, p.dernier);
  return ui::imprimer_habillee(*this, tenue);
}

}  // namespace caractere
