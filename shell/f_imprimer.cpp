/*
 * Builds the non-modal "Imprimer" dialog from a table of control specs laid out in twips, then
 * finds the printer list and one check box per view by name. The constructor sets a fixed tab
 * order and calls `charger`, which fills the list and remembers the starting printer in `depart_`.
 * "OK" gathers the ticked boxes into `PagesToPrint`, proposes a PDF file name only when something
 * is ticked, and hands the chosen printer, the starting printer and a printing callback to
 * `ui::print_on_choice`. Every way of closing goes through `done`, which destroys the dialog.
 */
#include "shell/f_imprimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>

#include "core/captions.h"
#include "ui/controls.h"
#include "ui/printing.h"
#include "ui/twips.h"

namespace shell {

namespace {

using ui::ControlSpec;
using ui::Kind;
// The dialog, both frames and every check box share this colour; the loop after
// `use_classic_frames` makes the boxes paint with the window role so they match.
constexpr zelto::Rgb kFond = zelto::kJaunePale;

// Check4 lies on the dialog itself, over Frame2, between "Plan de vie" and "Année".
const std::array<ControlSpec, 9> kControles = {{
    {.kind = Kind::Button,
     .name = "OKButton",
     .left = 3960,
     .top = 2640,
     .width = 1215,
     .height = 375,
     .caption = "OK"},
    {.kind = Kind::Button,
     .name = "CancelButton",
     .left = 5400,
     .top = 2640,
     .width = 1215,
     .height = 375,
     .caption = "Annuler"},
    {.kind = Kind::Frame,
     .name = "Frame1",
     .left = 2400,
     .top = 120,
     .width = 4215,
     .height = 2295,
     .caption = "Choisir une imprimante :",
     .back_color = kFond},
    {.kind = Kind::ComboBox,
     .name = "cboPrinterList",
     .container = "Frame1",
     .left = 120,
     .top = 360,
     .width = 3975,
     .height = 315,
     .caption = "Combo1"},
    {.kind = Kind::Frame,
     .name = "Frame2",
     .left = 120,
     .top = 120,
     .width = 2175,
     .height = 2295,
     .caption = "Pages à imprimer :",
     .back_color = kFond},
    {.kind = Kind::CheckBox,
     .name = "Check1",
     .container = "Frame2",
     .left = 240,
     .top = 360,
     .width = 1575,
     .height = 375,
     .caption = "Caractère",
     .back_color = kFond},
    {.kind = Kind::CheckBox,
     .name = "Check2",
     .container = "Frame2",
     .left = 240,
     .top = 840,
     .width = 1575,
     .height = 375,
     .caption = "Plan de vie",
     .back_color = kFond},
    {.kind = Kind::CheckBox,
     .name = "Check3",
     .container = "Frame2",
     .left = 240,
     .top = 1800,
     .width = 1575,
     .height = 375,
     .caption = "Année",
     .back_color = kFond},
    {.kind = Kind::CheckBox,
     .name = "Check4",
     .left = 360,
     .top = 1440,
     .width = 1815,
     .height = 375,
     .caption = "Tracé de vie",
     .back_color = kFond},
}};

}  // namespace

FImprimer::FImprimer(PrintHost& hote, QWidget* parent) : QDialog(parent), hote_(hote) {
  setObjectName("f_imprimer");
  setWindowTitle("Imprimer");
  setModal(false);
  ui::set_back_color(this, kFond);
  // The size is given in twips like the controls in `kControles`, and `ui::px_size` converts it to
  // pixels.
  setFixedSize(ui::px_size(6795, 3210));
  ui::build_controls(this, kControles);
  ui::use_classic_frames(this);
  // The boxes on the frames' colour.
  for (QCheckBox* c : findChildren<QCheckBox*>()) c->setBackgroundRole(QPalette::Window);

  liste_ = ui::control<QComboBox>(this, "cboPrinterList");
  // `cases_` is indexed by the Vue's numeric value; each view's box is looked up by the name its
  // row gives in `print_box`.
  for (const views::ViewRow& v : views::kViews)
    cases_[static_cast<std::size_t>(v.vue)] = ui::control<QCheckBox>(this, v.print_box);
  auto* ok_bouton = ui::control<QPushButton>(this, "OKButton");
  auto* annuler_bouton = ui::control<QPushButton>(this, "CancelButton");

  // Tab runs OK, Annuler, the printer list, then the boxes in `print_rank` order, not in their
  // order in `kControles`.
  setTabOrder(ok_bouton, annuler_bouton);
  setTabOrder(annuler_bouton, liste_);
  QWidget* precedent = liste_;
  for (views::Vue v : views::by_rank(&views::ViewRow::print_rank)) {
    QCheckBox* c = cases_[static_cast<std::size_t>(v)];
    setTabOrder(precedent, c);
    precedent = c;
  }

  connect(ok_bouton, &QPushButton::clicked, this, &FImprimer::ok);
  connect(annuler_bouton, &QPushButton::clicked, this, &FImprimer::annuler);
  // Runs last, because it fills `liste_`, which must already have been looked up.
  charger();
}

void FImprimer::charger() {
  const QString courante = ui::current_printer();
  // Stays -1 when the current printer is not in the list; `depart_` then stays empty.
  int position = -1;
  const QStringList noms = ui::printer_list();
  for (int i = 0; i < noms.size(); ++i) {
    liste_->addItem(noms[i]);
    if (noms[i] == courante) {
      position = i;
      depart_ = noms[i];
    }
  }
  // With no printer remembered nor a default queue, "OK" writes a PDF file: the list says
  // so rather than showing its design-time name.
  liste_->setCurrentIndex(position < 0 ? liste_->findText(ui::kFichierPdf) : position);
}

void FImprimer::ok() {
  PagesToPrint pages;
  for (const views::ViewRow& v : views::kViews)
    pages[v.vue] = cases_[static_cast<std::size_t>(v.vue)]->isChecked();
  // Left empty when no box is ticked, so `print_on_choice` gets no file.
  std::optional<QString> fichier;  // nothing ticked: no file is asked for
  if (!pages.none()) {
    const auto [prenom, nom] = hote_.names();
    fichier = ui::proposed_pdf_file(prenom, nom);
  }
  // No file given: back to the dialog, nothing printed.
  if (!ui::print_on_choice(this, liste_->currentText(), depart_, fichier,
                           [&] { return print_pages(hote_, pages); }))
    return;
  // Reached only when `print_on_choice` returned true; `accept` then ends in `done`, which
  // destroys the dialog.
  accept();
}

void FImprimer::annuler() { reject(); }

void FImprimer::done(int resultat) {
  QDialog::done(resultat);
  // `deleteLater` rather than `delete`, because `done` runs from inside the dialog's own slots and
  // event handlers.
  deleteLater();
}

}  // namespace shell
