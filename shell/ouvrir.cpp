#include "shell/ouvrir.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

#include "shell/lock_wait_notice.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/twips.h"

namespace shell {

namespace {

// The designed dialog, 4875 x 3150 twips, sits below the search row, which adds its height
// to the client size; the designed controls keep their places relative to each other.
constexpr int kRangee = 480;  // the search row, twips
constexpr int kLargeur = 4875;
constexpr int kHauteur = 3150 + kRangee;

constexpr ui::ControlSpec kControles[] = {
    {.kind = ui::Kind::Label,
     .name = "Label1",
     .left = 120,
     .top = 165,
     .width = 960,
     .height = 255,
     .caption = "Rechercher :"},
    {.kind = ui::Kind::TextBox, .name = "Text1", .left = 1080, .top = 120, .width = 2175, .height = 315},
    {.kind = ui::Kind::Button,
     .name = "Command2",
     .left = 3480,
     .top = 180 + kRangee,
     .width = 1215,
     .height = 375,
     .caption = "-> Ouvrir"},
    {.kind = ui::Kind::Button,
     .name = "Command3",
     .left = 3480,
     .top = 675 + kRangee,
     .width = 1215,
     .height = 375,
     .caption = "Supprimer"},
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .left = 3540,
     .top = 2640 + kRangee,
     .width = 1215,
     .height = 375,
     .caption = "Abandonner"},
};
const QRect kListe = ui::px_rect(120, 180 + kRangee, 3135, 2790);

QRect geometrie(const char* nom) {
  for (const auto& c : kControles)
    if (std::string_view(c.name) == nom) return ui::px_rect(c.left, c.top, c.width, c.height);
  return {};
}

void ajouter_cle(std::string& cle, zelto::TextView texte) {
  for (char32_t c : texte) cle += people::alphabet_weights().de(c);
}

// The second level: which letters carry an accent, for texts alike on the first.
std::u32string accents(zelto::TextView texte) {
  std::u32string a;
  for (char32_t c : texte) {
    const char32_t m = zelto::to_lower(c);
    a.push_back(people::lettres(m).empty() ? 0 : m);
  }
  return a;
}

// The item of a record: its five fields joined by ";", straight from the file's bytes.
QString element(const people::PeopleFile& f, std::size_t i) {
  if (f.encoding == people::Encoding::Utf8) {
    QString s;
    for (std::size_t n = 0; n < 5; ++n) {
      if (n > 0) s += u';';
      s += QString::fromUtf8(f.champ(i, n));
    }
    return s;
  }
  qsizetype longueur = 4;
  for (std::size_t n = 0; n < 5; ++n) longueur += static_cast<qsizetype>(f.champ(i, n).size());
  QString s(longueur, Qt::Uninitialized);
  QChar* out = s.data();
  for (std::size_t n = 0; n < 5; ++n) {
    if (n > 0) *out++ = u';';
    // Every character of the code page lies in the Basic Multilingual Plane.
    for (char o : f.champ(i, n))
      *out++ = QChar(static_cast<char16_t>(zelto::from_cp1252(static_cast<unsigned char>(o))));
  }
  return s;
}

zelto::Text texte_element(const people::PeopleFile& f, std::size_t i) {
  zelto::Text t;
  for (std::size_t n = 0; n < 5; ++n) {
    if (n > 0) t += U';';
    t += f.texte(i, n);
  }
  return t;
}

}  // namespace

int compare_alphabetically(zelto::TextView a, zelto::TextView b) {
  std::string ca, cb;
  ajouter_cle(ca, a);
  ajouter_cle(cb, b);
  if (const int c = ca.compare(cb); c != 0) return c;
  return accents(a).compare(accents(b));
}

ListItems list_items(const people::PeopleFile& f) {
  // All first-level keys in one buffer: a hundred thousand small strings would cost more
  // in allocations than the sort itself.
  const people::AlphabetWeights& p = people::alphabet_weights();
  std::string cles;
  cles.reserve(f.octets.size());
  struct Rang {
    std::uint64_t tete;  // the key's first eight bytes, big-endian: most comparisons end here
    std::size_t debut;
    std::size_t longueur;
    std::size_t fiche;
  };
  std::vector<Rang> rangs;
  rangs.reserve(f.nombre());
  for (std::size_t i = 0; i < f.nombre(); ++i) {
    const std::size_t debut = cles.size();
    for (std::size_t n = 0; n < 5; ++n) {
      if (n > 0) cles += p.par_octet[';'];
      people::append_key(cles, f, i, n);
    }
    std::uint64_t tete = 0;
    for (std::size_t k = 0; k < 8; ++k)
      tete = (tete << 8) | (debut + k < cles.size() ? static_cast<unsigned char>(cles[debut + k]) : 0u);
    rangs.push_back({tete, debut, cles.size() - debut, i});
  }

  const std::string_view toutes(cles);
  std::sort(rangs.begin(), rangs.end(), [&](const Rang& a, const Rang& b) {
    if (a.tete != b.tete) return a.tete < b.tete;
    if (const int c = toutes.substr(a.debut, a.longueur).compare(toutes.substr(b.debut, b.longueur)); c != 0)
      return c < 0;
    // Alike but for accents or case: rare enough to work out here. Equal texts keep the
    // file's order.
    const zelto::Text ta = texte_element(f, a.fiche);
    const zelto::Text tb = texte_element(f, b.fiche);
    if (const int c = accents(ta).compare(accents(tb)); c != 0) return c < 0;
    if (const int c = ta.compare(tb); c != 0) return c < 0;
    return a.fiche < b.fiche;
  });

  ListItems e;
  e.textes.reserve(static_cast<qsizetype>(rangs.size()));
  e.ordre.reserve(rangs.size());
  for (const Rang& r : rangs) {
    e.textes.push_back(element(f, r.fiche));
    e.ordre.push_back(r.fiche);
  }
  return e;
}

