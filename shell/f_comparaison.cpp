/*
 * Compares people side by side. The window holds a comparaison::Comparison whose column 0 is the
 * person of the main window's boxes; the other columns come from the FAjout form or from the
 * saved-people list through HoteEnregistres. Every person passes the export's own checks in
 * preparer_personne before becoming a column. ModeleComparaison only reads the Comparison and is
 * reset by actualiser after each change. The table and the printed page both take their rows from
 * Comparison::shown, so they show the same rows under "Différences seulement".
 */
#include "shell/f_comparaison.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "cli/person_options.h"
#include "shell/ouvrir.h"
#include "shell/people_host.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "views/view_table.h"

namespace shell {

namespace {

constexpr const char* kTitre = "Comparaison";
constexpr const char* kTitrePapier = "Zelto Pro - Comparaison";
// Marks a row whose values differ. It heads the first column on screen and on paper.
constexpr const char* kDifferent = "≠";
constexpr const char* kMessagePlein = "Six personnes au plus peuvent être comparées.";

// The length is passed, so a view that is not NUL-terminated converts correctly.
QString texte(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QColor couleur(const zelto::Rgb& c) { return ui::color(c); }

}  // namespace

// Runs prepare as `zelto export` does, with today taken from ui::today(). On success ctx holds the
// checked person; otherwise the failure is returned and ctx must not be used.
std::optional<zelto::CheckFailure> preparer_personne(const zelto::PersonInput& saisie,
                                                     zelto::ExportContext& ctx) {
  cli::PersonOptions o;
  o.input = saisie;
  o.today = ui::today();
  return cli::prepare(o, ctx);
}

// The comparison as a table: a narrow first column for "≠", then one column per person; the
// row headers are the rows' names, the column headers the people's.
class ModeleComparaison final : public QAbstractTableModel {
 public:
  // Keeps only a reference, so the Comparison must outlive the model. The window's destructor
  // deletes the model first for this reason.
  ModeleComparaison(const comparaison::Comparison& c, QObject* parent) : QAbstractTableModel(parent), c_(c) {}

  // A full reset, because the number of rows shown changes with the filter.
  void montrer(bool differences_seulement) {
    beginResetModel();
    differences_seulement_ = differences_seulement;
    endResetModel();
  }
  void recommencer() { montrer(differences_seulement_); }

  // Maps a displayed row to its index in comparaison::rows() through the shown list. Example: if
  // only rows 2 and 5 differ, displayed row 1 is row 5.
  int rangee(int ligne) const { return c_.shown(differences_seulement_)[static_cast<std::size_t>(ligne)]; }

  int rowCount(const QModelIndex& parent) const override {
    // With nobody to compare, no rows are shown at all.
    if (parent.isValid() || c_.size() == 0) return 0;
    return static_cast<int>(c_.shown(differences_seulement_).size());
  }
  // One column per person plus the "≠" column, which is still there when nobody is compared.
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : c_.size() + 1; }

  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    const int r = rangee(i.row());
    const bool differe = c_.differ(r);
    // Every cell of a differing row is bold, the "≠" cell included.
    if (role == Qt::FontRole && differe) {
      QFont f;
      f.setBold(true);
      return f;
    }
    if (i.column() == 0) {
      if (role == Qt::DisplayRole) return differe ? QString::fromUtf8(kDifferent) : QString();
      if (role == Qt::AccessibleTextRole)
        return nom(r) + (differe ? QStringLiteral(" : différent") : QStringLiteral(" : identique"));
      if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
      return {};
    }
    // Model column 1 is person 0.
    const comparaison::Value& v = c_.value(r, i.column() - 1);
    switch (role) {
      case Qt::DisplayRole: return texte(v.text);
      // An empty QVariant leaves the view's default text colour.
      case Qt::ForegroundRole: return v.color ? QVariant(couleur(*v.color)) : QVariant();
      case Qt::AccessibleTextRole:
        // "row name, person: value", as a screen reader says the cell.
        return QStringLiteral("%1, %2 : %3").arg(nom(r), personne(i.column() - 1), texte(v.text));
      case Qt::ToolTipRole: return texte(comparaison::rows()[static_cast<std::size_t>(r)].frame);
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal) {
      if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
      if (section == 0)
        return role == Qt::DisplayRole ? QString::fromUtf8(kDifferent) : QStringLiteral("Différence");
      return personne(section - 1);
    }
    // A vertical header outside the displayed rows gets nothing.
    if (section < 0 || section >= rowCount({})) return {};
    const int r = rangee(section);
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole: return nom(r);
      case Qt::ToolTipRole: return texte(comparaison::rows()[static_cast<std::size_t>(r)].frame);
      case Qt::FontRole:
        if (c_.differ(r)) {
          QFont f;
          f.setBold(true);
          return f;
        }
        return {};
      default: return {};
    }
  }

  QString nom(int r) const { return texte(comparaison::rows()[static_cast<std::size_t>(r)].name); }
  // The heading "Prénom Nom jj/mm/aaaa" built from the person's stored record.
  QString personne(int k) const {
    return QString::fromStdString(comparaison::column_heading(c_.person(k).personne.record));
  }

 private:
  const comparaison::Comparison& c_;
  bool differences_seulement_ = false;
};

