/*
 * Turns a Captions table into a JSON object keyed by caption name, in entry order. An unwritten
 * cell gives only an empty "text"; "color", "back" and "width" appear only for a written cell that
 * sets them.
 */
#include "shell/export_command.h"

namespace shell {

nlohmann::ordered_json labels_json(const zelto::Captions& captions) {
  nlohmann::ordered_json labels = nlohmann::ordered_json::object();
  for (const auto& [nom, cell] : captions.entries()) {
    nlohmann::ordered_json c;
    c["text"] = cell.written ? cell.text : std::string();
    if (cell.written && cell.color) c["color"] = zelto::texte_couleur(*cell.color);
    if (cell.written && cell.back) c["back"] = zelto::texte_couleur(*cell.back);
    if (cell.written && cell.width_twips) c["width"] = *cell.width_twips;
    labels[nom] = std::move(c);
  }
  return labels;
}

}  // namespace shell
