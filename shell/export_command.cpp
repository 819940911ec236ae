/*
 * Runs `zelto export`: any --people option is first taken out of the arguments, the rest are
 * parsed into PersonOptions, and then either the people list goes to export_people or one person
 * is checked and printed as a single indented JSON document. parse_options fills the five texts,
 * the dates, the years and the chosen views. prepare runs the completeness and character checks
 * and fills the ExportContext that every view's writer or exporter reads. Views are emitted in
 * kViews order, whatever order --view names them in.
 */
#include "shell/export_command.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <ostream>

#include "core/letters.h"
#include "shell/batch_export.h"
#include "shell/export_input.h"
#include "shell/view_table.h"

namespace shell {

namespace {

// Printed to standard output for --help or -h, with exit status kExitOk.
constexpr const char* kUsage =
    "usage: zelto export --first-name TEXT --surname TEXT --day TEXT --month TEXT --year TEXT\n"
    "                    [--today YYYY-MM-DD] [--shown-year N] [--first-year N]\n"
    "                    [--view caractere|plan|trace|annee|all]\n"
    "       zelto export --people [FICHIER|-] [--today YYYY-MM-DD] [--shown-year N] [--first-year N]\n"
    "                    [--view caractere|plan|trace|annee|all]\n"
    "Avec --people, chaque personne du fichier (sans FICHIER : celui du dossier de données ;\n"
    "avec - : l'entrée standard) donne une ligne JSON.\n";

// The whole string must be the number. "12a", " 12" and "" give nullopt, as does a value outside
// int. A leading minus is accepted, and the caller's range check then refuses it.
std::optional<int> lire_entier(const std::string& t) {
  int v = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return v;
}

// True only for a key of kViews. The "all" shorthand is handled by parse_options itself.
bool vue_connue(const std::string& nom) {
  return std::any_of(kViews.begin(), kViews.end(), [&](const ViewRow& v) { return nom == v.key; });
}

// An empty list of views stands for every view.
bool choisie(const PersonOptions& o, const ViewRow& v) {
  return o.views.empty() || std::find(o.views.begin(), o.views.end(), v.key) != o.views.end();
}

}  // namespace

// Removes each "--people" and the file that follows it, so parse_options never sees them as
// unknown options. When --people is repeated, the last file given wins. Example: {"--people", "-",
// "--view", "plan"} leaves file "-" and args {"--view", "plan"}.
PeopleOption take_people_option(std::vector<std::string>& args) {
  PeopleOption r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--people") continue;
    r.asked = true;
    // The file is optional: what follows is the file unless it is another option.
    const bool fichier = i + 1 < args.size() && (args[i + 1] == "-" || !args[i + 1].starts_with("--"));
    if (fichier) r.file = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + (fichier ? 2 : 1)));
    // Steps back so the element that moved into position i is examined. At i == 0 the unsigned
    // wrap is undone by the loop's ++i.
    --i;
  }
  return r;
}

// Streams the same keys, in the same order, as person_document builds: the person, then today,
// then each chosen view.
void write_person(const PersonOptions& o, const zelto::ExportContext& ctx, zelto::JsonOut& out) {
  const auto& p = ctx.personne.record;
  out.key("person").begin_object();
  out.member("first_name", zelto::to_utf8(p.prenom));
  out.member("surname", zelto::to_utf8(p.nom));
  out.member("day", p.jour).member("month", p.mois).member("year", p.annee);
  out.end_object();
  out.member("today", zelto::texte_iso(ctx.today));
  for (const ViewRow& v : kViews)
    if (choisie(o, v)) v.writer(ctx, out.key(v.key));
}

// Fills the given document, whose existing keys keep their position in the ordered_json. Each view
// comes from its exporter rather than its streaming writer.
nlohmann::ordered_json person_document(const PersonOptions& o, const zelto::ExportContext& ctx,
                                       nlohmann::ordered_json doc) {
  const auto& p = ctx.personne.record;
  doc["person"] = {{"first_name", zelto::to_utf8(p.prenom)},
                   {"surname", zelto::to_utf8(p.nom)},
                   {"day", p.jour},
                   {"month", p.mois},
                   {"year", p.annee}};
  doc["today"] = zelto::texte_iso(ctx.today);
  for (const ViewRow& v : kViews)
    if (choisie(o, v)) doc[v.key] = v.exporter(ctx);
  return doc;
}