// What the open dialog does with the person chosen: here, a column more; nothing of the
// main window is touched.
class FComparaison::HoteEnregistres final : public PeopleHost {
 public:
  explicit HoteEnregistres(FComparaison& f) : f_(f) {}
  void effacer() override {}
  // The chosen person becomes a new column, and any message about it is shown over the comparison
  // window. The other hooks do nothing, because the main window's boxes and views are not
  // involved.
  void fill_boxes(const zelto::PersonInput& saisie) override { f_.ajouter(saisie, &f_); }
  bool is_open(views::Vue) const override { return false; }
  void unload(views::Vue) override {}

 private:
  FComparaison& f_;
};

// ---- The form ----

namespace {

// One box of the form. largeur is counted in digit widths.
struct Champ {
  const char* label;
  const char* caption;
  const char* box;
  int largeur;  // characters
};
// boite indexes this array by the zelto::Champ value, so its order must follow that enum, from
// Text1 to Text5.
constexpr std::array<Champ, 5> kChamps = {{
    {"Label1", "Prénom", "Text1", 18},
    {"Label2", "Nom", "Text2", 18},
    {"Label3", "jj", "Text3", 3},
    {"Label4", "mm", "Text4", 3},
    {"Label5", "aaaa", "Text5", 5},
}};

}  // namespace

// A non-modal form that starts from the given texts. Ajouter only emits personne_choisie; whoever
// receives it decides whether the form closes.
FAjout::FAjout(const zelto::PersonInput& depart, QWidget* parent) : QDialog(parent) {
  setObjectName("f_ajout");
  setWindowTitle("Ajouter une personne");
  setModal(false);
  auto* grille = new QGridLayout(this);
  const std::array<const zelto::Text*, 5> textes = {&depart.prenom, &depart.nom, &depart.jour, &depart.mois,
                                                    &depart.annee};
  for (std::size_t i = 0; i < kChamps.size(); ++i) {
    auto* l = new QLabel(QString::fromUtf8(kChamps[i].caption), this);
    l->setObjectName(kChamps[i].label);
    auto* b = new QLineEdit(QString::fromStdU32String(*textes[i]), this);
    b->setObjectName(kChamps[i].box);
    // The names get the room, the date fields their few digits.
    const int largeur = b->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kChamps[i].largeur + 12;
    if (kChamps[i].largeur > 5)
      b->setMinimumWidth(largeur);
    else
      b->setFixedWidth(largeur);
    l->setBuddy(b);
    grille->addWidget(l, 0, static_cast<int>(i));
    grille->addWidget(b, 1, static_cast<int>(i));
  }
  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton("Ajouter", this);
  ok->setObjectName("Command1");
  ok->setDefault(true);
  auto* abandon = new QPushButton("Abandonner", this);
  abandon->setObjectName("Command2");
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(abandon);
  grille->addLayout(boutons, 2, 0, 1, static_cast<int>(kChamps.size()));
  connect(ok, &QPushButton::clicked, this, [this] { emit personne_choisie(input()); });
  connect(abandon, &QPushButton::clicked, this, &QDialog::reject);
  setAttribute(Qt::WA_DeleteOnClose);
}

// Finds the box by its object name, which is set in the constructor.
QLineEdit* FAjout::boite(zelto::Champ champ) const {
  return findChild<QLineEdit*>(kChamps[static_cast<std::size_t>(champ)].box);
}

// Composed as the main window's boxes are, so both routes give the same texts for the checks.
zelto::PersonInput FAjout::input() const {
  using zelto::Champ;
  return {ui::typed_text(boite(Champ::Text1)->text()), ui::typed_text(boite(Champ::Text2)->text()),
          ui::typed_text(boite(Champ::Text3)->text()), ui::typed_text(boite(Champ::Text4)->text()),
          ui::typed_text(boite(Champ::Text5)->text())};
}

