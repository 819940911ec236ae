#include "views/caractere/caractere_export.h"

#include "views/caractere/chart_captions.h"
#include "views/caractere/character_chart.h"

namespace caractere {

nlohmann::ordered_json exporter(const zelto::ExportContext& contexte) {
  const auto& p = contexte.personne;
  nlohmann::ordered_json vue;
  vue["labels"] = zelto::labels_json(captions(compute(p.record, p.totals)));
  return vue;
}

}  // namespace caractere
