/*
 * Runs `zelto print`. It reads one person, a people file or a set of people to compare, points
 * printing at a PDF file or an installed printer, and prints. --compare and --people are taken out
 * of the arguments before the general parse. A comparison is added and the document is then ended
 * or dropped here. Other cases build a main window that is never shown, with message boxes going
 * to the error stream, and print through print_people or print_pages. The printer that was current
 * before is current again on return.
 */
#include "shell/print_command.h"

#include <QString>
#include <algorithm>
#include <iostream>
#include <optional>
#include <ostream>

#include "cli/compare_command.h"
#include "cli/export_input.h"
#include "cli/person_options.h"
#include "shell/batch_print.h"
#include "shell/f_comparaison.h"
#include "shell/f_mdi.h"
#include "shell/print_host.h"
#include "ui/clock.h"
#include "ui/messages.h"
#include "ui/printing.h"

namespace shell {

namespace {

constexpr const char* kUsage =
    "Usage : zelto print (--pdf FICHIER | --printer NOM)\n"
    "                    --first-name TEXTE --surname TEXTE --day TEXTE --month TEXTE --year TEXTE\n"
    "                    [--today AAAA-MM-JJ] [--shown-year N] [--first-year N]\n"
    "                    [--view caractere,plan,trace,annee]\n"
    "        zelto print (--pdf FICHIER | --printer NOM) --people [FICHIER|-] [OPTION...]\n"
    "        zelto print (--pdf FICHIER | --printer NOM) --compare --people [FICHIER|-]\n"
    "                    [--today AAAA-MM-JJ]\n"
    "\n"
    "Imprime les fenêtres d'analyse en un seul travail, comme Fichier → Imprimer, sans rien\n"
    "afficher ni avoir besoin d'un écran. La personne et les options --today, --shown-year,\n"
    "--first-year et --people sont celles de zelto export (zelto export --help).\n"
    "  --pdf FICHIER         écrit le travail dans ce fichier PDF\n"
    "  --printer NOM         l'envoie à cette file d'impression installée (lpstat -p)\n"
    "  --view VUE,VUE...     les fenêtres à imprimer (par défaut : toutes)\n"
    "  --compare             avec --people : les deux à six personnes du fichier imprimées côte\n"
    "                        à côte, comme par « Imprimer… » dans la fenêtre « Comparaison »\n"
    "  -h, --help            affiche cette aide\n"
    "\n"
    "Statuts : 0 imprimé ; 1 l'impression a échoué ; 2 un contrôle a échoué ; 64 ligne de\n"
    "commande fausse ; 66 fichier de --people illisible.\n";
constexpr const char* kIndice = "Essayez « zelto print --help ».\n";

// Nobody is there to click a message box: messages go to the error stream.
class StreamMessages final : public ui::MessageBoxes {
 public:
  // Installs itself as the message handler while it lives and removes itself when destroyed;
  // copying is deleted so that only one object removes the handler.
  explicit StreamMessages(std::ostream& err) : err_(err) { ui::replace_messages(this); }
  ~StreamMessages() override { ui::replace_messages(nullptr); }
  StreamMessages(const StreamMessages&) = delete;
  StreamMessages& operator=(const StreamMessages&) = delete;

  void show(QWidget*, const QString&, const QString& texte, ui::Icon) override {
    err_ << texte.toStdString() << "\n";
  }
  // Every question is answered no once its text is written.
  bool ask_yes_no(QWidget*, const QString&, const QString& texte) override {
    err_ << texte.toStdString() << "\n";
    return false;
  }

