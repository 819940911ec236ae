// Types a person into the five boxes of the main window, as a user would.
#pragma once

#include <QLineEdit>
#include <QString>

#include "shell/f_mdi.h"

namespace test_support {

inline void saisir(shell::FMdi& f, const char* prenom, const char* nom, const char* jour, const char* mois,
                   const char* annee) {
  const char* textes[] = {prenom, nom, jour, mois, annee};
  for (int i = 0; i < 5; ++i) f.boite(static_cast<zelto::Champ>(i))->setText(QString::fromUtf8(textes[i]));
}

}  // namespace test_support
