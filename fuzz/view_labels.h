// What every window's export must hold: each label of the window's list, with its text.
#pragma once

#include <cstddef>
#include <string>

#include "fuzz/fuzz_check.h"
#include "views/annee/annee_labels.h"
#include "views/caractere/caractere_labels.h"
#include "views/plan/plan_labels.h"
#include "views/trace/trace_labels.h"
#include "views/view_table.h"

namespace fuzz {

inline const zelto::LabelList& label_list(views::Vue v) {
  switch (v) {
    case views::Vue::Caractere: return caractere::label_list();
    case views::Vue::Plan: return plan::label_list();
    case views::Vue::Trace: return trace::label_list();
    case views::Vue::Annee: break;
  }
  return annee::label_list();
}

inline void check_labels(const nlohmann::ordered_json& vue, views::Vue v) {
  FUZZ_CHECK(vue.is_object() && vue.contains("labels"));
  const auto& labels = vue.at("labels");
  const zelto::LabelList& liste = label_list(v);
  FUZZ_CHECK(labels.size() == static_cast<std::size_t>(liste.size()));
  for (int slot = 0; slot < liste.size(); ++slot) {
    const auto it = labels.find(liste.name({slot}));
    FUZZ_CHECK(it != labels.end());
    FUZZ_CHECK(it->contains("text") && it->at("text").is_string());
  }
}

// One person's export: person, today and the labels of its views; every view of the table
// when `every_view`, at least one otherwise.
inline void check_person_export(const nlohmann::ordered_json& doc, bool every_view) {
  FUZZ_CHECK(doc.contains("person") && doc.contains("today"));
  bool une = false;
  for (const views::ViewRow& v : views::kViews) {
    if (!doc.contains(v.key)) {
      FUZZ_CHECK(!every_view);
      continue;
    }
    check_labels(doc.at(v.key), v.vue);
    une = true;
  }
  FUZZ_CHECK(une);
}

}  // namespace fuzz
