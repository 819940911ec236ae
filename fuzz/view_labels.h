// What every window's export must hold: each label of the window's list, with its text.
#pragma once

#include <cstddef>
#include <string>

#include "fuzz/fuzz_check.h"
#include "shell/view_table.h"
#include "views/annee/annee_labels.h"
#include "views/caractere/caractere_labels.h"
#include "views/plan/plan_labels.h"
#include "views/trace/trace_labels.h"

namespace fuzz {

inline const zelto::LabelList& label_list(shell::Vue v) {
  switch (v) {
    case shell::Vue::Caractere: return caractere::label_list();
    case shell::Vue::Plan: return plan::label_list();
    case shell::Vue::Trace: return trace::label_list();
    case shell::Vue::Annee: break;
  }
  return annee::label_list();
}

inline void check_labels(const nlohmann::ordered_json& vue, shell::Vue v) {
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

}  // namespace fuzz
