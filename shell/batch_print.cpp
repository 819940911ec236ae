#include "shell/batch_print.h"

#include <iostream>

#include "shell/batch_export.h"
#include "shell/f_mdi.h"
#include "shell/people_file.h"
#include "shell/print_command.h"

namespace shell {

std::optional<zelto::CheckFailure> load_person(FMdi& mdi, const zelto::PersonInput& saisie,
                                               const zelto::ExportContext& ctx) {
  mdi.fill_boxes(saisie);
  mdi.set_years({.first_year = ctx.first_year, .shown_year = ctx.shown_year});
  return mdi.calculer_personne();
}

int print_people(FMdi& mdi, const PeopleOption& people, const PersonOptions& options,
                 const PagesToPrint& pages, std::istream& in, std::ostream& err) {
  std::optional<std::string> octets = read_people_bytes(people, in, err, "zelto print");
  if (!octets) return kExitFile;
  const PeopleFile fichier = parse_people(std::move(*octets));

  ui::set_document_title(QStringLiteral("Zelto"));
  bool imprime = false;
  bool saute = false;
  PersonOptions o = options;
  for (std::size_t i = 0; i < fichier.lignes.size(); ++i) {
    const FileLine sorte = read_line(fichier, fichier.lignes[i], o.input);
    if (sorte == FileLine::Blank) continue;
    if (sorte == FileLine::Damaged) {
      err << "ligne " << i + 1 << " : " << kDamagedLine << "\n";
      saute = true;
      continue;
    }
    // The checks first, without a window: a person they refuse is not printed.
    zelto::ExportContext ctx;
    if (const auto refus = prepare(o, ctx)) {
      err << "ligne " << i + 1 << " : " << refus->message << "\n";
      saute = true;
      continue;
    }
    // Each person starts from a closed main window, as a fresh `zelto print` does.
    mdi.fermer();
    if (load_person(mdi, o.input, ctx)) {
      saute = true;
      continue;
    }
    if (const ui::PrintFailure echec = add_pages(mdi.hote_impression(), pages, imprime)) {
      ui::abandon_document();
      err << echec->message.toStdString() << "\n";
      return kExitPrint;
    }
  }
  if (imprime) {
    if (const ui::PrintFailure echec = ui::finish_document()) {
      err << echec->message.toStdString() << "\n";
      return kExitPrint;
    }
  }
  return saute ? kExitCheck : kExitOk;
}

}  // namespace shell