// The list's current row is where the keyboard is, not a choice: it is drawn like the
// others until the user picks a person, so that no row looks chosen on its own.
class UnchosenRowsPlain final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
  }
};

// The rows of the list that the search lets through, over all the items of the file. A
// model of its own rather than a string list: a keystroke changes which rows show, never
// the hundred thousand texts.
class PeopleListModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(visibles_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::ToolTipRole:
        return textes_[static_cast<qsizetype>(visibles_[static_cast<std::size_t>(index.row())])];
      case Qt::SizeHintRole: return taille_.isValid() ? QVariant(taille_) : QVariant();
      default: return {};
    }
  }

  void charger(QStringList textes, std::vector<std::size_t> ordre) {
    beginResetModel();
    textes_ = std::move(textes);
    ordre_ = std::move(ordre);
    retirees_.assign(ordre_.size(), false);
    visibles_.resize(ordre_.size());
    std::iota(visibles_.begin(), visibles_.end(), std::size_t{0});
    taille_ = {};
    endResetModel();
  }
  // Every item has this size: the widest item's, so that the list scrolls far enough to
  // show it whole.
  void fixer_taille(QSize taille) {
    beginResetModel();
    taille_ = taille;
    endResetModel();
  }
  void filtrer(const std::vector<std::size_t>& lignes) {
    beginResetModel();
    visibles_.clear();
    for (std::size_t l : lignes)
      if (!retirees_[l]) visibles_.push_back(l);
    endResetModel();
  }
  void retirer(int rang) {
    beginRemoveRows({}, rang, rang);
    retirees_[ligne(rang)] = true;
    visibles_.erase(visibles_.begin() + rang);
    endRemoveRows();
  }

  const std::vector<std::size_t>& ordre() const { return ordre_; }
  // Row of the whole list, and record of the file, of a row shown.
  std::size_t ligne(int rang) const { return visibles_.at(static_cast<std::size_t>(rang)); }
  std::size_t fiche(int rang) const { return ordre_[ligne(rang)]; }
  // The row that shows row `ligne` of the whole list, or -1.
  int rang(std::size_t ligne) const {
    const auto it = std::lower_bound(visibles_.begin(), visibles_.end(), ligne);
    return it != visibles_.end() && *it == ligne ? static_cast<int>(it - visibles_.begin()) : -1;
  }

 private:
  QStringList textes_;
  std::vector<std::size_t> ordre_;
  std::vector<bool> retirees_;
  std::vector<std::size_t> visibles_;
  QSize taille_;
};

Ouvrir::Ouvrir(PeopleHost& hote, std::filesystem::path dossier, QWidget* parent)
    : QWidget(parent), hote_(hote), dossier_(std::move(dossier)) {
  setObjectName("Ouvrir");
  setWindowTitle("Ouvrir");
  setMinimumSize(ui::px_size(kLargeur, kHauteur));
  resize(minimumSize());

  ui::build_controls(this, kControles);
  liste_ = new QListView(this);
  elements_ = new PeopleListModel(liste_);
  liste_->setModel(elements_);
  liste_->setObjectName("List1");
  liste_->setGeometry(kListe);
  liste_->setFont(ui::make_font("MS Sans Serif", 8.25));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setItemDelegate(new UnchosenRowsPlain(liste_));
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setUniformItemSizes(true);
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  recherche_ = ui::control<QLineEdit>(this, "Text1");
  recherche_->setClearButtonEnabled(true);
  ui::label(this, "Label1")->setBuddy(recherche_);
  ouvrir_ = ui::control<QPushButton>(this, "Command2");
  supprimer_ = ui::control<QPushButton>(this, "Command3");
  abandon_ = ui::control<QPushButton>(this, "Command1");

  setTabOrder(recherche_, liste_);
  setTabOrder(liste_, abandon_);
  setTabOrder(abandon_, ouvrir_);
  setTabOrder(ouvrir_, supprimer_);
  setFocusProxy(recherche_);
  // Escape leaves the dialog from any of its controls.
  for (QWidget* w : std::initializer_list<QWidget*>{recherche_, liste_, abandon_, ouvrir_, supprimer_})
    w->installEventFilter(this);

  connect(ouvrir_, &QPushButton::clicked, this, [this] { choisir(false); });
  connect(abandon_, &QPushButton::clicked, this, &Ouvrir::abandonner);
  connect(supprimer_, &QPushButton::clicked, this, &Ouvrir::supprimer);
  connect(liste_, &QListView::doubleClicked, this, [this] { choisir(true); });
  connect(recherche_, &QLineEdit::textChanged, this, &Ouvrir::filtrer);
}