// Arguments are read in pairs, option then value, and a repeated option overrides the earlier one.
// --help stops parsing at once, even after otherwise valid options, but an error met earlier is
// returned first.
ParsedOptions parse_options(const std::vector<std::string>& args, const std::vector<std::string>& extra,
                            bool vues_multiples) {
  ParsedOptions r;
  PersonOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (opt == "--help" || opt == "-h") {
      r.help = true;
      return r;
    }
    // A last option with nothing after it, known or not, gets this message.
    if (i + 1 >= args.size()) {
      r.error = "option sans valeur ou inconnue : " + opt;
      return r;
    }
    const std::string& val = args[++i];
    // Composed to NFC as the boxes store it, so the same person typed with either accent form
    // compares equal.
    const zelto::Text texte = typed_text(val);
    if (opt == "--first-name") {
      o.input.prenom = texte;
    } else if (opt == "--surname") {
      o.input.nom = texte;
    } else if (opt == "--day") {
      o.input.jour = texte;
    } else if (opt == "--month") {
      o.input.mois = texte;
    } else if (opt == "--year") {
      o.input.annee = texte;
    } else if (opt == "--today") {
      o.today = zelto::lire_date_iso(val);
      if (!o.today) {
        r.error = "--today attend une date AAAA-MM-JJ : " + val;
        return r;
      }
    } else if (opt == "--shown-year" || opt == "--first-year") {
      // The life plan's nine columns all stay within a 16-bit year.
      const int max = opt == "--first-year" ? 32767 - 8 : 32767;
      const auto n = lire_entier(val);
      if (!n || *n < 1 || *n > max) {
        r.error = opt + " attend une année de 1 à " + std::to_string(max) + " : " + val;
        return r;
      }
      (opt == "--shown-year" ? o.shown_year : o.first_year) = n;
    } else if (opt == "--view") {
      std::vector<std::string> noms;
      std::size_t debut = 0;
      while (true) {
        // Without vues_multiples the whole value is one name, so "plan,trace" is reported as an
        // unknown view.
        const std::size_t virgule = vues_multiples ? val.find(',', debut) : std::string::npos;
        noms.push_back(val.substr(debut, virgule - debut));
        if (virgule == std::string::npos) break;
        debut = virgule + 1;
      }
      for (const std::string& n : noms) {
        // "all" is a shorthand only when it stands alone. Inside a list it is checked like any
        // other name.
        if (n == "all" && noms.size() == 1) continue;
        if (!vue_connue(n)) {
          r.error = "vue inconnue : " + n;
          return r;
        }
      }
      // Cleared so that the last --view wins. "all" leaves the list empty, which means every view.
      // The names are stored in kViews order, so "trace,plan" is kept as plan then trace, and a
      // duplicate collapses.
      o.views.clear();
      if (!(noms.size() == 1 && noms[0] == "all")) {
        for (const ViewRow& v : kViews)
          if (std::find(noms.begin(), noms.end(), v.key) != noms.end()) o.views.emplace_back(v.key);
      }
    } else if (std::find(extra.begin(), extra.end(), opt) != extra.end()) {
      // Options the caller asked to handle are passed back in command-line order with their
      // values.
      r.extra.emplace_back(opt, val);
    } else {
      r.error = "option inconnue : " + opt;
      return r;
    }
  }
  // A box that is not given is a blank box: the completeness check reports it.
  r.options = std::move(o);
  return r;
}

// The completeness check runs first, so a blank box is reported before any field error. The totals
// are computed from the record only after the character check has succeeded on it. The context's
// dates and years are set only on success.
std::optional<zelto::CheckFailure> prepare(const PersonOptions& o, zelto::ExportContext& ctx) {
  if (auto echec = zelto::verifier_complet(o.input)) return echec;
  const zelto::CheckOutcome r = zelto::verifier_caractere(o.input, ctx.personne.record);
  if (!r.ok()) return r.failure;
  const auto& p = ctx.personne.record;
  ctx.personne.totals = zelto::totaux_personne(p, zelto::total_date_retenu(p, r));
  // Without --today, the local date of the machine is used.
  ctx.today = o.today ? *o.today : local_today();
  ctx.shown_year = o.shown_year;
  ctx.first_year = o.first_year;
  return std::nullopt;
}

// Standard input is what "--people -" reads.
int run_export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return run_export(args, std::cin, out, err);
}

// Takes args by value because take_people_option edits them. Help and usage errors are handled
// before any people file is opened. Exit status: kExitOk, kExitUsage for the command line,
// kExitCheck when a check fails.
int run_export(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
  const PeopleOption people = take_people_option(args);
  const ParsedOptions a = parse_options(args);
  if (a.help) {
    out << kUsage;
    return kExitOk;
  }
  if (!a.options) {
    err << "zelto export : " << a.error << "\nEssayez « zelto export --help ».\n";
    return kExitUsage;
  }
  if (people.asked) return export_people(people, *a.options, in, out, err);
  zelto::ExportContext ctx;
  if (auto echec = prepare(*a.options, ctx)) {
    err << echec->message << "\n";
    return kExitCheck;
  }
  // Indents by two spaces and keeps non-ASCII text as UTF-8. Invalid UTF-8 is written as U+FFFD
  // instead of making the dump throw.
  out << person_document(*a.options, ctx)
             .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
      << "\n";
  return kExitOk;
}

}  // namespace shell