// Selects the whole text so that typing replaces it.
void FAjout::focus_box(zelto::Champ champ) {
  boite(champ)->setFocus(Qt::OtherFocusReason);
  boite(champ)->selectAll();
}

// ---- The window ----

FComparaison::FComparaison(ui::PersonBoxes& boites, QMdiArea* espace, std::filesystem::path dossier,
                           QWidget* parent)
    : QWidget(parent),
      boites_(boites),
      espace_(espace),
      dossier_(std::move(dossier)),
      hote_enregistres_(std::make_unique<HoteEnregistres>(*this)) {
  setObjectName("f_comparaison");
  setWindowTitle(kTitre);

  auto* colonne = new QVBoxLayout(this);
  auto* bandeau = new QHBoxLayout;
  // The buttons are added to the strip in the order they are created here.
  auto bouton = [this, bandeau](const char* nom, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(nom);
    bandeau->addWidget(b);
    return b;
  };
  ajouter_ = bouton("Ajouter", "Ajouter…");
  enregistres_ = bouton("Enregistres", "Depuis les enregistrés…");
  retirer_ = bouton("Retirer", "Retirer la colonne");
  imprimer_ = bouton("Imprimer", "Imprimer…");
  bandeau->addStretch(1);
  differences_ = new QCheckBox("Différences seulement", this);
  differences_->setObjectName("Differences");
  bandeau->addWidget(differences_);
  colonne->addLayout(bandeau);

  // Reads comparaison_ directly, and actualiser resets it after each change.
  modele_ = new ModeleComparaison(comparaison_, this);
  tableau_ = new QTableView(this);
  tableau_->setObjectName("Tableau");
  tableau_->setModel(modele_);
  tableau_->setAccessibleName(kTitre);
  tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableau_->setSelectionBehavior(QAbstractItemView::SelectItems);
  tableau_->setSelectionMode(QAbstractItemView::SingleSelection);
  tableau_->setTabKeyNavigation(false);  // Tab leaves the table for the next control
  tableau_->setWordWrap(false);
  // Fixed row heights, one text line plus 6 pixels.
  tableau_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tableau_->verticalHeader()->setDefaultSectionSize(tableau_->fontMetrics().height() + 6);
  tableau_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The default column width, 2400 twips, converted to pixels.
  tableau_->horizontalHeader()->setDefaultSectionSize(ui::px(2400));
  tableau_->horizontalHeader()->setStretchLastSection(false);
  // A bold heading for the current column would no longer fit its width.
  tableau_->horizontalHeader()->setHighlightSections(false);
  tableau_->verticalHeader()->setHighlightSections(false);
  colonne->addWidget(tableau_, 1);

  // Tab goes across the buttons, then the check box, then the table.
  setTabOrder(ajouter_, enregistres_);
  setTabOrder(enregistres_, retirer_);
  setTabOrder(retirer_, imprimer_);
  setTabOrder(imprimer_, differences_);
  setTabOrder(differences_, tableau_);

  connect(ajouter_, &QPushButton::clicked, this, [this] { ouvrir_ajout(); });
  connect(enregistres_, &QPushButton::clicked, this, [this] { ouvrir_enregistres(); });
  connect(retirer_, &QPushButton::clicked, this, [this] {
    if (const auto k = colonne_choisie()) retirer(*k);
  });
  connect(imprimer_, &QPushButton::clicked, this, &FComparaison::imprimer);
  connect(differences_, &QCheckBox::toggled, this, &FComparaison::montrer_differences);
  // Retirer follows the current cell, because only some columns may be removed.
  connect(tableau_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { retirer_->setEnabled(colonne_choisie().has_value()); });
  // Sizes the columns and sets the buttons for the starting state.
  actualiser();
}

FComparaison::~FComparaison() {
  // The table and its model read the comparison, which goes before QWidget's destructor
  // closes the window and deletes the children: they go first.
  delete tableau_;
  delete modele_;
  // The form and the saved-people list work for this window: they go with it.
  if (ajout_) delete ajout_.data();
  // The list sits in an MDI sub-window of the work area rather than in this window, so its frame
  // is deleted along with it.
  if (liste_enregistres_) {
    if (auto* sous = qobject_cast<QMdiSubWindow*>(liste_enregistres_->parentWidget()))
      delete sous;
    else
      delete liste_enregistres_.data();
  }
  // Sent last, after the owned windows are gone.
  emit unloaded();
}

void FComparaison::charger() {
  const views::Place& p = views::workspace_row(views::Autre::Comparaison).place;
  // Inside the MDI area the geometry goes to the sub-window frame, otherwise to this widget.
  QWidget* cadre = parentWidget() && qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  cadre->setGeometry(ui::px_rect(p.left, p.top, p.width, p.height));
}