QSize Ouvrir::sizeHint() const { return minimumSize(); }

void Ouvrir::resizeEvent(QResizeEvent* evenement) {
  QWidget::resizeEvent(evenement);
  const int dx = std::max(0, width() - minimumWidth());
  const int dy = std::max(0, height() - minimumHeight());
  recherche_->setGeometry(geometrie("Text1").adjusted(0, 0, dx, 0));
  liste_->setGeometry(kListe.adjusted(0, 0, dx, dy));
  ouvrir_->move(geometrie("Command2").topLeft() + QPoint(dx, 0));
  supprimer_->move(geometrie("Command3").topLeft() + QPoint(dx, 0));
  abandon_->move(geometrie("Command1").topLeft() + QPoint(dx, dy));
}

bool Ouvrir::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() != QEvent::KeyPress) return QWidget::eventFilter(objet, evenement);
  auto* touche = static_cast<QKeyEvent*>(evenement);
  if (touche->modifiers() & ~Qt::KeypadModifier) return QWidget::eventFilter(objet, evenement);
  const int k = touche->key();
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && (objet == recherche_ || objet == liste_)) {
    ouvrir_avec_entree();
    return true;
  }
  if (objet == recherche_) {
    if (k == Qt::Key_Escape) {
      if (recherche_->text().isEmpty())
        abandonner();
      else
        recherche_->clear();
      return true;
    }
    // The arrows move in the list while the typing goes on in the box.
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
      QCoreApplication::sendEvent(liste_, evenement);
      return true;
    }
  } else if (objet == liste_ && k == Qt::Key_Delete) {
    supprimer();
    return true;
  } else if (k == Qt::Key_Escape) {
    abandonner();
    return true;
  }
  return QWidget::eventFilter(objet, evenement);
}

