#include "shell/enregistrer.h"

#include <QString>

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
    ui::messages().afficher(parent, "Attention", QString::fromStdString(refus->message), ui::Icone::Exclamation);
    boites.donner_focus(refus->champ);
    return IssueEnregistrement::Refuse;
  }

  LecturePersonnes lecture = lire_personnes(dossier);
  if (lecture.etat == LecturePersonnes::Etat::Erreur) {
    afficher_erreur(parent, lecture.erreur);
    return IssueEnregistrement::Echec;
  }

  if (trouver_personne(lecture.fichier, personne.prenom, personne.nom)) {
    const QString question = qt(personne.prenom) + " " + qt(personne.nom) + " a déjà été enregistré, modifier ?";
    if (!ui::messages().demander_oui_non(parent, "Attention", question)) return IssueEnregistrement::Abandonne;
    // The file is taken as it stands after the answer, as the backup will hold it.
    lecture = lire_personnes(dossier);
    if (lecture.etat == LecturePersonnes::Etat::Erreur) {
      afficher_erreur(parent, lecture.erreur);
      return IssueEnregistrement::Echec;
    }
  }

  const std::string nouveau = contenu_apres_enregistrement(lecture.fichier, personne);
  if (const auto erreur = ecrire_personnes(dossier, lecture.fichier.octets, nouveau)) {
    afficher_erreur(parent, *erreur);
    return IssueEnregistrement::Echec;
  }
  return IssueEnregistrement::Ecrit;
}

}  // namespace shell
