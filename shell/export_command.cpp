#include "shell/export_command.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <ostream>

#include "core/letters.h"
#include "ui/clock.h"
#include "ui/person_boxes.h"
#include "views/caractere/caractere_export.h"
#include "views/plan/plan_export.h"
#include "views/trace/trace_export.h"
#include "views/annee/annee_export.h"

namespace shell {

namespace {

constexpr const char* kUsage =
    "usage: zelto export --first-name TEXT --surname TEXT --day TEXT --month TEXT --year TEXT\n"
    "                    [--today YYYY-MM-DD] [--shown-year N] [--first-year N]\n"
    "                    [--view caractere|plan|trace|annee|all]\n";

std::optional<int> lire_entier(const std::string& t) {
  int v = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return v;
}

bool vue_connue(const std::string& nom) {
  const auto& vues = vues_export();
  return std::any_of(vues.begin(), vues.end(), [&](const VueExport& v) { return nom == v.nom; });
}

}  // namespace

const std::vector<VueExport>& vues_export() {
  static const std::vector<VueExport> vues = {
      {"caractere", &caractere::exporter},
      {"plan", &plan::exporter},
      {"trace", &trace::exporter},
      {"annee", &annee::exporter},
  };
  return vues;
}

Analyse analyser_options(const std::vector<std::string>& args, const std::vector<std::string>& extra,
                         bool vues_multiples) {
  Analyse r;
  OptionsPersonne o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (opt == "--help" || opt == "-h") {
      r.aide = true;
      return r;
    }
    if (i + 1 >= args.size()) {
      r.erreur = "option sans valeur ou inconnue : " + opt;
      return r;
    }
    const std::string& val = args[++i];
    const zelto::Texte texte = ui::texte_saisi(QString::fromStdString(val));
    if (opt == "--first-name") {
      o.saisie.prenom = texte;
    } else if (opt == "--surname") {
      o.saisie.nom = texte;
    } else if (opt == "--day") {
      o.saisie.jour = texte;
    } else if (opt == "--month") {
      o.saisie.mois = texte;
    } else if (opt == "--year") {
      o.saisie.annee = texte;
    } else if (opt == "--today") {
      o.today = zelto::lire_date_iso(val);
      if (!o.today) {
        r.erreur = "--today attend une date AAAA-MM-JJ : " + val;
        return r;
      }
    } else if (opt == "--shown-year" || opt == "--first-year") {
      // The life plan's nine columns all stay within a 16-bit year.
      const int max = opt == "--first-year" ? 32767 - 8 : 32767;
      const auto n = lire_entier(val);
      if (!n || *n < 1 || *n > max) {
        r.erreur = opt + " attend une année de 1 à " + std::to_string(max) + " : " + val;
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
          r.erreur = "vue inconnue : " + n;
          return r;
        }
      }
      o.vues.clear();
      if (!(noms.size() == 1 && noms[0] == "all")) {
        for (const auto& v : vues_export())
          if (std::find(noms.begin(), noms.end(), v.nom) != noms.end()) o.vues.emplace_back(v.nom);
      }
    } else if (std::find(extra.begin(), extra.end(), opt) != extra.end()) {
      r.autres.emplace_back(opt, val);
    } else {
      r.erreur = "option inconnue : " + opt;
      return r;
    }
  }
  // A box that is not given is a blank box: the completeness check reports it.
  r.options = std::move(o);
  return r;
}

std::optional<zelto::CheckFailure> preparer(const OptionsPersonne& o, ExportContext& ctx) {
  if (auto echec = zelto::verifier_complet(o.saisie)) return echec;
  const zelto::CheckOutcome r = zelto::verifier_caractere(o.saisie, ctx.personne.record);
  if (!r.ok()) return r.echec;
  const auto& p = ctx.personne.record;
  const std::int32_t total_date = r.dates_verifiees ? p.jour + p.mois + p.annee : 0;
  ctx.personne.totals = zelto::totaux_personne(p, total_date);
  ctx.today = o.today ? *o.today : ui::aujourdhui();
  ctx.shown_year = o.shown_year;
  ctx.first_year = o.first_year;
  return std::nullopt;
}

int executer_export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Analyse a = analyser_options(args);
  if (a.aide) {
    out << kUsage;
    return kSortieOk;
  }
  if (!a.options) {
    err << "zelto export : " << a.erreur << "\nEssayez « zelto export --help ».\n";
    return kSortieUsage;
  }
  ExportContext ctx;
  if (auto echec = preparer(*a.options, ctx)) {
    err << echec->message << "\n";
    return kSortieControle;
  }
  const auto& p = ctx.personne.record;
  nlohmann::ordered_json doc;
  doc["person"] = {{"first_name", zelto::vers_utf8(p.prenom)},
                   {"surname", zelto::vers_utf8(p.nom)},
                   {"day", p.jour},
                   {"month", p.mois},
                   {"year", p.annee}};
  doc["today"] = zelto::texte_iso(ctx.today);
  for (const VueExport& v : vues_export()) {
    const auto& choisies = a.options->vues;
    if (!choisies.empty() && std::find(choisies.begin(), choisies.end(), v.nom) == choisies.end()) continue;
    doc[v.nom] = v.exporter(ctx);
  }
  out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  return kSortieOk;
}

}  // namespace shell
