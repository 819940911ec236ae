/*
 * Prints a people file person by person through the main window. Each line is read into o.input
 * and checked with cli::prepare, then loaded into a freshly closed window. The chosen pages are
 * then added to one shared print job. The job is finished only if some page was added, and
 * abandoned at the first print failure.
 */
#include "shell/batch_print.h"

#include <iostream>

#include "cli/batch_export.h"
#include "people/people_file.h"
#include "shell/f_mdi.h"

namespace shell {

// The order matters: boxes first, then years, then the check that reads them both.
std::optional<zelto::CheckFailure> load_person(FMdi& mdi, const zelto::PersonInput& saisie,
                                               const zelto::ExportContext& ctx) {
  mdi.fill_boxes(saisie);
  mdi.set_years({.first_year = ctx.first_year, .shown_year = ctx.shown_year});
  return mdi.calculer_personne();
}

int print_people(FMdi& mdi, const cli::PeopleOption& people, const cli::PersonOptions& options,
                 const PagesToPrint& pages, std::istream& in, std::ostream& err) {
  std::optional<std::string> octets = cli::read_people_bytes(people, in, err, "zelto print");
  if (!octets) return cli::kExitFile;
  const people::PeopleFile fichier = people::parse_people(std::move(*octets));

  ui::set_document_title(QStringLiteral("Zelto"));
  bool imprime = false;
  bool saute = false;
  cli::PersonOptions o = options;
  for (std::size_t i = 0; i < fichier.lignes.size(); ++i) {
    // read_line fills o.input for the line; the copy of options is reused from one person to the
    // next.
    const cli::FileLine sorte = cli::read_line(fichier, fichier.lignes[i], o.input);
    if (sorte == cli::FileLine::Blank) continue;
    if (sorte == cli::FileLine::Damaged) {
      err << "ligne " << i + 1 << " : " << cli::kDamagedLine << "\n";
      saute = true;
      continue;
    }
    // The checks first, without a window: a person they refuse is not printed.
    zelto::ExportContext ctx;
    if (const auto refus = cli::prepare(o, ctx)) {
      err << "ligne " << i + 1 << " : " << refus->message << "\n";
      saute = true;
      continue;
    }
    // Each person starts from a closed main window, as a fresh `zelto print` does.
    mdi.fermer();
    // A refused check skips the person, with its message already shown by the window.
    if (load_person(mdi, o.input, ctx)) {
      saute = true;
      continue;
    }
    // imprime is passed to add_pages and read afterwards to decide whether a job exists to finish.
    if (const ui::PrintFailure echec = add_pages(mdi.hote_impression(), pages, imprime)) {
      // Pages already added are dropped; nothing is printed after a failure.
      ui::abandon_document();
      err << echec->message.toStdString() << "\n";
      return cli::kExitPrint;
    }
  }
  // Without any page, no empty job is finished.
  if (imprime) {
    if (const ui::PrintFailure echec = ui::finish_document()) {
      err << echec->message.toStdString() << "\n";
      return cli::kExitPrint;
    }
  }
  return saute ? cli::kExitCheck : cli::kExitOk;
}

}  // namespace shell
