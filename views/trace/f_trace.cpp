/*
 * Builds the "Tracé de vie" window from a fixed table of control specs measured in twips, and
 * fills it on each calcul(). Each time, the trace is computed from the stored person and today's
 * date, its captions go to the labels, and its report replaces the text of "tra". A header overlay
 * on the report follows every scroll, repaint and text change, and draws the first line over the
 * top only once that line has scrolled away. The tab stop width set in the constructor is reused
 * when printing, converted from screen pixels to points, so the printed columns line up as they do
 * on screen.
 */
#include "views/trace/f_trace.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextOption>
#include <QtMath>

#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "views/trace/life_trace.h"
#include "views/trace/trace_labels.h"

namespace trace {

namespace {

using ui::ControlSpec;
using ui::Kind;
using ui::ShapeKind;

constexpr ui::Font kChiffre{"MS Sans Serif", 13.5, false};
// Small enough for "Après 46 ans :" to fit the period labels.
constexpr ui::Font kPeriode{"MS Sans Serif", 7.5, false};
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kLargeurFenetre = 12240;
constexpr int kHauteurFenetre = 9960;

// Cell k (1..9) of the inclusion grid, three per row at a 600-twip pitch. For k = 5, column (4 %
// 3) = 1 and row 4 / 3 = 1, so the cell sits at left 720, top 720.
constexpr ControlSpec grille(int k) {
  return {.name = "Grille",
          .index = k,
          .container = "Frame4",
          .left = 120 + 600 * ((k - 1) % 3),
          .top = 120 + 600 * ((k - 1) / 3),
          .width = 375,
          .height = 375,
          .font = kChiffre,
          .alignment = kCentre,
          .border = true,
          .clear = ui::Clear::Text};
}

// Period caption i (0..3), one row every 360 twips from 1440 inside Frame7. This is the same row
// as the apogee and challenge cells of that period.
constexpr ControlSpec borne(int i) {
  return {.name = "borne",
          .index = i,
          .container = "Frame7",
          .left = 120,
          .top = 1440 + 360 * i,
          .width = 975,
          .height = 255,
          .font = kPeriode,
          .alignment = kGauche,
          .clear = ui::Clear::Text};
}

// vie(3..6) the apogees, vie(7..10) the challenges of the same four periods.
constexpr ControlSpec vie(int index) {
  // (index - 3) % 4 puts apogees 3..6 and challenges 7..10 on the same four rows: index 8 gives
  // row 1, level with vie(4) and borne(1). Apogees sit at 1140 under "Apogée", challenges at 1680
  // under "Diff.".
  const int periode = (index - 3) % 4;
  return {.name = "vie",
          .index = index,
          .container = "Frame7",
          .left = index < 7 ? 1140 : 1680,
          .top = 1440 + 360 * periode,
          .width = 495,
          .height = 255,
          .back_color = zelto::kJaunePale,
          .alignment = kCentre,
          .border = true,
          .clear = ui::Clear::TextAndBack};
}

// Every control of the window. Each one names its container by frame name, and each frame comes
// before the controls placed in it. The synth indices 0, 1, 2, 3 and 8 are spread over three
// frames and match the slots that captions() sets.
constexpr ControlSpec kControles[] = {
    {.kind = Kind::Frame, .name = "Frame4", .left = 360, .top = 120, .width = 1815, .height = 1815},
    grille(1),
    grille(2),
    grille(3),
    grille(4),
    grille(5),
    grille(6),
    grille(7),
    grille(8),
    grille(9),

    {.kind = Kind::Frame,
     .name = "Frame7",
     .left = 120,
     .top = 2040,
     .width = 2295,
     .height = 2895,
     .caption = "Chemin de vie "},
    {.kind = Kind::Line,
     .name = "Line6",
     .container = "Frame7",
     .left = 120,
     .top = 975,
     .width = 2175,
     .height = 975},
    {.kind = Kind::Line,
     .name = "Line7",
     .container = "Frame7",
     .left = 120,
     .top = 1365,
     .width = 2175,
     .height = 1365},
    {.name = "synth",
     .index = 3,
     .container = "Frame7",
     .left = 1320,
     .top = 480,
     .width = 855,
     .height = 375,
     .font = kChiffre,
     .fore_color = zelto::kVertChemin,
     .alignment = kCentre,
     .clear = ui::Clear::Text},
    {.name = "Label1",
     .container = "Frame7",
     .left = 1080,
     .top = 1080,
     .width = 615,
     .height = 255,
     .caption = "Apogée",
     .alignment = kCentre},
    {.name = "Label2",
     .container = "Frame7",
     .left = 1680,
     .top = 1080,
     .width = 465,
     .height = 255,
     .caption = "Diff.",
     .alignment = kCentre},
    borne(0),
    borne(1),
    borne(2),
    borne(3),
    vie(3),
    vie(4),
    vie(5),
    vie(6),
    vie(7),
    vie(8),
    vie(9),
    vie(10),

    // The vowel and consonant numbers add up to the letter number; each is joined to its
    // spread on the right.
    {.kind = Kind::Frame, .name = "Frame5", .left = 240, .top = 5040, .width = 2055, .height = 3495},
    {.kind = Kind::Shape,
     .name = "Shape1",
     .container = "Frame5",
     .left = 420,
     .top = 390,
     .width = 835,
     .height = 615,
     .shape = ShapeKind::Oval},
    {.kind = Kind::Shape,
     .name = "Shape2",
     .container = "Frame5",
     .left = 420,
     .top = 1420,
     .width = 835,
     .height = 615,
     .shape = ShapeKind::Oval},
    {.kind = Kind::Line,
     .name = "Line1",
     .container = "Frame5",
     .left = 1255,
     .top = 697,
     .width = 1530,
     .height = 727},
    {.kind = Kind::Line,
     .name = "Line2",
     .container = "Frame5",
     .left = 1255,
     .top = 1727,
     .width = 1530,
     .height = 1757},
    {.kind = Kind::Line,
     .name = "Line3",
     .container = "Frame5",
     .left = 1165,
     .top = 2987,
     .width = 1530,
     .height = 2887},
    {.kind = Kind::Line,
     .name = "Line4",
     .container = "Frame5",
     .left = 837,
     .top = 1005,
     .width = 837,
     .height = 1420},
    {.kind = Kind::Line,
     .name = "Line5",
     .container = "Frame5",
     .left = 837,
     .top = 2035,
     .width = 837,
     .height = 2770},
    {.name = "synth",
     .index = 0,
     .container = "Frame5",
     .left = 530,
     .top = 510,
     .width = 615,
     .height = 375,
     .font = kChiffre,
     .alignment = kCentre,
     .clear = ui::Clear::Text},
    {.name = "synth",
     .index = 1,
     .container = "Frame5",
     .left = 580,
     .top = 1540,
     .width = 495,
     .height = 375,
     .font = kChiffre,
     .alignment = kCentre,
     .clear = ui::Clear::Text},
    {.name = "synth",
     .index = 2,
     .container = "Frame5",
     .left = 520,
     .top = 2800,
     .width = 615,
     .height = 375,
     .font = kChiffre,
     .alignment = kCentre,
     .clear = ui::Clear::Text},
    {.name = "dif",
     .index = 0,
     .container = "Frame5",
     .left = 1560,
     .top = 600,
     .width = 375,
     .height = 255,
     .alignment = kCentre,
     .clear = ui::Clear::Text},
    {.name = "dif",
     .index = 1,
     .container = "Frame5",
     .left = 1560,
     .top = 1630,
     .width = 375,
     .height = 255,
     .alignment = kCentre,
     .clear = ui::Clear::Text},
    {.name = "dif",
     .index = 2,
     .container = "Frame5",
     .left = 1560,
     .top = 2760,
     .width = 375,
     .height = 255,
     .alignment = kCentre,
     .clear = ui::Clear::Text},

    {.kind = Kind::Frame,
     .name = "Frame1",
     .left = 240,
     .top = 8640,
     .width = 2055,
     .height = 615,
     .caption = "JN"},
    {.name = "synth",
     .index = 8,
     .container = "Frame1",
     .left = 480,
     .top = 240,
     .width = 1335,
     .height = 255,
     .alignment = kCentre,
     .clear = ui::Clear::Text},

    // The report of ages 0 to 80.
    {.kind = Kind::TextArea,
     .name = "tra",
     .left = 2520,
     .top = 120,
     .width = 9495,
     .height = 9135,
     .font = {"Courier New", 9},
     .clear = ui::Clear::Text},
};

// The report's first line, its column header, kept in sight over the top of the report
// while the ages scroll under it; it shows only once the line itself is out of sight.
class EnteteRapport final : public QWidget {
 public:
  // The overlay is a child of the viewport, so it stays at the top of the visible text while the
  // lines move under it. It lets the mouse through so that selection reaches the report, and it
  // stays hidden until suivre finds the view scrolled down.
  explicit EnteteRapport(QPlainTextEdit* rapport) : QWidget(rapport->viewport()), rapport_(rapport) {
    setObjectName("entete");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The report scrolls its lines without always telling its scroll bar's listeners (the
    // keys move it with the bar's signals blocked); every repaint of its lines is told.
    connect(rapport, &QPlainTextEdit::updateRequest, this, &EnteteRapport::suivre);
    connect(rapport->verticalScrollBar(), &QScrollBar::valueChanged, this, &EnteteRapport::suivre);
    connect(rapport->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EnteteRapport::suivre);
    // A new text can change both the first line and the scroll position, so the overlay checks its
    // place again.
    connect(rapport, &QPlainTextEdit::textChanged, this, &EnteteRapport::suivre);
  }

