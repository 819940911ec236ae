// The five typed texts through the checks and, when they pass, the four windows'
// computations and captions, as `zelto export` runs them.
//
// Input: 8 bytes choosing the dates, then the five texts (first name, surname, day, month,
// year) separated by LF.
//   bytes 0-1  today's year (little-endian, 1 to 32767; 0: 13 December 2026)
//   byte  2-3  today's month and day (always a real date of that year)
//   bytes 4-5  the shown year (1 to 32767; 0: none)
//   bytes 6-7  the first plan year (1 to 32759; 0 or beyond: none)
// Asserted: a failed check has a message; a passed one gives every window every label of
// its list, each with a text, and a JSON document that can be written.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/person_options.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/view_labels.h"
#include "ui/person_boxes.h"
#include "views/view_table.h"

namespace {

int year_at(const std::uint8_t* p) { return (p[0] | (p[1] << 8)) & 0x7FFF; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8 || size > 1024) return 0;
  cli::PersonOptions o;
  if (const int y = year_at(data); y > 0) {
    const int mois = 1 + data[2] % 12;
    o.today = zelto::Date{y, mois, 1 + data[3] % zelto::jours_du_mois(y, mois)};
  } else {
    o.today = zelto::Date{2026, 12, 13};
  }
  if (const int y = year_at(data + 4); y > 0) o.shown_year = y;
  if (const int y = year_at(data + 6); y > 0 && y <= 32767 - 8) o.first_year = y;

  std::string_view reste(reinterpret_cast<const char*>(data + 8), size - 8);
  zelto::Text* textes[] = {&o.input.prenom, &o.input.nom, &o.input.jour, &o.input.mois, &o.input.annee};
  for (zelto::Text* t : textes) {
    const std::size_t fin = reste.find('\n');
    const std::string_view morceau = reste.substr(0, fin);
    *t = ui::typed_text(QString::fromUtf8(morceau.data(), static_cast<qsizetype>(morceau.size())));
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
  }

  zelto::ExportContext ctx;
  if (const auto echec = cli::prepare(o, ctx)) {
    FUZZ_CHECK(!echec->message.empty());
    return 0;
  }
  FUZZ_CHECK(ctx.today == *o.today);
  for (const views::ViewRow& v : views::kViews) {
    const nlohmann::ordered_json vue = zelto::written_json(v.writer, ctx);
    fuzz::check_labels(vue, v.vue);
    const std::string texte = vue.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    FUZZ_CHECK(!texte.empty());
  }
  return 0;
}
