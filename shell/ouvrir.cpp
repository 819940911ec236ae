#include "shell/ouvrir.h"

#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
    {.kind = ui::Kind::Button, .name = "Command2", .left = 3480, .top = 180, .width = 1215, .height = 375,
     .caption = "-> Ouvrir"},
    {.kind = ui::Kind::Button, .name = "Command1", .left = 3540, .top = 2640, .width = 1215, .height = 375,
     .caption = "Abandonner"},
};

// The letters of a folded character, or nothing when it is not a letter of the Latin
// alphabet.
std::u32string_view lettres(char32_t minuscule) {
  switch (minuscule) {
    case U'à': case U'á': case U'â': case U'ã': case U'ä': case U'å': return U"a";
    case U'æ': return U"ae";
    case U'ç': return U"c";
    case U'è': case U'é': case U'ê': case U'ë': return U"e";
    case U'ì': case U'í': case U'î': case U'ï': return U"i";
    case U'ð': return U"d";
    case U'ñ': return U"n";
    case U'ò': case U'ó': case U'ô': case U'õ': case U'ö': case U'ø': return U"o";
    case U'œ': return U"oe";
    case U'š': return U"s";
    case U'ß': return U"ss";
    case U'þ': return U"th";
    case U'ù': case U'ú': case U'û': case U'ü': return U"u";
    case U'ý': case U'ÿ': return U"y";
    case U'ž': return U"z";
    default: return {};
  }
}

// Weights of the first level, one byte a letter so that keys compare with memcmp: every
// character of the list comes from a Windows-1252 file, so the 256 characters of the code
// page are all there is to order. Blanks and punctuation by code, then digits, then letters.
struct Poids {
  std::array<std::string, 256> par_octet;
  std::string hors_code_page = "\xFF";

  Poids() {
    std::vector<char32_t> symboles;
    for (int b = 0; b < 256; ++b) {
      const char32_t m = zelto::minuscule(zelto::depuis_cp1252(static_cast<unsigned char>(b)));
      if (!est_alphanumerique(m)) symboles.push_back(m);
    }
    std::sort(symboles.begin(), symboles.end());
    symboles.erase(std::unique(symboles.begin(), symboles.end()), symboles.end());
    const auto poids_symbole = [&](char32_t m) {
      return static_cast<char>(1 + (std::lower_bound(symboles.begin(), symboles.end(), m) - symboles.begin()));
    };
    const int chiffres = 1 + static_cast<int>(symboles.size());
    const int alphabet = chiffres + 10;
    for (int b = 0; b < 256; ++b) {
      const char32_t m = zelto::minuscule(zelto::depuis_cp1252(static_cast<unsigned char>(b)));
      std::string& p = par_octet[static_cast<std::size_t>(b)];
      if (m >= U'0' && m <= U'9')
        p = static_cast<char>(chiffres + static_cast<int>(m - U'0'));
      else if (m >= U'a' && m <= U'z')
        p = static_cast<char>(alphabet + static_cast<int>(m - U'a'));
      else if (const auto l = lettres(m); !l.empty())
        for (char32_t c : l) p += static_cast<char>(alphabet + static_cast<int>(c - U'a'));
      else
        p = poids_symbole(m);
    }
  }

  static bool est_alphanumerique(char32_t m) {
    return (m >= U'0' && m <= U'9') || (m >= U'a' && m <= U'z') || !lettres(m).empty();
  }

  const std::string& de(char32_t c) const {
    const auto octet = zelto::code_cp1252(c);
    return octet ? par_octet[*octet] : hors_code_page;
  }
};

const Poids& poids() {
  static const Poids p;
  return p;
}

void ajouter_cle(std::string& cle, zelto::TexteVue texte) {
  for (char32_t c : texte) cle += poids().de(c);
}

// The second level: which letters carry an accent, for texts alike on the first.
std::u32string accents(zelto::TexteVue texte) {
  std::u32string a;
  for (char32_t c : texte) {
    const char32_t m = zelto::minuscule(c);
    a.push_back(lettres(m).empty() ? 0 : m);
  }
  return a;
}