// Builds column 0 from the main window's boxes, adding it the first time and replacing it
// afterwards. On a failed check the failure is reported against those boxes, and the comparison
// stays as it was.
bool FComparaison::rafraichir_premiere() {
  zelto::ExportContext ctx;
  if (const auto echec = preparer_personne(boites_.input(), ctx)) {
    ui::report_check_failure(this, *echec, boites_);
    return false;
  }
  if (comparaison_.size() == 0)
    comparaison_.add(std::move(ctx));
  else
    comparaison_.replace(0, std::move(ctx));
  actualiser();
  return true;
}

// Refuses a person over the limit before checking anything. parent receives the messages: the form
// when the person comes from FAjout, otherwise this window.
bool FComparaison::ajouter(const zelto::PersonInput& saisie, QWidget* parent) {
  if (comparaison_.size() >= comparaison::kPersonnesMax) {
    ui::messages().show(parent, "Attention", kMessagePlein, ui::Icon::Exclamation);
    return false;
  }
  zelto::ExportContext ctx;
  if (const auto echec = preparer_personne(saisie, ctx)) {
    // When parent holds the boxes, the failure is reported against them; otherwise only the
    // message is shown.
    if (auto* boites = dynamic_cast<ui::PersonBoxes*>(parent))
      ui::report_check_failure(parent, *echec, *boites);
    else
      ui::show_check_failure(parent, *echec);
    return false;
  }
  comparaison_.add(std::move(ctx));
  actualiser();
  // The new column in view, its first cell current.
  tableau_->setCurrentIndex(modele_->index(0, comparaison_.size()));
  return true;
}

void FComparaison::retirer(int colonne) {
  // Column 0, the main window's person, is never removed, and an index out of range is ignored.
  if (colonne <= 0 || colonne >= comparaison_.size()) return;
  comparaison_.remove(colonne);
  actualiser();
}

std::optional<int> FComparaison::colonne_choisie() const {
  const QModelIndex i = tableau_->currentIndex();
  // Model column 0 is "≠" and column 1 is person 0, which cannot be removed. So only column 2 or
  // higher gives a person, at the column minus one; column 3 gives person 2.
  if (!i.isValid() || i.column() < 2) return std::nullopt;
  return i.column() - 1;
}

FAjout* FComparaison::ouvrir_ajout() {
  // One form at a time. Its texts come from the main window only when it is created, and later
  // clicks bring the same form back.
  if (!ajout_) {
    ajout_ = new FAjout(boites_.input(), this);
    ajout_->setWindowFlag(Qt::Dialog);
    connect(ajout_, &FAjout::personne_choisie, this, [this](const zelto::PersonInput& saisie) {
      // The form is accepted only after the person has really become a column. On a refusal it
      // stays open with the texts as typed.
      if (ajouter(saisie, ajout_)) ajout_->accept();
    });
  }
  ajout_->show();
  ajout_->raise();
  ajout_->activateWindow();
  ajout_->boite(zelto::Champ::Text1)->setFocus();
  return ajout_;
}

Ouvrir* FComparaison::ouvrir_enregistres() {
  // Without an MDI area there is nowhere to show the list.
  if (!espace_) return nullptr;
  liste_enregistres_ = Ouvrir::montrer(*espace_, *hote_enregistres_, dossier_);
  if (auto* sous = qobject_cast<QMdiSubWindow*>(liste_enregistres_->parentWidget()))
    sous->setWindowTitle("Depuis les enregistrés");
  // The person chosen becomes a column: the button says so.
  if (auto* choisir = liste_enregistres_->findChild<QPushButton*>("Command2")) choisir->setText("-> Ajouter");
  return liste_enregistres_;
}

void FComparaison::montrer_differences(bool seulement) {
  differences_seulement_ = seulement;
  // Brings the check box in line when this is called directly. toggled fires only on a real
  // change, so this cannot loop.
  if (differences_->isChecked() != seulement) differences_->setChecked(seulement);
  modele_->montrer(seulement);
}

