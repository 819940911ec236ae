/*
 * Writes the character chart of the export context's person as one JSON object whose only key,
 * "labels", holds the chart's captions.
 */
#include "views/caractere/caractere_export.h"

#include "views/caractere/character_chart.h"
#include "views/caractere/chart_captions.h"

namespace caractere {

void write(const zelto::ExportContext& contexte, zelto::JsonOut& out) {
  const auto& p = contexte.personne;
  out.begin_object();
  zelto::write_labels(captions(compute(p.record, p.totals)), out.key("labels"));
  out.end_object();
}

}  // namespace caractere
