#include "shell/ouvrir.h"

#include <QCollator>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>
#include <numeric>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/twips.h"

namespace shell {

namespace {

constexpr int kLargeur = 4875;  // client size, twips
constexpr int kHauteur = 3150;

constexpr ui::ControlSpec kBoutons[] = {
    {.sorte = ui::Sorte::Bouton, .nom = "Command2", .left = 3480, .top = 180, .width = 1215, .height = 375,
     .caption = "-> Ouvrir"},
    {.sorte = ui::Sorte::Bouton, .nom = "Command1", .left = 3540, .top = 2640, .width = 1215, .height = 375,
     .caption = "Abandonner"},
};

QString qt(const zelto::Texte& t) { return QString::fromStdU32String(t); }

}  // namespace

ElementsListe elements_liste(const std::vector<SavedPerson>& personnes) {
  ElementsListe e;
  e.textes.reserve(static_cast<qsizetype>(personnes.size()));
  for (const auto& p : personnes)
    e.textes.push_back(qt(p.nom) + ';' + qt(p.prenom) + ';' + qt(p.jour) + ';' + qt(p.mois) + ';' + qt(p.annee));

  // Alphabetical as a French reader expects it: case and accents do not put "élise" after
  // "Zoé". Equal keys fall back to the exact text so that the order never depends on the
  // file's.
  QCollator collation(QLocale(QLocale::French, QLocale::France));
  collation.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<QCollatorSortKey> cles;
  cles.reserve(personnes.size());
  for (const auto& t : e.textes) cles.push_back(collation.sortKey(t));

  std::vector<std::size_t> ordre(personnes.size());
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    if (const int c = cles[a].compare(cles[b]); c != 0) return c < 0;
    if (const int c = e.textes[qsizetype(a)].compare(e.textes[qsizetype(b)]); c != 0) return c < 0;
    return a < b;
  });

  QStringList tries;
  tries.reserve(e.textes.size());
  for (std::size_t i : ordre) tries.push_back(std::move(e.textes[qsizetype(i)]));
  e.textes = std::move(tries);
  e.ordre = std::move(ordre);
  return e;
}

Ouvrir::Ouvrir(PeopleHost& hote, std::filesystem::path dossier, QWidget* parent)
    : QWidget(parent), hote_(hote), dossier_(std::move(dossier)) {
  setObjectName("Ouvrir");
  setWindowTitle("Ouvrir");
  setFixedSize(ui::px_size(kLargeur, kHauteur));

  liste_ = new QListWidget(this);
  liste_->setObjectName("List1");
  liste_->setGeometry(ui::px_rect(120, 180, 3135, 2790));
  liste_->setFont(ui::police("MS Sans Serif", 8.25));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setUniformItemSizes(true);
  ui::construire(this, kBoutons);
  ouvrir_ = ui::controle<QPushButton>(this, "Command2");
  auto* abandon = ui::controle<QPushButton>(this, "Command1");

  setTabOrder(liste_, abandon);
  setTabOrder(abandon, ouvrir_);
  setFocusProxy(liste_);

  connect(ouvrir_, &QPushButton::clicked, this, [this] { choisir(false); });
  connect(abandon, &QPushButton::clicked, this, &Ouvrir::abandonner);
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { choisir(true); });
}

Ouvrir* Ouvrir::montrer(QMdiArea& espace, PeopleHost& hote, const std::filesystem::path& dossier) {
  for (QMdiSubWindow* sous : espace.subWindowList()) {
    if (auto* dialogue = qobject_cast<Ouvrir*>(sous->widget())) {
      sous->show();
      espace.setActiveSubWindow(sous);
      return dialogue;
    }
  }
  auto* dialogue = new Ouvrir(hote, dossier);
  QMdiSubWindow* sous = espace.addSubWindow(dialogue, Qt::SubWindow | Qt::WindowTitleHint |
                                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  sous->setAttribute(Qt::WA_DeleteOnClose);
  sous->show();
  dialogue->charger();
  return dialogue;
}

void Ouvrir::charger() {
  liste_->clear();
  personnes_.clear();
  ordre_.clear();
  LecturePersonnes lecture = lire_personnes(dossier_);
  if (lecture.etat != LecturePersonnes::Etat::Lu) {
    ui::messages().afficher(this, "Erreur",
                            lecture.etat == LecturePersonnes::Etat::Absent
                                ? QString("Pas de données enregistrées")
                                : QString::fromStdString(lecture.erreur.message),
                            ui::Icone::Exclamation);
    ouvrir_->setEnabled(false);
    return;
  }
  ouvrir_->setEnabled(true);
  personnes_ = std::move(lecture.fichier.personnes);
  ElementsListe elements = elements_liste(personnes_);
  ordre_ = std::move(elements.ordre);
  liste_->addItems(elements.textes);
}

void Ouvrir::choisir(bool double_clic) {
  const auto choix = liste_->selectedItems();
  if (choix.isEmpty()) {
    fermer();
    return;
  }
  // The person is taken from the file's fields rather than by splitting the item at ";",
  // so a hand-written field holding ";" cannot shift the boxes.
  const SavedPerson personne = personnes_.at(ordre_.at(static_cast<std::size_t>(liste_->row(choix.front()))));
  hote_.effacer();
  if (hote_.ouverte(Fenetre::Caractere)) hote_.decharger(Fenetre::Caractere);
  if (hote_.ouverte(Fenetre::Plan)) hote_.decharger(Fenetre::Plan);
  // Only the double-click closes the year view; the button leaves it showing.
  if (double_clic && hote_.ouverte(Fenetre::Annee)) hote_.decharger(Fenetre::Annee);
  hote_.remplir(vers_saisie(personne));
  fermer();
}

void Ouvrir::abandonner() { fermer(); }

void Ouvrir::fermer() {
  if (auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sous->close();
  else
    close();
}

}  // namespace shell