Ouvrir* Ouvrir::montrer(QMdiArea& espace, PeopleHost& hote, const std::filesystem::path& dossier) {
  for (QMdiSubWindow* sous : espace.subWindowList()) {
    // The comparison lists the saved people through a dialog of its own: each host has one.
    if (auto* dialogue = qobject_cast<Ouvrir*>(sous->widget()); dialogue && &dialogue->hote_ == &hote) {
      sous->show();
      espace.setActiveSubWindow(sous);
      return dialogue;
    }
  }
  auto* dialogue = new Ouvrir(hote, dossier);
  QMdiSubWindow* sous = espace.addSubWindow(
      dialogue, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  sous->setAttribute(Qt::WA_DeleteOnClose);
  sous->show();
  dialogue->charger();
  dialogue->recherche_->setFocus();
  return dialogue;
}

void Ouvrir::charger() {
  elements_->charger({}, {});
  fichier_ = {};
  search_.reset();
  people::PeopleRead lecture = people::read_people(dossier_);
  if (lecture.etat != people::PeopleRead::Etat::Lu) {
    ui::messages().show(this, "Erreur",
                        lecture.etat == people::PeopleRead::Etat::Absent
                            ? QString("Pas de données enregistrées")
                            : QString::fromStdString(lecture.erreur.message),
                        ui::Icon::Exclamation);
    ouvrir_->setEnabled(false);
    supprimer_->setEnabled(false);
    return;
  }
  ouvrir_->setEnabled(true);
  supprimer_->setEnabled(true);
  fichier_ = std::move(lecture.fichier);
  ListItems elements = list_items(fichier_);
  const QStringList textes = elements.textes;
  elements_->charger(std::move(elements.textes), std::move(elements.ordre));
  ajuster_largeur(textes);
  if (!recherche_->text().isEmpty()) filtrer();
}

void Ouvrir::ajuster_largeur(const QStringList& textes) {
  if (textes.isEmpty()) return;
  // The widest item is among the longest: measuring those few is enough, where measuring
  // them all would cost as much as loading the list.
  std::vector<qsizetype> longues(static_cast<std::size_t>(textes.size()));
  std::iota(longues.begin(), longues.end(), qsizetype{0});
  const std::size_t n = std::min<std::size_t>(64, longues.size());
  std::partial_sort(longues.begin(), longues.begin() + static_cast<std::ptrdiff_t>(n), longues.end(),
                    [&](qsizetype a, qsizetype b) { return textes[a].size() > textes[b].size(); });
  const QFontMetrics mesure(liste_->font());
  int large = 0;
  for (std::size_t i = 0; i < n; ++i) large = std::max(large, mesure.horizontalAdvance(textes[longues[i]]));
  const QSize naturelle = liste_->sizeHintForIndex(elements_->index(0));
  const int marges = naturelle.width() - mesure.horizontalAdvance(elements_->index(0).data().toString());
  elements_->fixer_taille(QSize(std::max(naturelle.width(), large + marges), naturelle.height()));
}

void Ouvrir::filtrer() {
  const auto choix = liste_->selectionModel()->selectedIndexes();
  const int avant = choix.isEmpty() ? -1 : choix.front().row();
  const std::size_t choisie = avant < 0 ? 0 : elements_->ligne(avant);
  // Built at the first keystroke rather than with the list, which opens that much sooner.
  if (!search_) search_.emplace(fichier_, elements_->ordre());
  elements_->filtrer(search_->rows_matching(recherche_->text().toStdU32String()));
  // The person chosen stays chosen while the search still shows them.
  if (avant >= 0) {
    if (const int rang = elements_->rang(choisie); rang >= 0) {
      const QModelIndex index = elements_->index(rang);
      liste_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      liste_->scrollTo(index);
    }
  }
}

void Ouvrir::ouvrir_avec_entree() {
  if (!ouvrir_->isEnabled()) return;
  if (liste_->selectionModel()->selectedIndexes().isEmpty()) {
    if (elements_->rowCount() != 1) return;
    liste_->selectionModel()->setCurrentIndex(elements_->index(0), QItemSelectionModel::ClearAndSelect);
  }
  choisir(false);
}

void Ouvrir::choisir(bool double_clic) {
  const auto choix = liste_->selectionModel()->selectedIndexes();
  if (choix.isEmpty()) {
    fermer();
    return;
  }
  // The person is taken from the file's fields rather than by splitting the item at ";",
  // so a hand-written field holding ";" cannot shift the boxes.
  const people::SavedPerson personne = fichier_.personne(elements_->fiche(choix.front().row()));
  hote_.effacer();
  // Only the double-click closes the year view; the button leaves it showing.
  for (const views::ViewRow& v : views::kViews) {
    const bool decharger = v.on_open == views::OnOpen::Unload ||
                           (v.on_open == views::OnOpen::UnloadOnDoubleClick && double_clic);
    if (decharger && hote_.is_open(v.vue)) hote_.unload(v.vue);
  }
  hote_.fill_boxes(people::to_input(personne));
  fermer();
}

void Ouvrir::abandonner() { fermer(); }

void Ouvrir::supprimer() {
  const auto choix = liste_->selectionModel()->selectedIndexes();
  if (choix.isEmpty() || !supprimer_->isEnabled()) return;
  const int rang = choix.front().row();
  const people::SavedPerson personne = fichier_.personne(elements_->fiche(rang));
  const QString qui =
      QString::fromStdU32String(personne.prenom) + " " + QString::fromStdU32String(personne.nom);
  if (!ui::messages().ask_yes_no(this, "Attention", "Supprimer " + qui + " ?")) return;

  // The file is taken as it stands now, under the lock, and the first record with all five
  // fields of that person removed: with identical lines, the others stay.
  LockWaitNotice attente(this);
  bool absente = false;
  const auto erreur = people::rewrite_people(
      dossier_,
      [&](const people::PeopleFile& fichier) -> std::optional<std::string> {
        const auto fiche = people::find_record(fichier, personne);
        if (!fiche) {
          absente = true;
          return std::nullopt;
        }
        return people::content_after_delete(fichier, *fiche);
      },
      attente.wait());
  if (erreur) {
    ui::messages().show(this, "Erreur", QString::fromStdString(erreur->message), ui::Icon::Exclamation);
    return;
  }
  if (absente)
    ui::messages().show(
        this, "Attention",
        qui +
            " n'est plus dans le fichier des personnes enregistrées : une autre copie de Zelto "
            "l'a modifié entre-temps. Rien n'a été supprimé.",
        ui::Icon::Exclamation);
  elements_->retirer(rang);
  // Nothing chosen after a delete, so that a second Delete key does not aim at the neighbour.
  liste_->selectionModel()->clearSelection();
  liste_->setFocus();
}

void Ouvrir::fermer() {
  if (auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sous->close();
  else
    close();
}

}  // namespace shell