  // Keeps the overlay as wide as the viewport and one line high, that is the line spacing rounded
  // up plus one pixel for the bottom rule. Geometry and visibility change only when they differ,
  // because updateRequest arrives on every repaint of the lines.
  void suivre() {
    const QFontMetricsF mesure(rapport_->font());
    const QRect place(0, 0, rapport_->viewport()->width(), qCeil(mesure.lineSpacing()) + 1);
    if (geometry() != place) setGeometry(place);
    // The vertical bar of a QPlainTextEdit counts lines, so any value above 0 means the header
    // line has left the top.
    const bool cachee = rapport_->verticalScrollBar()->value() > 0;
    if (isVisible() != cachee) setVisible(cachee);
    // Repaints so the header follows the current horizontal offset and the current text.
    if (cachee) update();
  }

 protected:
  // Fills with the report's base colour so the lines beneath don't show through. It then draws the
  // first block in the report's font and tab stops, without wrapping, and finishes with a rule in
  // the Mid colour on the bottom pixel row.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), rapport_->palette().color(QPalette::Base));
    p.setPen(rapport_->palette().color(QPalette::Text));
    p.setFont(rapport_->font());
    QTextOption option;
    option.setTabStopDistance(rapport_->tabStopDistance());
    option.setWrapMode(QTextOption::NoWrap);
    const qreal marge = rapport_->document()->documentMargin();
    // The text starts at the document margin minus the horizontal offset, exactly like the lines
    // beneath, so the header's columns stay above theirs. The 16384-pixel width keeps a long
    // header from being clipped on the right.
    const QRectF place(marge - rapport_->horizontalScrollBar()->value(), 0, 1 << 14, height());
    p.drawText(place, rapport_->document()->firstBlock().text(), option);
    p.setPen(rapport_->palette().color(QPalette::Mid));
    p.drawLine(0, height() - 1, width(), height() - 1);
  }