// The item of a record: its five fields joined by ";", straight from the file's bytes.
QString element(const PeopleFile& f, std::size_t i) {
  qsizetype longueur = 4;
  for (std::size_t n = 0; n < 5; ++n) longueur += static_cast<qsizetype>(f.champ(i, n).size());
  QString s(longueur, Qt::Uninitialized);
  QChar* out = s.data();
  for (std::size_t n = 0; n < 5; ++n) {
    if (n > 0) *out++ = u';';
    // Every character of the code page lies in the Basic Multilingual Plane.
    for (char o : f.champ(i, n)) *out++ = QChar(static_cast<char16_t>(zelto::depuis_cp1252(static_cast<unsigned char>(o))));
  }
  return s;
}

zelto::Texte texte_element(const PeopleFile& f, std::size_t i) {
  zelto::Texte t;
  for (std::size_t n = 0; n < 5; ++n) {
    if (n > 0) t += U';';
    t += zelto::decoder_cp1252(f.champ(i, n));
  }
  return t;
}

}  // namespace

int comparer_alphabetique(zelto::TexteVue a, zelto::TexteVue b) {
  std::string ca, cb;
  ajouter_cle(ca, a);
  ajouter_cle(cb, b);
  if (const int c = ca.compare(cb); c != 0) return c;
  return accents(a).compare(accents(b));
}

ElementsListe elements_liste(const PeopleFile& f) {
  // All first-level keys in one buffer: a hundred thousand small strings would cost more
  // in allocations than the sort itself.
  const Poids& p = poids();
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
      for (char o : f.champ(i, n)) cles += p.par_octet[static_cast<unsigned char>(o)];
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
    const zelto::Texte ta = texte_element(f, a.fiche);
    const zelto::Texte tb = texte_element(f, b.fiche);
    if (const int c = accents(ta).compare(accents(tb)); c != 0) return c < 0;
    if (const int c = ta.compare(tb); c != 0) return c < 0;
    return a.fiche < b.fiche;
  });

  ElementsListe e;
  e.textes.reserve(static_cast<qsizetype>(rangs.size()));
  e.ordre.reserve(rangs.size());
  for (const Rang& r : rangs) {
    e.textes.push_back(element(f, r.fiche));
    e.ordre.push_back(r.fiche);
  }
  return e;
}

Ouvrir::Ouvrir(PeopleHost& hote, std::filesystem::path dossier, QWidget* parent)
    : QWidget(parent), hote_(hote), dossier_(std::move(dossier)) {
  setObjectName("Ouvrir");
  setWindowTitle("Ouvrir");
  setFixedSize(ui::px_size(kLargeur, kHauteur));

  liste_ = new QListView(this);
  elements_ = new QStringListModel(liste_);
  liste_->setModel(elements_);
  liste_->setObjectName("List1");
  liste_->setGeometry(ui::px_rect(120, 180, 3135, 2790));
  liste_->setFont(ui::make_font("MS Sans Serif", 8.25));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setUniformItemSizes(true);
  ui::build_controls(this, kBoutons);
  ouvrir_ = ui::control<QPushButton>(this, "Command2");
  auto* abandon = ui::control<QPushButton>(this, "Command1");

  setTabOrder(liste_, abandon);
  setTabOrder(abandon, ouvrir_);
  setFocusProxy(liste_);

  connect(ouvrir_, &QPushButton::clicked, this, [this] { choisir(false); });
  connect(abandon, &QPushButton::clicked, this, &Ouvrir::abandonner);
  connect(liste_, &QListView::doubleClicked, this, [this] { choisir(true); });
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
  elements_->setStringList({});
  fichier_ = {};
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
  fichier_ = std::move(lecture.fichier);
  ElementsListe elements = elements_liste(fichier_);
  ordre_ = std::move(elements.ordre);
  elements_->setStringList(elements.textes);
}

void Ouvrir::choisir(bool double_clic) {
  const auto choix = liste_->selectionModel()->selectedIndexes();
  if (choix.isEmpty()) {
    fermer();
    return;
  }
  // The person is taken from the file's fields rather than by splitting the item at ";",
  // so a hand-written field holding ";" cannot shift the boxes.
  const SavedPerson personne = fichier_.personne(ordre_.at(static_cast<std::size_t>(choix.front().row())));
  hote_.effacer();
  // Only the double-click closes the year view; the button leaves it showing.
  for (const ViewRow& v : kViews) {
    const bool decharger = v.on_open == OnOpen::Unload || (v.on_open == OnOpen::UnloadOnDoubleClick && double_clic);
    if (decharger && hote_.ouvert(v.vue)) hote_.decharger(v.vue);
  }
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
