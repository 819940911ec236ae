/*
 * Builds the "Caractère" window from its control specs and label list, and recomputes the chart on
 * demand. `calcul` checks the typed person first and stops there on failure. Otherwise it stores
 * the person's totals, writes every caption and then shrinks each name column to fit. `charger`
 * only sets the window's place and size.
 */
#include "views/caractere/f_caractere.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/busy.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "views/caractere/caractere_labels.h"
#include "views/caractere/character_chart.h"
#include "views/caractere/chart_captions.h"
#include "views/caractere/f_caractere_controls.h"

namespace caractere {

namespace {

// A long name keeps its letters in view: the name and its three digit rows shrink together,
// so that each digit still stands under its letter.
void ajuster_colonne(const ui::AnalysisWindow* fenetre, const zelto::LabelGroup& nom,
                     std::initializer_list<int> rangees) {
  QLabel* etiquette = fenetre->value_labels()[nom()];
  QFont f = ui::make_font(QString::fromUtf8(kPoliceNoms.family), kPoliceNoms.points);
  const int largeur = etiquette->contentsRect().width();
  // Steps down by 0.25 point until the text fits or the size reaches the minimum; from 9.75 this
  // is at most 15 steps to 6.
  while (f.pointSizeF() > kPointsNomsMin && QFontMetrics(f).horizontalAdvance(etiquette->text()) > largeur)
    f.setPointSizeF(f.pointSizeF() - 0.25);
  etiquette->setFont(f);
  // The three digit rows take the same shrunken font, so each digit stays under its letter.
  for (int k : rangees) fenetre->value_labels()[labels::np[k]]->setFont(f);
}

}  // namespace

FCaractere::FCaractere(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent)
    : ui::AnalysisWindow(personne, boxes, parent) {
  setObjectName("f_caractere");
  setWindowTitle(QStringLiteral("Caractère"));
  ui::set_back_color(this, zelto::kJaunePale);
  construire(controles_caractere(), label_list());
  // Names are shown as typed, never read as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
  ui::use_classic_frames(this);
}

std::optional<zelto::CheckFailure> FCaractere::calcul() {
  // The check runs before anything is stored, so a failure leaves the stored totals and the labels
  // untouched.
  const zelto::CheckOutcome controle = zelto::verifier_caractere(boxes_.input(), personne_.record);
  if (!controle.ok()) {
    ui::report_check_failure(this, *controle.failure, boxes_);
    return controle.failure;
  }
  ui::BusyCursor occupe;
  const zelto::PersonRecord& p = personne_.record;
  // The totals are stored on the person before `compute` reads them, so the other windows see the
  // same values.
  personne_.totals = zelto::totaux_personne(p, zelto::total_date_retenu(p, controle));
  appliquer(captions(compute(p, personne_.totals)));
  // This must follow `appliquer`, because it measures the label's new text; rows 0, 2 and 4 sit
  // under the first name, and 1, 3 and 5 under the surname.
  ajuster_colonne(this, labels::l_prenom, {0, 2, 4});
  ajuster_colonne(this, labels::l_nom, {1, 3, 5});
  return std::nullopt;
}

void FCaractere::charger() { place(0, 0, kLargeur, kHauteur); }

}  // namespace caractere