 private:
  // The report whose first line is mirrored; the overlay lives in its viewport and goes with it.
  QPlainTextEdit* rapport_;
};

}  // namespace

FTrace::FTrace(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent)
    : ui::AnalysisWindow(personne, boxes, parent) {
  setObjectName("f_trace");
  setWindowTitle(QString::fromUtf8("Tracé de vie"));
  ui::set_back_color(this, zelto::kJaunePale);
  construire(kControles, label_list());
  // construire must run first, because "tra" is found by name among the controls it created.
  tra_ = ui::control<QPlainTextEdit>(this, "tra");
  // Every field is narrower than one tab stop, so each starts on its column's stop.
  tra_->setTabStopDistance(QFontMetricsF(tra_->font()).horizontalAdvance(QLatin1Char('0')) *
                           (kLargeurChamp + 1));
  // Read from the keyboard too: the arrows and Page keys scroll it, a screen reader follows
  // its caret.
  tra_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  tra_->setFocusPolicy(Qt::StrongFocus);
  // Tab moves the focus on instead of staying inside the report, so keyboard users can reach the
  // other controls.
  tra_->setTabChangesFocus(true);
  tra_->setAccessibleName(windowTitle());
  entete_ = new EnteteRapport(tra_);
}

// Recomputes from the stored record and today's date on every call, so a new person or a new day
// shows at once. It returns no check failure.
std::optional<zelto::CheckFailure> FTrace::calcul() {
  const LifeTrace t = compute(personne_.record, ui::today());
  appliquer(captions(t));
  remplacer_rapport(QString::fromStdString(rapport(t)));
  return std::nullopt;
}

// Places the window at (800, 800) with its fixed size in twips.
void FTrace::charger() { place(800, 800, kLargeurFenetre, kHauteurFenetre); }

// The control holds lines separated by \n; each one becomes CR LF again, the line end that
// rapport() writes.
QString FTrace::texte_rapport() const {
  return tra_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// setPlainText emits textChanged, which makes the header overlay check its place and text again.
void FTrace::remplacer_rapport(const QString& texte) { tra_->setPlainText(texte); }

ui::PrintFailure FTrace::imprimer() {
  const QString titre = QStringLiteral("%1 %2 : Tracé de vie\r\n")
                            .arg(QString::fromStdU32String(personne_.record.prenom),
                                 QString::fromStdU32String(personne_.record.nom));
  // The tab stops are in screen pixels; the page wants points.
  const double tabulation = tra_->tabStopDistance() * 72.0 / tra_->logicalDpiX();
  // The title line comes first, then the report, printed in the report's own font. For example, a
  // 64-pixel tab stop on a 96-dpi screen prints as 48 points.
  return ui::document().print_text(titre + texte_rapport(), tra_->font(), tabulation);
}

}  // namespace trace
