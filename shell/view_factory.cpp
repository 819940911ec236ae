/*
 * Returns the maker in FabriqueVues that matches a Vue; a value outside the enum falls back to the
 * character chart's.
 */
#include "shell/view_factory.h"

namespace shell {

const CreerVue& FabriqueVues::pour(Vue v) const {
  switch (v) {
    case Vue::Caractere: return caractere;
    case Vue::Plan: return plan;
    case Vue::Trace: return trace;
    case Vue::Annee: return annee;
  }
  return caractere;
}

}  // namespace shell
