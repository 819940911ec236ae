// The real analysis windows of this build.
#include "shell/pending_window.h"
#include "shell/view_factory.h"

#ifdef ZELTO_VUE_CARACTERE
#include "views/caractere/f_caractere.h"
#endif
#ifdef ZELTO_VUE_PLAN
#include "views/plan/f_plan.h"
#endif
#ifdef ZELTO_VUE_TRACE
#include "views/trace/f_trace.h"
#endif
#ifdef ZELTO_VUE_ANNEE
#include "views/annee/f_annee.h"
#endif

namespace shell {

namespace {

[[maybe_unused]] CreerVue en_attente(const char* nom, const char* titre) {
  return [nom, titre](zelto::StoredPerson&, ui::PersonBoxes&) -> ui::AnalysisWindow* {
    return new FenetreEnAttente(nom, QString::fromUtf8(titre));
  };
}

}  // namespace

FabriqueVues fabrique_du_programme() {
  FabriqueVues f;
#ifdef ZELTO_VUE_CARACTERE
  f.caractere = [](zelto::StoredPerson& p, ui::PersonBoxes& b) { return new caractere::FCaractere(p, b); };
#else
  f.caractere = en_attente("f_caractere", "Caractère");
#endif
#ifdef ZELTO_VUE_PLAN
  f.plan = [](zelto::StoredPerson& p, ui::PersonBoxes& b) { return new plan::FPlan(p, b); };
#else
  f.plan = en_attente("f_plan", "Plan de vie");
#endif
#ifdef ZELTO_VUE_TRACE
  f.trace = [](zelto::StoredPerson& p, ui::PersonBoxes&) { return new trace::FTrace(p); };
#else
  f.trace = en_attente("f_trace", "Tracé de vie");
#endif
#ifdef ZELTO_VUE_ANNEE
  f.annee = [](zelto::StoredPerson& p, ui::PersonBoxes&) { return new annee::FAnnee(p); };
#else
  f.annee = en_attente("f_annee", "Année");
#endif
  return f;
}

}  // namespace shell
