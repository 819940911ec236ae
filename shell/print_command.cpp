#include "shell/print_command.h"

#include <QLabel>
#include <QString>
#include <algorithm>
#include <optional>
#include <ostream>

#include "shell/export_command.h"
#include "shell/f_mdi.h"
#include "shell/hote_impression.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include "views/plan/f_plan.h"
#include "views/plan/life_plan.h"

namespace shell {

namespace {

constexpr const char* kUsage =
    "usage: zelto print (--pdf FICHIER | --printer NOM)\n"
    "                   --first-name TEXT --surname TEXT --day TEXT --month TEXT --year TEXT\n"
    "                   [--today YYYY-MM-DD] [--shown-year N] [--first-year N]\n"
    "                   [--view caractere,plan,trace,annee]\n";
constexpr const char* kIndice = "Essayez « zelto print --help ».\n";

// Nobody is there to click a message box: messages go to the error stream.
class MessagesSurFlux final : public ui::MessageBoxes {
 public:
  explicit MessagesSurFlux(std::ostream& err) : err_(err) { ui::remplacer_messages(this); }
  ~MessagesSurFlux() override { ui::remplacer_messages(nullptr); }
  MessagesSurFlux(const MessagesSurFlux&) = delete;
  MessagesSurFlux& operator=(const MessagesSurFlux&) = delete;

  void afficher(QWidget*, const QString& titre, const QString& texte, ui::Icone) override {
    err_ << texte.toStdString() << "\n";
    if (titre == QLatin1String("Erreur")) controle_echoue = true;
  }
  bool demander_oui_non(QWidget*, const QString&, const QString& texte) override {
    err_ << texte.toStdString() << "\n";
    return false;
  }

  bool controle_echoue = false;

 private:
  std::ostream& err_;
};

struct VueImprimee {
  const char* nom;
  Vue vue;
};
constexpr VueImprimee kVuesImprimees[] = {
    {"caractere", Vue::Caractere}, {"plan", Vue::Plan}, {"trace", Vue::Trace}, {"annee", Vue::Annee}};

}  // namespace

int executer_print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Analyse a = analyser_options(args, {"--pdf", "--printer"}, true);
  if (a.aide) {
    out << kUsage;
    return kSortieOk;
  }
  if (!a.options) {
    err << "zelto print : " << a.erreur << "\n" << kIndice;
    return kSortieUsage;
  }
  std::optional<std::string> pdf;
  std::optional<std::string> imprimante;
  for (const auto& [option, valeur] : a.autres) (option == "--pdf" ? pdf : imprimante) = valeur;
  if (pdf.has_value() == imprimante.has_value() || (pdf && pdf->empty())) {
    err << "zelto print : choisissez --pdf FICHIER ou --printer NOM\n" << kIndice;
    return kSortieUsage;
  }

  ExportContext ctx;
  if (const auto echec = preparer(*a.options, ctx)) {
    err << echec->message << "\n";
    return kSortieControle;
  }

  // As the print dialog does, the printer current before is current again afterwards.
  struct Retour {
    QString imprimante = ui::imprimante_courante();
    ~Retour() { ui::SelectPrinter(imprimante); }
  } retour;
  if (pdf) {
    ui::fixer_fichier_pdf(QString::fromStdString(*pdf));
    ui::SelectPrinter(ui::kFichierPdf);
  } else if (const QString nom = QString::fromStdString(*imprimante);
             !ui::imprimantes().noms().contains(nom) || !ui::SelectPrinter(nom)) {
    err << QStringLiteral("L'imprimante « %1 » n'est pas installée.").arg(QString::fromStdString(*imprimante)).toStdString()
        << "\n";
    return kSortieImpression;
  }

  MessagesSurFlux messages(err);
  ui::HorlogeFixe horloge(ctx.today);
  FMdi mdi(fabrique_du_programme(), DataFolder{});
  const zelto::PersonInput& s = a.options->saisie;
  const zelto::Texte* textes[] = {&s.prenom, &s.nom, &s.jour, &s.mois, &s.annee};
  for (int i = 0; i < 5; ++i)
    mdi.fixer_texte(static_cast<zelto::Champ>(i), QString::fromStdU32String(*textes[i]));

  // As the main window's toggles do: the chart's check stores the person the other windows
  // compute from; then each chosen window is cleared, computed and shown (never on screen).
  mdi.fenetre(Vue::Caractere)->calcul();
  PagesAImprimer pages;
  const auto& choisies = a.options->vues;
  for (const VueImprimee& v : kVuesImprimees) {
    if (!choisies.empty() && std::find(choisies.begin(), choisies.end(), v.nom) == choisies.end()) continue;
    ui::AnalysisWindow* w = mdi.fenetre(v.vue);
    w->effacer();
    w->calcul();
    // The years shown live in the windows' headers, as their "+" and "-" buttons set them.
    if (auto* vue_plan = qobject_cast<plan::FPlan*>(w); vue_plan && ctx.first_year) {
      for (int k = 1; k <= plan::kColonnes; ++k)
        ui::label(w, "l_an", k)->setText(QString::number(*ctx.first_year + k - 1));
      vue_plan->calcul_annee();
    }
    if (v.vue == Vue::Annee && ctx.shown_year) {
      ui::label(w, "an")->setText(QString::number(*ctx.shown_year));
      ui::label(w, "Label4")->setText(QString::number(*ctx.shown_year + 1));
      w->effacer();
      w->calcul();
    }
    mdi.montrer(v.vue);
    mdi.fixer_ouvert(v.vue, true);
    switch (v.vue) {
      case Vue::Caractere: pages.caractere = true; break;
      case Vue::Plan: pages.plan = true; break;
      case Vue::Trace: pages.trace = true; break;
      case Vue::Annee: pages.annee = true; break;
    }
  }
  if (messages.controle_echoue) return kSortieControle;

  if (const ui::Echec echec = imprimer_pages(mdi.hote_impression(), pages)) {
    err << echec->message.toStdString() << "\n";
    return kSortieImpression;
  }
  return kSortieOk;
}

}  // namespace shell
