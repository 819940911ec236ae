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

inline constexpr int kHausseFenetreTwips = 300;
// 0.6 cm: the windows draw in centimetres, and the move is 0.6 of their unit.
inline constexpr int kDescenteTwips = 340;
inline constexpr int kTitreGaucheTwips = 2268;   // 4 cm
inline constexpr int kTitreLargeurTwips = 9639;  // 17 cm

struct PaperLook {
  QLabel* title = nullptr;  // `ltitre`, shown at the top while printing
  QString title_text;
  zelto::Rgb white_back = zelto::kBlanc;
  std::vector<QWidget*> white;  // backgrounds turned white (the window itself may be one)
  zelto::Rgb pale_back = zelto::kJauneTresPale;
  std::vector<QWidget*> pale;    // value cells given the pale paper background
  std::vector<QWidget*> hidden;  // hidden on paper (the buttons)
};

// Dresses the window for its lifetime.
class PaperDressing {
 public:
  PaperDressing(QWidget& window, const PaperLook& look);
  ~PaperDressing();
  PaperDressing(const PaperDressing&) = delete;
  PaperDressing& operator=(const PaperDressing&) = delete;

 private:
  struct State;
  std::unique_ptr<State> e_;
};

// The title line on paper: "Zelto Pro - <window> - " then the stored first name and surname
// as typed.
QString paper_title(const QString& window, const zelto::PersonRecord& personne);

// Dresses the window, adds its image as one page to the running document, undresses it.
PrintFailure print_dressed(QWidget& window, const PaperLook& look);

}  // namespace ui
