// An analysis window that writes down what the main window asks of it, in one journal
// shared by the four windows, so that tests see the order of the calls across windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/view_factory.h"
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
  FausseVue(std::string nom, Journal& journal, std::function<void(FausseVue&)> sur_calcul = {})
      : nom_(std::move(nom)), journal_(journal), sur_calcul_(std::move(sur_calcul)) {
    setObjectName(QString::fromStdString("f_" + nom_));
  }
  ~FausseVue() override { journal_.noter(nom_ + ".decharge"); }

  void calcul() override {
    journal_.noter(nom_ + ".calcul");
    if (sur_calcul_) sur_calcul_(*this);
  }
  void effacer() override { journal_.noter(nom_ + ".effacer"); }
  void charger() override {
    journal_.noter(nom_ + ".charger");
    placer(0, 0, 4500, 3000);
  }

 private:
  std::string nom_;
  Journal& journal_;
  std::function<void(FausseVue&)> sur_calcul_;
};

// What a fake window does in its `calcul`, given the person and the boxes it was made with.
using TravailVue = std::function<void(FausseVue&, zelto::StoredPerson&, ui::PersonBoxes&)>;

inline CreerVue fausse_vue(const std::string& nom, Journal& journal, TravailVue travail = {}) {
  return [nom, &journal, travail](zelto::StoredPerson& p, ui::PersonBoxes& b) -> ui::AnalysisWindow* {
    if (!travail) return new FausseVue(nom, journal);
    return new FausseVue(nom, journal, [travail, &p, &b](FausseVue& w) { travail(w, p, b); });
  };
}

}  // namespace shell
