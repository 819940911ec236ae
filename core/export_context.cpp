#include "core/export_context.h"

namespace zelto {

nlohmann::ordered_json labels_json(const Captions& captions) {
  nlohmann::ordered_json labels = nlohmann::ordered_json::object();
  for (const auto& [nom, cell] : captions.entries()) {
    nlohmann::ordered_json c;
    c["text"] = cell.written ? cell.text : std::string();
    if (cell.written && cell.color) c["color"] = color_text(*cell.color);
    if (cell.written && cell.back) c["back"] = color_text(*cell.back);
    if (cell.written && cell.width_twips) c["width"] = *cell.width_twips;
    labels[nom] = std::move(c);
  }
  return labels;
}

}  // namespace zelto
