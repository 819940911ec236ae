#include "shell/f_imprimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <array>

#include "core/captions.h"
#include "ui/busy.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/printing.h"
#include "ui/twips.h"

namespace shell {

namespace {

using ui::ControlSpec;
using ui::Sorte;
constexpr zelto::Rgb kFond = zelto::kJaunePale;

// Check4 lies on the dialog itself, over Frame2, between "Plan de vie" and "Année".
const std::array<ControlSpec, 9> kControles = {{
    {.sorte = Sorte::Bouton, .nom = "OKButton", .left = 3960, .top = 2640, .width = 1215, .height = 375, .caption = "OK"},
    {.sorte = Sorte::Bouton, .nom = "CancelButton", .left = 5400, .top = 2640, .width = 1215, .height = 375,
     .caption = "Annuler"},
    {.sorte = Sorte::Cadre, .nom = "Frame1", .left = 2400, .top = 120, .width = 4215, .height = 2295,
     .caption = "Choisir une imprimante :", .fond = kFond},
    {.sorte = Sorte::Liste, .nom = "cboPrinterList", .conteneur = "Frame1", .left = 120, .top = 360, .width = 3975,
     .height = 315, .caption = "Combo1"},
    {.sorte = Sorte::Cadre, .nom = "Frame2", .left = 120, .top = 120, .width = 2175, .height = 2295,
     .caption = "Pages à imprimer :", .fond = kFond},
    {.sorte = Sorte::Case, .nom = "Check1", .conteneur = "Frame2", .left = 240, .top = 360, .width = 1575,
     .height = 375, .caption = "Caractère", .fond = kFond},
    {.sorte = Sorte::Case, .nom = "Check2", .conteneur = "Frame2", .left = 240, .top = 840, .width = 1575,
     .height = 375, .caption = "Plan de vie", .fond = kFond},
    {.sorte = Sorte::Case, .nom = "Check3", .conteneur = "Frame2", .left = 240, .top = 1800, .width = 1575,
     .height = 375, .caption = "Année", .fond = kFond},
    {.sorte = Sorte::Case, .nom = "Check4", .left = 360, .top = 1440, .width = 1815, .height = 375,
     .caption = "Tracé de vie", .fond = kFond},
}};

}  // namespace

FImprimer::FImprimer(HoteImpression& hote, QWidget* parent) : QDialog(parent), hote_(hote) {
  setObjectName("f_imprimer");
  setWindowTitle("Imprimer");
  setModal(false);
  ui::fixer_fond(this, kFond);
  setFixedSize(ui::px_size(6795, 3210));
  ui::construire(this, kControles);
  // Frames as the design draws them: an etched border and the dialog's colour inside,
  // without the shading of the application style; the boxes on that same colour.
  if (QStyle* cadres = QStyleFactory::create(QStringLiteral("Windows"))) {
    cadres->setParent(this);
    for (QGroupBox* g : findChildren<QGroupBox*>()) g->setStyle(cadres);
  }
  for (QCheckBox* c : findChildren<QCheckBox*>()) c->setBackgroundRole(QPalette::Window);

  liste_ = ui::controle<QComboBox>(this, "cboPrinterList");
  caractere_ = ui::controle<QCheckBox>(this, "Check1");
  plan_ = ui::controle<QCheckBox>(this, "Check2");
  annee_ = ui::controle<QCheckBox>(this, "Check3");
  trace_ = ui::controle<QCheckBox>(this, "Check4");
  auto* ok_bouton = ui::controle<QPushButton>(this, "OKButton");
  auto* annuler_bouton = ui::controle<QPushButton>(this, "CancelButton");

  setTabOrder(ok_bouton, annuler_bouton);
  setTabOrder(annuler_bouton, liste_);
  setTabOrder(liste_, caractere_);
  setTabOrder(caractere_, plan_);
  setTabOrder(plan_, annee_);
  setTabOrder(annee_, trace_);

  connect(ok_bouton, &QPushButton::clicked, this, &FImprimer::ok);
  connect(annuler_bouton, &QPushButton::clicked, this, &FImprimer::annuler);
  charger();
}

void FImprimer::charger() {
  const QString courante = ui::imprimante_courante();
  int position = -1;
  const QStringList noms = ui::liste_imprimantes();
  for (int i = 0; i < noms.size(); ++i) {
    liste_->addItem(noms[i]);
    if (noms[i] == courante) {
      position = i;
      depart_ = noms[i];
    }
  }
  // Adding the first item selects it: the text must say what is current, or "Combo1".
  liste_->setCurrentIndex(position);
  if (position < 0) liste_->setEditText(QStringLiteral("Combo1"));
}

void FImprimer::ok() {
  const PagesAImprimer pages{.caractere = caractere_->isChecked(),
                             .plan = plan_->isChecked(),
                             .annee = annee_->isChecked(),
                             .trace = trace_->isChecked()};
  const QString choix = liste_->currentText();
  if (choix == ui::kFichierPdf && !pages.aucune()) {
    const auto [prenom, nom] = hote_.noms();
    const std::optional<QString> chemin = ui::choix_fichier_pdf().demander(this, ui::fichier_pdf_propose(prenom, nom));
    if (!chemin) return;  // no file: back to the dialog, nothing printed
    ui::fixer_fichier_pdf(*chemin);
  }
  // A name typed by hand that no printer has leaves the current printer as it was.
  ui::SelectPrinter(choix);
  ui::Echec echec;
  {
    ui::CurseurOccupe occupe;
    echec = imprimer_pages(hote_, pages);
  }
  if (!depart_.isEmpty()) ui::SelectPrinter(depart_);
  if (echec) ui::messages().afficher(this, QStringLiteral("Erreur"), echec->message, ui::Icone::Exclamation);
  accept();
}

void FImprimer::annuler() { reject(); }

void FImprimer::done(int resultat) {
  QDialog::done(resultat);
  deleteLater();
}

}  // namespace shell