 private:
  std::ostream& err_;
};

}  // namespace

int run_print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> reste = args;
  // Both options are removed from reste, so parse_options never sees them.
  const bool comparer = cli::take_compare_option(reste);
  const cli::PeopleOption people = cli::take_people_option(reste);
  const cli::ParsedOptions a = cli::parse_options(reste, {"--pdf", "--printer"}, true);
  if (a.help) {
    out << kUsage;
    return cli::kExitOk;
  }
  if (!a.options) {
    err << "zelto print : " << a.error << "\n" << kIndice;
    return cli::kExitUsage;
  }
  std::optional<std::string> pdf;
  std::optional<std::string> imprimante;
  // Each value goes to the optional of its option; a repeated option keeps its last value.
  for (const auto& [option, valeur] : a.extra) (option == "--pdf" ? pdf : imprimante) = valeur;
  // Exactly one destination is needed, and an empty PDF path counts as none; giving both or
  // neither gives status 64.
  if (pdf.has_value() == imprimante.has_value() || (pdf && pdf->empty())) {
    err << "zelto print : choisissez --pdf FICHIER ou --printer NOM\n" << kIndice;
    return cli::kExitUsage;
  }

  if (comparer) {
    if (const std::string probleme = cli::compare_usage_problem(*a.options); !probleme.empty()) {
      err << "zelto print : " << probleme << "\n" << kIndice;
      return cli::kExitUsage;
    }
  }

  zelto::ExportContext ctx;
  std::optional<comparaison::Comparison> comparee;
  if (comparer) {
    cli::ComparedPeople lus = cli::read_compared_people(people, *a.options, std::cin, err, "zelto print");
    if (lus.status != cli::kExitOk) return lus.status;
    // The date of the whole comparison is taken from the first person read.
    ctx.today = lus.people.front().today;
    comparee.emplace(std::move(lus.people));
  } else if (people.asked) {
    // Each person of the file is read later by print_people; only the date is settled here.
    ctx.today = a.options->today.value_or(cli::local_today());
  } else if (const auto echec = cli::prepare(*a.options, ctx)) {
    err << echec->message << "\n";
    return cli::kExitCheck;
  }

  // As the print dialog does, the printer current before is current again afterwards.
  const ui::CurrentPrinterGuard retour;
  if (pdf) {
    ui::set_pdf_file(QString::fromStdString(*pdf));
    ui::select_printer(ui::kFichierPdf);
  } else if (const QString nom = QString::fromStdString(*imprimante);
             nom == ui::kFichierPdf || !ui::select_printer(nom)) {
    err << QStringLiteral("L'imprimante « %1 » n'est pas installée.")
               .arg(QString::fromStdString(*imprimante))
               .toStdString()
        << "\n";
    return cli::kExitPrint;
  }

  if (comparee) {
    // If adding pages fails, the document is dropped so nothing reaches the printer; otherwise
    // finishing may still fail. Either failure gives status 1.
    ui::PrintFailure echec = imprimer_comparaison(*comparee, false);
    if (echec)
      ui::abandon_document();
    else
      echec = ui::finish_document();
    if (echec) {
      err << echec->message.toStdString() << "\n";
      return cli::kExitPrint;
    }
    return cli::kExitOk;
  }

  // Declared before mdi, so they are destroyed after it and stay in place while its windows live.
  StreamMessages messages(err);
  ui::FixedClock horloge(ctx.today);
  FMdi mdi(program_windows(), people::DataFolder{});
  PagesToPrint pages;
  // Each row of the view table is given the choice made by --view.
  for (const views::ViewRow& v : views::kViews) pages[v.vue] = cli::view_chosen(*a.options, v);
  if (people.asked) {
    cli::PersonOptions o = *a.options;
    // Every person of the file is computed with the same date.
    o.today = ctx.today;
    return print_people(mdi, people, o, pages, std::cin, err);
  }
  // As the main window's toggles do: the chart's check stores the person the other windows
  // compute from; then each chosen window is computed and shown (never on screen) as it
  // prints.
  if (load_person(mdi, a.options->input, ctx)) return cli::kExitCheck;
  if (const ui::PrintFailure echec = print_pages(mdi.hote_impression(), pages)) {
    err << echec->message.toStdString() << "\n";
    return cli::kExitPrint;
  }
  return cli::kExitOk;
}

}  // namespace shell
