/*
 * Installs a Qt accessibility factory that gives screen readers custom interfaces for the
 * program's widgets, chosen by dynamic properties that the public setters here put on them. A
 * label with a caption property is read as "caption : value". A label registered in an
 * AccessibleGrid is read as a table cell, and the grid object itself as a read-only table parented
 * to its window. An analysis window lists its grids in place of their cell labels, and its
 * workspace frame adds three drawn title-bar buttons as extra children. A cell finds its grid
 * again through the label's index property and a search of the label's parent's direct
 * AccessibleGrid children, never through a stored pointer.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace ui {

namespace {

// Property names the factory tests: whether a property is set picks the interface, and its value
// holds the caption, the window's name or the cell's index in its grid.
constexpr const char* kLegende = "zelto_legende";
constexpr const char* kFenetre = "zelto_fenetre";
constexpr const char* kAnalyse = "zelto_fenetre_analyse";
constexpr const char* kCellule = "zelto_cellule";

// "Nombre d'équilibre :" is read "Nombre d'équilibre" before its own " : ".
QString sans_deux_points(QString legende) {
  // Trims, then strips trailing colons one at a time, trimming again each time: "Nombre : :"
  // becomes "Nombre :" and then "Nombre". An empty caption stays empty.
  legende = legende.trimmed();
  while (legende.endsWith(QLatin1Char(':'))) legende = legende.chopped(1).trimmed();
  return legende;
}

// A separate window of the program (a definitions window), read as a window.
class Fenetre final : public QAccessibleWidget {
 public:
  // The spoken name comes from the kFenetre property set by read_as_window, and the role is forced
  // to Window.
  explicit Fenetre(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->property(kFenetre).toString();
    return QAccessibleWidget::text(t);
  }
};

// A value label read with its caption.
class Valeur final : public QAccessibleWidget {
 public:
  explicit Valeur(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
  // Name is the caption joined to the text, so the caption is heard first, while Value stays the
  // bare label text.
  QString text(QAccessible::Text t) const override {
    const auto* l = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) return spoken_value(l);
    if (t == QAccessible::Value) return l->text();
    return QAccessibleWidget::text(t);
  }
};

// The window's own children, the cells of its grids replaced by the grids.
QList<QObject*> enfants_lus(const QWidget* fenetre) {
  // Built again on every call, in children() order, so the indices from childCount, child and
  // indexOfChild agree only while the window's children are unchanged. Top-level widgets,
  // non-widget objects other than grids, and labels registered as grid cells are left out.
  QList<QObject*> enfants;
  for (QObject* o : fenetre->children()) {
    if (qobject_cast<AccessibleGrid*>(o))
      enfants.append(o);
    else if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !AccessibleGrid::of(w))
      enfants.append(o);
  }
  return enfants;
}

// Replaces the default child list with enfants_lus, so that each cell label shows up only once,
// under its Grille, and not also under the window.
class AvecGrilles final : public QAccessibleWidget {
 public:
  explicit AvecGrilles(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
  int childCount() const override { return static_cast<int>(enfants_lus(widget()).size()); }
  QAccessibleInterface* child(int i) const override {
    const QList<QObject*> enfants = enfants_lus(widget());
    return i >= 0 && i < enfants.size() ? QAccessible::queryAccessibleInterface(enfants[i]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    // A null child, or a child that is not in the list (such as a cell label), gives -1.
    return enfant ? static_cast<int>(enfants_lus(widget()).indexOf(enfant->object())) : -1;
  }
};

// Wraps the AccessibleGrid QObject. Its children are the cell labels, in the order they were
// added, and its rows and columns come from the grid's names and counts.
class Grille final : public QAccessibleObject, public QAccessibleTableInterface {
 public:
  explicit Grille(AccessibleGrid* g) : QAccessibleObject(g) {}
  AccessibleGrid* grille() const { return static_cast<AccessibleGrid*>(object()); }

  // Only the table interface is offered; any other interface type gives null.
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
  }
  // The parent is the grid's window, which matches AvecGrilles listing the grid among that
  // window's children.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grille()->window());
  }
  int childCount() const override { return static_cast<int>(grille()->cells().size()); }
  QAccessibleInterface* child(int i) const override {
    const auto& cells = grille()->cells();
    return i >= 0 && i < static_cast<int>(cells.size())
               ? QAccessible::queryAccessibleInterface(cells[static_cast<std::size_t>(i)].label)
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    const auto& cells = grille()->cells();
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (enfant && enfant->object() == cells[i].label) return static_cast<int>(i);
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? grille()->name() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    // The table is marked invisible when its window is gone (the QPointer has cleared) or hidden.
    if (!grille()->window() || !grille()->window()->isVisible()) s.invisible = true;
    return s;
  }
  QRect rect() const override {
    QRect r;
    // The union of the cells' global rectangles. With no cells the result is a null QRect.
    for (const auto& c : grille()->cells()) r |= QRect(c.label->mapToGlobal(QPoint(0, 0)), c.label->size());
    return r;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // A spanned cell answers for every column it covers. cell_at gives -1 where no cell covers the
  // position, and child(-1) then gives nullptr.
  QAccessibleInterface* cellAt(int row, int column) const override {
    return child(grille()->cell_at(row, column));
  }
  // The table is read-only: nothing is ever reported selected, and every select or unselect
  // request is refused.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return grille()->column_name(column); }
  QString rowDescription(int row) const override { return grille()->row_name(row); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return grille()->column_count(); }
  int rowCount() const override { return grille()->row_count(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// A grid's value label as a table cell. Its row, column and span are looked up in the grid on each
// call.
class Cellule final : public QAccessibleWidget, public QAccessibleTableCellInterface {
 public:
  explicit Cellule(QLabel* l) : QAccessibleWidget(l, QAccessible::Cell) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
  }
  // Looked up afresh each time through AccessibleGrid::of. This gives null once the label is no
  // longer found in a grid of its parent, for example while the window is being taken down.
  const AccessibleGrid::Cell* cellule() const {
    int i = -1;
    const AccessibleGrid* g = AccessibleGrid::of(object(), &i);
    return g && i >= 0 ? &g->cells()[static_cast<std::size_t>(i)] : nullptr;
  }
  // The parent is the table, not the label's widget parent, so a reader moves from a cell up to
  // its grid.
  QAccessibleInterface* parent() const override { return table(); }
  QString text(QAccessible::Text t) const override {
    const auto* l = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) {
      const AccessibleGrid::Cell* c = cellule();
      // Without its grid the cell falls back to the label's plain text.
      return c ? AccessibleGrid::of(object())->spoken(*c) : l->text();
    }
    if (t == QAccessible::Value) return l->text();
    return QAccessibleWidget::text(t);
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // These give -1, and an extent of 1, when the cell has been lost from its grid.
  int columnIndex() const override { return cellule() ? cellule()->column : -1; }
  int rowIndex() const override { return cellule() ? cellule()->row : -1; }
  int columnExtent() const override { return cellule() ? cellule()->column_span : 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override {
    return QAccessible::queryAccessibleInterface(AccessibleGrid::of(object()));
  }
};

// The minimise, maximise and close buttons that a workspace window draws on its title bar:
// drawn, not widgets, so a screen reader is told of them here, with the action each does.
class BoutonDeCadre final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The order of this enum indexes kPartie in rect(), so each value must stay in step with its
  // entry there.
  enum Bouton { Reduire, Agrandir, Fermer };
  BoutonDeCadre(QMdiSubWindow* cadre, Bouton bouton) : cadre_(cadre), bouton_(bouton) {}

  // The frame is held in a QPointer, so the interface turns invalid once the frame is destroyed.
  bool isValid() const override { return cadre_; }
  // Tied to no QObject: it is registered by id and deleted by CadreDeFenetre.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return cadre_ ? cadre_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(cadre_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !cadre_) return {};
    switch (bouton_) {
      // The name follows what a press would do. An already minimised frame is announced as
      // "Restaurer", which matches doAction, where a press restores it.
      case Reduire: return cadre_->isMinimized() ? QStringLiteral("Restaurer") : QStringLiteral("Réduire");
      case Agrandir: return cadre_->isMaximized() ? QStringLiteral("Restaurer") : QStringLiteral("Agrandir");
      case Fermer: return QStringLiteral("Fermer");
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!cadre_) return {};
    // Fills a title-bar style option from the frame's flags and state, with the style's title-bar
    // height. subControlRect then gives the button's rectangle in frame coordinates, which is
    // mapped to global ones.
    QStyleOptionTitleBar option;
    option.initFrom(cadre_);
    option.titleBarFlags = cadre_->windowFlags();
    option.titleBarState = cadre_->windowState();
    option.subControls = QStyle::SC_All;
    option.rect.setHeight(cadre_->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, cadre_));
    static constexpr QStyle::SubControl kPartie[] = {
        QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarCloseButton};
    const QRect r = cadre_->style()->subControlRect(QStyle::CC_TitleBar, &option, kPartie[bouton_], cadre_);
    return QRect(cadre_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PushButton; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!cadre_ || !cadre_->isVisible()) s.invisible = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !cadre_) return;
    switch (bouton_) {
      // Each of the first two buttons toggles between its state and normal, like the drawn button.
      case Reduire: cadre_->isMinimized() ? cadre_->showNormal() : cadre_->showMinimized(); break;
      case Agrandir: cadre_->isMaximized() ? cadre_->showNormal() : cadre_->showMaximized(); break;
      case Fermer: cadre_->close(); break;
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMdiSubWindow> cadre_;
  Bouton bouton_;
};

class CadreDeFenetre final : public QAccessibleWidget {
 public:
  // Each button interface is registered with QAccessible to get a stable id. The ids are kept so
  // that child() can hand out the same object each time and the destructor can delete them.
  explicit CadreDeFenetre(QMdiSubWindow* cadre) : QAccessibleWidget(cadre, QAccessible::Window) {
    for (auto b : {BoutonDeCadre::Reduire, BoutonDeCadre::Agrandir, BoutonDeCadre::Fermer}) {
      auto* bouton = new BoutonDeCadre(cadre, b);
      boutons_.push_back(QAccessible::registerAccessibleInterface(bouton));
    }
  }
  ~CadreDeFenetre() override {
    for (QAccessible::Id id : boutons_) QAccessible::deleteAccessibleInterface(id);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->windowTitle();
    return QAccessibleWidget::text(t);
  }
  // The frame's own widget children come first, then the three buttons.
  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(boutons_.size());
  }
  QAccessibleInterface* child(int i) const override {
    const int propres = QAccessibleWidget::childCount();
    if (i < propres) return QAccessibleWidget::child(i);
    const int b = i - propres;
    return b < static_cast<int>(boutons_.size())
               ? QAccessible::accessibleInterface(boutons_[static_cast<std::size_t>(b)])
               : nullptr;
  }
  // The buttons are checked first. Anything else is left to the widget's own lookup.
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    for (std::size_t b = 0; b < boutons_.size(); ++b)
      if (QAccessible::accessibleInterface(boutons_[b]) == enfant)
        return QAccessibleWidget::childCount() + static_cast<int>(b);
    return QAccessibleWidget::indexOfChild(enfant);
  }

 private:
  std::vector<QAccessible::Id> boutons_;
};

// The order of the tests matters. A grid comes first; then a label, where a grid cell wins over a
// captioned value and other labels get Qt's default; then a named window; then the frame of an
// analysis window; then the analysis window itself. Returning nullptr leaves the object to Qt's
// default interface.
QAccessibleInterface* fabrique(const QString&, QObject* o) {
  if (auto* g = qobject_cast<AccessibleGrid*>(o)) return new Grille(g);
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return nullptr;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (AccessibleGrid::of(l)) return new Cellule(l);
    if (l->property(kLegende).isValid()) return new Valeur(l);
    return nullptr;
  }
  if (w->property(kFenetre).isValid()) return new Fenetre(w);
  const auto analyse = [](const QWidget* f) { return f && f->property(kAnalyse).isValid(); };
  if (auto* cadre = qobject_cast<QMdiSubWindow*>(w); cadre && analyse(cadre->widget()))
    return new CadreDeFenetre(cadre);
  // Asked for as soon as the window has a name, before its grids are made.
  if (analyse(w)) return new AvecGrilles(w);
  return nullptr;
}

}  // namespace

void install_accessibility() {
  // A function-local static is initialised once, so the factory is installed a single time however
  // often this is called.
  static const bool installe = [] {
    QAccessible::installFactory(fabrique);
    return true;
  }();
  (void)installe;
}

// Only sets the property. The factory, once installed, reads it whenever Qt asks for this widget
// or for its workspace frame.
void read_as_analysis_window(QWidget* w) { w->setProperty(kAnalyse, true); }

void read_as_window(QWidget* w, const QString& name) {
  install_accessibility();
  // The property drives Fenetre's name, and the accessible name also serves Qt's default
  // interfaces.
  w->setProperty(kFenetre, name);
  w->setAccessibleName(name);
}

void set_value_caption(QLabel* l, const QString& caption) {
  // An empty caption sets no property, so the label keeps Qt's default interface and is read as
  // its text alone.
  if (caption.isEmpty()) return;
  install_accessibility();
  l->setProperty(kLegende, sans_deux_points(caption));
}

QString value_caption(const QLabel* l) { return l->property(kLegende).toString(); }

// With the caption "Nombre d'équilibre" and the text "8" this gives "Nombre d'équilibre : 8". An
// empty text gives the caption alone, and no caption gives the text alone.
QString spoken_value(const QLabel* l) {
  const QString legende = value_caption(l);
  if (legende.isEmpty()) return l->text();
  if (l->text().isEmpty()) return legende;
  return legende + QStringLiteral(" : ") + l->text();
}

// Specs are indexed by control name, and the list's label names are gathered so that the computed
// value labels are never taken as captions.
std::vector<QString> value_captions(std::span<const ControlSpec> table, const zelto::LabelList& list) {
  std::map<std::string, const ControlSpec*> par_nom;
  for (const ControlSpec& s : table) par_nom[control_name(s.name, s.index).toStdString()] = &s;
  std::map<std::string, bool> valeurs;
  for (int slot = 0; slot < list.size(); ++slot) valeurs[list.name({slot})] = true;
  // The fixed captions: labels with a text of their own that no computation rewrites.
  std::vector<const ControlSpec*> libelles;
  for (const ControlSpec& c : table)
    if (c.kind == Kind::Label && *c.caption && c.visible &&
        !valeurs.count(control_name(c.name, c.index).toStdString()))
      libelles.push_back(&c);

  // Two controls share a frame when both sit directly on the window or both name the same
  // container.
  auto meme_cadre = [](const ControlSpec& a, const ControlSpec& b) {
    return (!a.container && !b.container) ||
           (a.container && b.container && std::strcmp(a.container, b.container) == 0);
  };
  std::vector<QString> legendes;
  for (int slot = 0; slot < list.size(); ++slot) {
    QString legende;
    // A slot whose label is not in the table gets an empty caption.
    const auto it = par_nom.find(list.name({slot}));
    if (it != par_nom.end()) {
      const ControlSpec& v = *it->second;
      const ControlSpec* gauche = nullptr;
      const ControlSpec* dessus = nullptr;
      for (const ControlSpec* c : libelles) {
        if (!meme_cadre(*c, v)) continue;
        // Rows and columns overlap by more than an edge: a caption on the row above may
        // reach a few twips into the next.
        const bool meme_rang = std::min(c->top + c->height, v.top + v.height) - std::max(c->top, v.top) >
                               std::min(c->height, v.height) / 2;
        const bool meme_colonne = c->left < v.left + v.width && v.left < c->left + c->width;
        // Among captions further left in the row, the one with the largest left (the nearest) is
        // kept.
        if (meme_rang && c->left < v.left && (!gauche || c->left > gauche->left)) gauche = c;
        // A caption above must end no lower than the middle of the value. The lowest such caption
        // is kept.
        if (meme_colonne && c->top + c->height <= v.top + v.height / 2 && (!dessus || c->top > dessus->top))
          dessus = c;
      }
      // Left beats above, and above beats the caption of a containing Frame.
      if (gauche)
        legende = QString::fromUtf8(gauche->caption);
      else if (dessus)
        legende = QString::fromUtf8(dessus->caption);
      else if (v.container)
        if (const auto cadre = par_nom.find(v.container);
            cadre != par_nom.end() && cadre->second->kind == Kind::Frame)
          legende = QString::fromUtf8(cadre->second->caption);
    }
    // One entry per slot, in slot order, so the caller can index the result by slot.
    legendes.push_back(sans_deux_points(legende));
  }
  return legendes;
}

// The window is the QObject parent, which makes the grid one of the window's direct children,
// where AccessibleGrid::of looks for it.
AccessibleGrid::AccessibleGrid(QWidget* window, QString name, QStringList rows, int columns,
                               std::function<QString(int, int)> column_name)
    : QObject(window),
      window_(window),
      name_(std::move(name)),
      rows_(std::move(rows)),
      columns_(columns),
      column_name_(std::move(column_name)) {
  install_accessibility();
  setObjectName(QStringLiteral("grille"));
}

void AccessibleGrid::add(const Cell& cell) {
  // The index is the cell's position in cells_. Cells are only ever appended here, so the index
  // stays right.
  cell.label->setProperty(kCellule, static_cast<int>(cells_.size()));
  cells_.push_back(cell);
}

// A linear search where the first cell matching wins. A cell at column 2 with span 3 covers
// columns 2, 3 and 4.
int AccessibleGrid::cell_at(int row, int column) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Cell& c = cells_[i];
    if (c.row == row && column >= c.column && column < c.column + c.column_span) return static_cast<int>(i);
  }
  return -1;
}

// Reads as "row, column : text", with the column named by the function given the cell's span.
QString AccessibleGrid::spoken(const Cell& cell) const {
  return QStringLiteral("%1, %2 : %3")
      .arg(row_name(cell.row), column_name(cell.column, cell.column_span), cell.label->text());
}

AccessibleGrid* AccessibleGrid::of(const QObject* label, int* index) {
  // Looked for among the window's children rather than kept in the label: while the window
  // is taken down, a label may outlive its grid.
  const QVariant cellule = label->property(kCellule);
  // A label with no cell property, or with no parent to search, belongs to no grid.
  if (!cellule.isValid() || !label->parent()) return nullptr;
  const auto i = static_cast<std::size_t>(cellule.toInt());
  for (auto* g : label->parent()->findChildren<AccessibleGrid*>(Qt::FindDirectChildrenOnly))
    if (i < g->cells_.size() && g->cells_[i].label == label) {
      if (index) *index = static_cast<int>(i);
      return g;
    }
  return nullptr;
}

}  // namespace ui
