#include "cli/person_options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <iostream>
#include <ostream>
#include <set>

#include "cli/export_input.h"
#include "core/error_cause.h"
#include "core/letters.h"
#include "core/text.h"
#include "people/people_file.h"
#include "views/view_table.h"

namespace cli {

namespace {

std::optional<int> lire_entier(const std::string& t) {
  int v = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return v;
}

// A value of the command line as an error message quotes it: on one line, valid UTF-8,
// and short enough to read (a 10,000-character argument is cut).
std::string cite(const std::string& valeur) {
  constexpr std::size_t kMax = 60;
  zelto::Text t = zelto::from_utf8(valeur);
  for (char32_t& c : t)
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (t.size() > kMax) t = t.substr(0, kMax) + U"…";
  return zelto::to_utf8(t);
}

bool vue_connue(const std::string& nom) {
  return std::any_of(views::kViews.begin(), views::kViews.end(),
                     [&](const views::ViewRow& v) { return nom == v.key; });
}

}  // namespace

int output_status(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return kExitOk;
  const int cause = errno;
  err << "zelto export : la sortie n'a pas pu être écrite : " << zelto::error_cause(cause) << ".\n";
  return kExitOutput;
}

bool view_chosen(const PersonOptions& o, const views::ViewRow& v) {
  return o.views.empty() || std::find(o.views.begin(), o.views.end(), v.key) != o.views.end();
}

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
    --i;
  }
  return r;
}

void write_person(const PersonOptions& o, const zelto::ExportContext& ctx, zelto::JsonOut& out) {
  zelto::write_person(ctx.personne.record, out.key("person"));
  out.member("today", zelto::texte_iso(ctx.today));
  for (const views::ViewRow& v : views::kViews)
    if (view_chosen(o, v)) v.writer(ctx, out.key(v.key));
}

nlohmann::ordered_json person_document(const PersonOptions& o, const zelto::ExportContext& ctx) {
  std::string texte;
  zelto::JsonOut out(texte);
  out.begin_object();
  write_person(o, ctx, out);
  out.end_object();
  return nlohmann::ordered_json::parse(texte);
}

ParsedOptions parse_options(const std::vector<std::string>& args, const std::vector<std::string>& extra,
                            bool vues_multiples) {
  ParsedOptions r;
  PersonOptions o;
  std::set<std::string> vues;  // the options already read
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (opt == "--help" || opt == "-h") {
      r.help = true;
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = "option sans valeur ou inconnue : " + cite(opt);
      return r;
    }
    // Twice the same option is a mistake (which birth day is meant?), not the last one wins.
    if (!vues.insert(opt).second) {
      r.error = "option répétée : " + cite(opt);
      return r;
    }
    const std::string& val = args[++i];
    // Bytes that are not UTF-8 would be read as something else: the name exported would not
    // be the one given.
    if (!people::scan_utf8(val).valid) {
      r.error = cite(opt) + " attend un texte en UTF-8 : " + cite(val);
      return r;
    }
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
      // Year 0 would put the life plan's columns before the first year.
      o.today = zelto::lire_date_iso(val);
      if (!o.today || o.today->annee < 1 || o.today->annee > 32767) {
        r.error = "--today attend une date AAAA-MM-JJ de l'an 1 à l'an 32767 : " + cite(val);
        return r;
      }
    } else if (opt == "--shown-year" || opt == "--first-year") {
      // The life plan's nine columns all stay within a 16-bit year.
      const int max = opt == "--first-year" ? 32767 - 8 : 32767;
      const auto n = lire_entier(val);
      if (!n || *n < 1 || *n > max) {
        r.error = opt + " attend une année de 1 à " + std::to_string(max) + " : " + cite(val);
        return r;
      }
      (opt == "--shown-year" ? o.shown_year : o.first_year) = n;
    } else if (opt == "--view") {
      std::vector<std::string> noms;
      std::size_t debut = 0;
      while (true) {
        const std::size_t virgule = vues_multiples ? val.find(',', debut) : std::string::npos;
        noms.push_back(val.substr(debut, virgule - debut));
        if (virgule == std::string::npos) break;
        debut = virgule + 1;
      }
      for (const std::string& n : noms) {
        if (n == "all" && noms.size() == 1) continue;
        if (!vue_connue(n)) {
          r.error = "vue inconnue : " + cite(n);
          return r;
        }
      }
      o.views.clear();
      if (!(noms.size() == 1 && noms[0] == "all")) {
        for (const views::ViewRow& v : views::kViews)
          if (std::find(noms.begin(), noms.end(), v.key) != noms.end()) o.views.emplace_back(v.key);
      }
    } else if (std::find(extra.begin(), extra.end(), opt) != extra.end()) {
      r.extra.emplace_back(opt, val);
    } else {
      r.error = "option inconnue : " + cite(opt);
      return r;
    }
  }
  // A box that is not given is a blank box: the completeness check reports it.
  r.options = std::move(o);
  return r;
}

std::optional<zelto::CheckFailure> prepare(const PersonOptions& o, zelto::ExportContext& ctx) {
  if (auto echec = zelto::verifier_complet(o.input)) return echec;
  const zelto::CheckOutcome r = zelto::verifier_caractere(o.input, ctx.personne.record);
  if (!r.ok()) return r.failure;
  const auto& p = ctx.personne.record;
  ctx.personne.totals = zelto::totaux_personne(p, zelto::total_date_retenu(p, r));
  ctx.today = o.today ? *o.today : local_today();
  ctx.shown_year = o.shown_year;
  ctx.first_year = o.first_year;
  return std::nullopt;
}

}  // namespace cli
