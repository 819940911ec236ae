// Dressing an analysis window for paper: the window grows by 300 twips, everything on it
// moves 0.6 cm down to leave room for a title line, the title label shows the person, the
// value areas take their paper backgrounds and the buttons hide. Undressing puts back
// every position, size, text, colour and visibility that dressing changed, whatever
// happened in between.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/captions.h"
#include "core/person.h"
#include "ui/printing.h"

class QLabel;
class QWidget;

namespace ui {

class AnalysisWindow;

inline constexpr int kHausseFenetreTwips = 300;
// 0.6 cm: the windows draw in centimetres, and the move is 0.6 of their unit.
inline constexpr int kDescenteTwips = 340;
inline constexpr int kTitreGaucheTwips = 2268;   // 4 cm
inline constexpr int kTitreLargeurTwips = 9639;  // 17 cm

struct TenuePapier {
  QLabel* titre = nullptr;  // `ltitre`, shown at the top while printing
  QString texte_titre;
  zelto::Rgb fond_blanc = zelto::kBlanc;
  std::vector<QWidget*> en_blanc;  // backgrounds turned white (the window itself may be one)
  zelto::Rgb fond_pale = zelto::kJauneTresPale;
  std::vector<QWidget*> en_pale;  // value cells given the pale paper background
  std::vector<QWidget*> caches;   // hidden on paper (the buttons)
};

// Dresses the window for its lifetime.
class Habillage {
 public:
  Habillage(AnalysisWindow& fenetre, const TenuePapier& tenue);
  ~Habillage();
  Habillage(const Habillage&) = delete;
  Habillage& operator=(const Habillage&) = delete;

 private:
  struct Etat;
  std::unique_ptr<Etat> e_;
};

// Appends the controls `nom`(premier) to `nom`(dernier) below `racine`, or the single
// control `nom` when `premier` is -1. An element the window does not have is passed over.
// The title line on paper: "Zelto Pro - <window> - " then the stored first name and surname
// as typed.
QString titre_papier(const QString& fenetre, const zelto::PersonRecord& personne);

void ajouter_controles(std::vector<QWidget*>& liste, const QWidget* racine, const char* nom, int premier = -1,
                       int dernier = -1);

// Dresses the window, adds its image as one page to the running document, undresses it.
Echec imprimer_habillee(AnalysisWindow& fenetre, const TenuePapier& tenue);

}  // namespace ui
