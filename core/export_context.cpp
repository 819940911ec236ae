/*
 * Writes a person and a window's captions as compact JSON through JsonOut, and turns a view's
 * writer back into a parsed document.
 */
#include "core/export_context.h"

#include "core/text.h"

namespace zelto {

void write_person(const PersonRecord& p, JsonOut& out) {
  out.begin_object();
  out.member("first_name", to_utf8(p.prenom));
  out.member("surname", to_utf8(p.nom));
  out.member("day", p.jour).member("month", p.mois).member("year", p.annee);
  out.end_object();
}

void write_labels(const Captions& captions, JsonOut& out) {
  // Thousands of people repeat the same keys: each label's opening is written once, in
  // the list, and copied.
  std::string& o = out.raw_value();
  const LabelList& liste = captions.labels();
  o += '{';
  for (int slot = 0; slot < captions.size(); ++slot) {
    const Label l{slot};
    const Cell& cell = captions[l];
    if (slot > 0) o += ',';
    o += liste.json_opening(l);
    // An unwritten cell is written as an empty text, and its colour, background and width are left
    // out even when set; for np(12) holding 7 in red: "np(12)":{"text":"7","color":"#C00000"}.
    JsonOut::append_string(o, cell.written ? std::string_view(cell.text) : std::string_view());
    if (cell.written && cell.color) (o += ",\"color\":\"") += color_text(*cell.color) += '"';
    if (cell.written && cell.back) (o += ",\"back\":\"") += color_text(*cell.back) += '"';
    if (cell.written && cell.width_twips) (o += ",\"width\":") += std::to_string(*cell.width_twips);
    o += '}';
  }
  o += '}';
}

nlohmann::ordered_json written_json(ExportWriter writer, const ExportContext& ctx) {
  std::string texte;
  JsonOut out(texte);
  writer(ctx, out);
  return nlohmann::ordered_json::parse(texte);
}

}  // namespace zelto