void FComparaison::actualiser() {
  modele_->recommencer();
  // The "≠" column is two signs wide plus 8 pixels.
  tableau_->setColumnWidth(0, tableau_->fontMetrics().horizontalAdvance(QStringLiteral("≠≠")) + 8);
  // Each person's column as wide as its heading, "Prénom Nom jj/mm/aaaa", reads whole.
  QFont gras = tableau_->horizontalHeader()->font();
  gras.setBold(true);
  const QFontMetrics mesure(gras);
  for (int k = 0; k < comparaison_.size(); ++k)
    tableau_->setColumnWidth(k + 1,
                             std::max(ui::px(2400), mesure.horizontalAdvance(modele_->personne(k)) + 16));
  // Both ways of adding a person are disabled once the limit is reached.
  ajouter_->setEnabled(comparaison_.size() < comparaison::kPersonnesMax);
  enregistres_->setEnabled(comparaison_.size() < comparaison::kPersonnesMax);
  retirer_->setEnabled(colonne_choisie().has_value());
}

// The printed form of the table: the "≠" column, the row names, then one column per person. Widths
// are shared in the ratio 0.35 : 3.2 : 2.0 per person. Rows and bold follow the same rule as on
// screen.
ui::PrintedTable table_comparaison(const comparaison::Comparison& c, bool differences_seulement) {
  ui::PrintedTable t;
  t.title = QString::fromUtf8(kTitrePapier);
  t.header = {QString::fromUtf8(kDifferent), QString()};
  t.weights = {0.35, 3.2};
  for (int k = 0; k < c.size(); ++k) {
    t.header.push_back(QString::fromStdString(comparaison::column_heading(c.person(k).personne.record)));
    t.weights.push_back(2.0);
  }
  for (int r : c.shown(differences_seulement)) {
    ui::PrintedTable::Row rangee;
    rangee.bold = c.differ(r);
    rangee.cells.push_back({rangee.bold ? QString::fromUtf8(kDifferent) : QString(), std::nullopt});
    rangee.cells.push_back({texte(comparaison::rows()[static_cast<std::size_t>(r)].name), std::nullopt});
    for (int k = 0; k < c.size(); ++k) {
      const comparaison::Value& v = c.value(r, k);
      rangee.cells.push_back({texte(v.text), v.color ? std::optional(couleur(*v.color)) : std::nullopt});
    }
    t.rows.push_back(std::move(rangee));
  }
  return t;
}

ui::PrintFailure imprimer_comparaison(const comparaison::Comparison& c, bool differences_seulement) {
  // The title is set before print_table runs.
  ui::set_document_title(QString::fromUtf8(kTitrePapier));
  return ui::document().print_table(table_comparaison(c, differences_seulement), ui::make_font("Arial", 9));
}

// Offers the current printer by default; when it is not in the list, the "Fichier PDF" entry is
// chosen.
void FComparaison::imprimer() {
  // The print dialog's choice of printers, "Fichier PDF" last.
  auto* dialogue = new QDialog(this);
  dialogue->setObjectName("f_imprimer_comparaison");
  dialogue->setWindowTitle("Imprimer");
  dialogue->setAttribute(Qt::WA_DeleteOnClose);
  auto* disposition = new QVBoxLayout(dialogue);
  auto* legende = new QLabel("Choisir une imprimante :", dialogue);
  auto* liste = new QComboBox(dialogue);
  liste->setObjectName("cboPrinterList");
  legende->setBuddy(liste);
  const QString courante = ui::current_printer();
  liste->addItems(ui::printer_list());
  const int position = liste->findText(courante);
  liste->setCurrentIndex(position < 0 ? liste->findText(ui::kFichierPdf) : position);
  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", dialogue);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* annuler = new QPushButton("Annuler", dialogue);
  annuler->setObjectName("CancelButton");
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  disposition->addWidget(legende);
  disposition->addWidget(liste);
  disposition->addLayout(boutons);
  connect(annuler, &QPushButton::clicked, dialogue, &QDialog::reject);
  connect(ok, &QPushButton::clicked, dialogue, [this, dialogue, liste, courante] {
    const zelto::PersonRecord& p = comparaison_.person(0).personne.record;
    // The proposed PDF file is named after the surname of the person in column 0.
    const QString fichier =
        ui::proposed_pdf_file(QStringLiteral("Comparaison"), QString::fromStdU32String(p.nom));
    // A failed print abandons the document. Otherwise finishing the document may still fail, and
    // that failure is what is returned.
    const auto imprimer = [this] {
      ui::PrintFailure echec = imprimer_comparaison(comparaison_, differences_seulement_);
      if (echec)
        ui::abandon_document();
      else
        echec = ui::finish_document();
      return echec;
    };
    // No file given: back to the dialog, nothing printed.
    if (ui::print_on_choice(dialogue, liste->currentText(), courante, fichier, imprimer)) dialogue->accept();
  });
  dialogue->show();
  dialogue->raise();
  dialogue->activateWindow();
}

}  // namespace shell
