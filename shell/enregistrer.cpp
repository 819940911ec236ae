#include "shell/enregistrer.h"

#include <QString>

#include "shell/lock_wait_notice.h"
#include "shell/people_file.h"
#include "ui/messages.h"

namespace shell {

namespace {

QString qt(const zelto::Texte& t) { return QString::fromStdU32String(t); }

void afficher_erreur(QWidget* parent, const ErreurFichier& e) {
  ui::messages().afficher(parent, "Erreur", QString::fromStdString(e.message), ui::Icone::Exclamation);
}

}  // namespace

IssueEnregistrement enregistrer_personne(ui::PersonBoxes& boites, const std::filesystem::path& dossier,
                                         QWidget* parent) {
  const SavedPerson personne = depuis_saisie(boites.saisie());
  // Refused before anything is read or written: the format has no escaping.
  if (const auto refus = refus_enregistrement(personne)) {
    ui::messages().afficher(parent, "Attention", QString::fromStdString(refus->message),
                            ui::Icone::Exclamation);
    boites.donner_focus(refus->champ);
    return IssueEnregistrement::Refuse;
  }

  // The file is read and written under the lock, so another copy's save made meanwhile is
  // kept. When the person is already there, the lock is let go for the question, and the
  // file is taken again as it stands after the answer, as the backup will hold it.
  LockWaitNotice attente(parent);
  bool accord = false;
  for (;;) {
    bool question = false;
    const auto erreur = rewrite_people(
        dossier,
        [&](const PeopleFile& fichier) -> std::optional<std::string> {
          if (!accord && trouver_personne(fichier, personne.prenom, personne.nom)) {
            question = true;
            return std::nullopt;
          }
          return contenu_apres_enregistrement(fichier, personne);
        },
        attente.wait());
    if (erreur) {
      afficher_erreur(parent, *erreur);
      return IssueEnregistrement::Echec;
    }
    if (!question) return IssueEnregistrement::Ecrit;
    const QString texte = qt(personne.prenom) + " " + qt(personne.nom) + " a déjà été enregistré, modifier ?";
    if (!ui::messages().demander_oui_non(parent, "Attention", texte)) return IssueEnregistrement::Abandonne;
    accord = true;
  }
}

}  // namespace shell
