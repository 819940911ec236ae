#include "core/export_context.h"

namespace zelto {

nlohmann::ordered_json labels_json(const Captions& captions) {
  std::string texte;
  JsonOut out(texte);
  write_labels(captions, out);
  return nlohmann::ordered_json::parse(texte);
}

void write_labels(const Captions& captions, JsonOut& out) {
  out.begin_object();
  for (const auto& [nom, cell] : captions.entries()) {
    out.key(nom).begin_object();
    out.member("text", cell.written ? std::string_view(cell.text) : std::string_view());
    if (cell.written && cell.color) out.member("color", color_text(*cell.color));
    if (cell.written && cell.back) out.member("back", color_text(*cell.back));
    if (cell.written && cell.width_twips) out.member("width", *cell.width_twips);
    out.end_object();
  }
  out.end_object();
}

nlohmann::ordered_json written_json(ExportWriter writer, const ExportContext& ctx) {
  std::string texte;
  JsonOut out(texte);
  writer(ctx, out);
  return nlohmann::ordered_json::parse(texte);
}

}  // namespace zelto
