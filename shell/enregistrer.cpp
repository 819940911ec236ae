#include "shell/enregistrer.h"

#include <QString>

#include "people/people_file.h"
#include "shell/lock_wait_notice.h"
#include "ui/messages.h"

namespace shell {

namespace {

QString qt(const zelto::Text& t) { return QString::fromStdU32String(t); }

void afficher_erreur(QWidget* parent, const people::FileError& e) {
  ui::messages().show(parent, "Erreur", QString::fromStdString(e.message), ui::Icon::Exclamation);
}

}  // namespace

SaveOutcome enregistrer_personne(ui::PersonBoxes& boites, const std::filesystem::path& dossier,
                                 QWidget* parent) {
  const people::SavedPerson personne = people::from_input(boites.input());
  // Refused before anything is read or written: the format has no escaping.
  if (const auto refus = people::save_refusal(personne)) {
    ui::messages().show(parent, "Attention", QString::fromStdString(refus->message), ui::Icon::Exclamation);
    boites.focus_box(refus->champ);
    return SaveOutcome::Refuse;
  }

  // The file is read and written under the lock, so another copy's save made meanwhile is
  // kept. When the person is already there, the lock is let go for the question, and the
  // file is taken again as it stands after the answer, as the backup will hold it.
  LockWaitNotice attente(parent);
  bool accord = false;
  for (;;) {
    bool question = false;
    const auto erreur = people::rewrite_people(
        dossier,
        [&](const people::PeopleFile& fichier) -> std::optional<std::string> {
          if (!accord && people::find_person(fichier, personne.prenom, personne.nom)) {
            question = true;
            return std::nullopt;
          }
          return people::content_after_save(fichier, personne);
        },
        attente.wait());
    if (erreur) {
      afficher_erreur(parent, *erreur);
      return SaveOutcome::Echec;
    }
    if (!question) return SaveOutcome::Ecrit;
    const QString texte = qt(personne.prenom) + " " + qt(personne.nom) + " a déjà été enregistré, modifier ?";
    if (!ui::messages().ask_yes_no(parent, "Attention", texte)) return SaveOutcome::Abandonne;
    accord = true;
  }
}

}  // namespace shell
