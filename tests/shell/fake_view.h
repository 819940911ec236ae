// An analysis window that writes down what the main window asks of it, in one journal
// shared by the four windows, so that tests see the order of the calls across windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/view_windows.h"
#include "ui/analysis_window.h"

namespace shell {

struct Journal {
  std::vector<std::string> appels;
  void noter(const std::string& a) { appels.push_back(a); }
  std::vector<std::string> prendre() { return std::exchange(appels, {}); }
};

class FausseVue : public ui::AnalysisWindow {
 public:
  // `sur_calcul` does the window's own work (a check, reading the stored person).
  FausseVue(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, std::string nom, Journal& journal,
            std::function<void(FausseVue&)> sur_calcul = {})
      : ui::AnalysisWindow(personne, boxes),
        nom_(std::move(nom)),
        journal_(journal),
        sur_calcul_(std::move(sur_calcul)) {
    setObjectName(QString::fromStdString("f_" + nom_));
  }
  ~FausseVue() override { journal_.noter(nom_ + ".decharge"); }

  std::optional<zelto::CheckFailure> calcul() override {
    journal_.noter(nom_ + ".calcul");
    if (sur_calcul_) sur_calcul_(*this);
    return std::nullopt;
  }
  void effacer() override { journal_.noter(nom_ + ".effacer"); }
  void charger() override {
    journal_.noter(nom_ + ".charger");
    place(0, 0, 4500, 3000);
  }

 private:
  std::string nom_;
  Journal& journal_;
  std::function<void(FausseVue&)> sur_calcul_;
};

// What a fake window does in its `calcul`, given the person and the boxes it was made with.
using TravailVue = std::function<void(FausseVue&, zelto::StoredPerson&, ui::PersonBoxes&)>;

inline MakeWindow fausse_vue(const std::string& nom, Journal& journal, TravailVue travail = {}) {
  return [nom, &journal, travail](zelto::StoredPerson& p, ui::PersonBoxes& b) -> ui::AnalysisWindow* {
    if (!travail) return new FausseVue(p, b, nom, journal);
    return new FausseVue(p, b, nom, journal, [travail, &p, &b](FausseVue& w) { travail(w, p, b); });
  };
}

}  // namespace shell
