/*
 * Builds the four "Définitions" windows from one table of sizes. Each window gets a bold title
 * label on a pale yellow ground and a scrolling text box holding the view's definition lines. Only
 * the character chart's window adds the legend of captions and marks, plus a drawn picture of
 * apogees and challenges. modele and lignes both pick by the Vue value. The window is deleted when
 * closed, and Escape closes it.
 */
#include "shell/f_aide.h"

#include <QKeyEvent>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

#include "core/captions.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace shell {

namespace {

using ui::ControlSpec;
using ui::Kind;

// The legend's captions use the plain font; the title uses the bold one.
constexpr ui::Font kPolice12{"MS Sans Serif", 12, false};
constexpr ui::Font kPolice12Gras{"MS Sans Serif", 12, true};
// Colours of the legend's zigzag mark and of its thicker triangle mark.
constexpr zelto::Rgb kVertZigzag = 0x008000;
constexpr zelto::Rgb kRougeTriangle = 0x800000;

// What sits between the title and the text box of the character chart's definitions: a
// caption per kind of value, each with the mark the chart draws beside that value.
constexpr ControlSpec kLegende[] = {
    {.kind = Kind::Label,
     .name = "Label2",
     .left = 1200,
     .top = 600,
     .width = 10695,
     .height = 375,
     .caption = "Nombre intime (Somme des voyelles)",
     .font = kPolice12,
     .back_color = zelto::kBlanc},
    {.kind = Kind::Label,
     .name = "Label3",
     .left = 1200,
     .top = 1200,
     .width = 10695,
     .height = 375,
     .caption = "Nombre de réalisation (Somme des consonnes)",
     .font = kPolice12,
     .back_color = zelto::kBlanc},
    {.kind = Kind::Label,
     .name = "Label4",
     .left = 1200,
     .top = 1800,
     .width = 10695,
     .height = 375,
     .caption = "Nombre d 'expression (Somme des lettres)",
     .font = kPolice12,
     .back_color = zelto::kBlanc},
    {.kind = Kind::Label,
     .name = "Label5",
     .left = 1200,
     .top = 2400,
     .width = 10695,
     .height = 375,
     .caption = "Chemin de vie (somme des chiffres de la date de naissance)",
     .font = kPolice12,
     .back_color = zelto::kBlanc},
    {.kind = Kind::Label,
     .name = "Label6",
     .left = 1200,
     .top = 3120,
     .width = 10695,
     .height = 375,
     .caption = "Apogées (addition des chiffres de la date de naissance)",
     .font = kPolice12,
     .back_color = zelto::kBlanc},
    {.kind = Kind::Label,
     .name = "Label7",
     .left = 1200,
     .top = 3720,
     .width = 10695,
     .height = 375,
     .caption = "Défis (soustraction des chiffres de la date de naissance)",
     .font = kPolice12,
     .back_color = zelto::kBlanc},
    {.kind = Kind::Label,
     .name = "Label8",
     .left = 1200,
     .top = 4320,
     .width = 10695,
     .height = 375,
     .caption = "Triangle de vie : Première lettre du prénom - somme des lettres du prénom - dernière lettre "
                "du prénom",
     .font = kPolice12,
     .back_color = zelto::kBlanc},

    {.kind = Kind::Shape,
     .name = "Shape1",
     .left = 120,
     .top = 480,
     .width = 495,
     .height = 615,
     .shape = ui::ShapeKind::Circle},
    {.kind = Kind::Shape,
     .name = "Shape2",
     .left = 180,
     .top = 1200,
     .width = 375,
     .height = 375,
     .shape = ui::ShapeKind::Square},

    {.kind = Kind::Line, .name = "Line1", .left = 120, .top = 2160, .width = 600, .height = 2160},
    {.kind = Kind::Line, .name = "Line2", .left = 120, .top = 2160, .width = 360, .height = 1800},
    {.kind = Kind::Line, .name = "Line3", .left = 360, .top = 1800, .width = 600, .height = 2160},

    {.kind = Kind::Line,
     .name = "Line4",
     .left = 120,
     .top = 2760,
     .width = 240,
     .height = 2400,
     .fore_color = kVertZigzag},
    {.kind = Kind::Line,
     .name = "Line5",
     .left = 240,
     .top = 2400,
     .width = 360,
     .height = 2760,
     .fore_color = kVertZigzag},
    {.kind = Kind::Line,
     .name = "Line6",
     .left = 360,
     .top = 2760,
     .width = 480,
     .height = 2400,
     .fore_color = kVertZigzag},
    {.kind = Kind::Line,
     .name = "Line7",
     .left = 480,
     .top = 2400,
     .width = 600,
     .height = 2760,
     .fore_color = kVertZigzag},
    {.kind = Kind::Line,
     .name = "Line8",
     .left = 600,
     .top = 2760,
     .width = 720,
     .height = 2400,
     .fore_color = kVertZigzag},
    {.kind = Kind::Line,
     .name = "Line9",
     .left = 720,
     .top = 2400,
     .width = 840,
     .height = 2760,
     .fore_color = kVertZigzag},

    {.kind = Kind::Line,
     .name = "Line10",
     .left = 240,
     .top = 4680,
     .width = 720,
     .height = 4680,
     .fore_color = kRougeTriangle,
     .border_width = 3},
    {.kind = Kind::Line,
     .name = "Line11",
     .left = 240,
     .top = 4680,
     .width = 480,
     .height = 4320,
     .fore_color = kRougeTriangle,
     .border_width = 3},
    {.kind = Kind::Line,
     .name = "Line12",
     .left = 480,
     .top = 4320,
     .width = 720,
     .height = 4680,
     .fore_color = kRougeTriangle,
     .border_width = 3},
};

// One window's layout in twips. The text box's left edge and width are the same for every window;
// only its top and height vary.
struct Modele {
  const char* nom;
  int largeur;  // client size in twips
  int hauteur;
  bool fond_blanc;  // otherwise the button face
  bool centree;     // centred on the screen, otherwise where the platform puts new windows
  int haut_texte;   // the text box, across the whole width
  int hauteur_texte;
};

// Indexes the table by the Vue's integer value, so the rows must follow the enum's order: chart,
// plan, trace, year.
const Modele& modele(views::Vue vue) {
  static const Modele modeles[] = {
      {"f_aide", 12240, 8040, true, true, 4920, 3135},
      {"f_aide2", 12240, 8010, true, false, 360, 7695},
      {"f_aide3", 12240, 8040, false, false, 360, 7695},
      {"f_aide4", 12225, 8040, false, false, 360, 7695},
  };
  return modeles[static_cast<int>(vue)];
}

// The apogees and challenges of a birth date as the chart draws them: the day, the month
// and the year on a middle row, the sums rising above them, the differences falling below.
QPixmap image_apogees(QSize taille) {
  // Each row's centre lies at 10 %, 30 %, 50 %, 70 % and 90 % of the height for rows 0 to 4, and
  // each square is a sixth of the width. Example: at 60 × 80 pixels, the squares are 10 pixels
  // wide and the middle row sits at y = 40.
  QPixmap image(taille);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = taille.width();
  const double h = taille.height();
  const double cote = w / 6.0;
  auto centre = [&](double colonne, int rang) { return QPointF(w * colonne, h * (0.10 + 0.2 * rang)); };
  auto relier = [&](QPointF a, QPointF b, const QColor& c) {
    p.setPen(QPen(c, 1));
    p.drawLine(a, b);
  };
  auto case_ = [&](QPointF c, const QColor& bord, const QColor& fond) {
    p.setPen(QPen(bord, 1));
    p.setBrush(fond);
    p.drawRect(QRectF(c.x() - cote / 2, c.y() - cote / 2, cote, cote));
  };
  const QColor bleu(0, 0, 160), rouge(192, 0, 0), gris(96, 96, 96);
  const QPointF jour = centre(0.2, 2), mois = centre(0.5, 2), an = centre(0.8, 2);
  const QPointF a1 = centre(0.35, 1), a2 = centre(0.65, 1), a3 = centre(0.5, 0);
  const QPointF d1 = centre(0.35, 3), d2 = centre(0.65, 3), d3 = centre(0.5, 4);
  // The lines are drawn before the squares, so each filled square covers the ends of its lines and
  // they seem to start at its edge.
  for (auto [a, b] : {std::pair{jour, a1}, {mois, a1}, {mois, a2}, {an, a2}, {a1, a3}, {a2, a3}})
    relier(a, b, bleu);
  for (auto [a, b] : {std::pair{jour, d1}, {mois, d1}, {mois, d2}, {an, d2}, {d1, d3}, {d2, d3}})
    relier(a, b, rouge);
  for (QPointF c : {jour, mois, an}) case_(c, gris, QColor(224, 224, 224));
  for (QPointF c : {a1, a2, a3}) case_(c, bleu, QColor(210, 225, 255));
  for (QPointF c : {d1, d2, d3}) case_(c, rouge, QColor(255, 220, 220));
  return image;
}

}  // namespace

// Built once and shared. An entry may be the continuation of the one before it, so the box's lines
// break where these entries do.
const QStringList& FAide::lignes(views::Vue vue) {
  static const QStringList caractere = {
      "Inclusion : Répartition des lettres en fonction de leur valeur numérologique :",
      "Soi : Cases 1-2-3",
      "Famille : Cases 4-5-6",
      "Les autres : Cases 8-9",
      "Lien : Case 7",
      "Idéaux : Cases 1-3-5-7-9 + les lettres K",
      "Matériel : Cases 2-4-6-8 + Les lettres V",
      "Irrésolution : Cases 1-6 + les lettres V",
      "Subconscient : 9 - nombre de karmas",
      "Excentricité : Prénom + JN",
      "",
      "Naissance :",
      "Influence : Jour de naissance + sa réduction",
      "Difficulté : Défi du Jour de naissance",
      "Facilité : 9 -  Difficulté",
      "",
      "Nombre d'équilibre : Initiales du prénom et du nom",
      "Nombre de réalisation : Jour + mois de naissance",
      "Nombre de vie (ou nombre cosmique) : Chemin de vie + somme des lettres",
      "Lettre clé : Initiale du Nom",
      "1ère voyelle : 1ère voyelle du prénom",
  };
  static const QStringList plan = {
      "Année universelle : Année civile en cours",
      "Année personnelle : Climat général de l'année pour vous (Jour et mois de naissance + année civile)",
      "Chiffre de l'âge : Addition des deux âges dans l'année civile",
      "Lettre de passage : 9 ans par lettre du prénom",
      "Aura de la lettre : Lettre de passage + Chemin de vie",
      "Cycle Majeur du nom : 1 lettre du prénom et nom par an",
      "Cycle mineur du nom : 1 lettre du prénom par an",
      "Actif : Excursion sur les lettres du prénom",
      "Passif : Excursion sur les lettres du nom",
      "Essence : Addition de Actif + Passif",
      "Voyelles : Excursion sur les voyelles du prénom et du nom",
      "Consonnes : Excursion sur les consonnes du prénom et du nom",
      "Ambiance = Addition des voyelles et consonnes",
      "Aspects spirituels : Chiffre de l'âge + Année personnelle",
      "Aspects physiques = Lettre de passage + sous-cycle + apogées + essence",
      "Courant Majeur = Lettre de passage + sous-cycle + apogée + essence + âge + année personnelle",
      "Préoccupation majeure = apogée + essence + âge + année personnelle",
      "Profection : Excursion sur les 12 maisons astrologiques",
      "Cycle des anciens : Année de naissance x  années de vie",
      "Arcane de l'âge : Âge + Année personnelle",
  };
  static const QStringList trace = {
      "Apogées : Les 4 périodes de vie déterminées par addition des coordonnées de naissance",
      "Sous-cycles : Les 3 périodes de vie déterminées par les coordonnées de naissance",
      "Lettre de passage : 9 ans par lettre du prénom",
      "Aura de la lettre : Lettre de passage + Chemin de vie",
      "Cycle Majeur du nom : 1 lettre du prénom et nom par an",
      "Cycle mineur du nom : 1 lettre du prénom par an",
      "Actif : Excursion sur les lettres du prénom",
      "Passif : Excursion sur les lettres du nom",
      "Essence : Addition de Actif + Passif",
      "Profection : Excursion sur les 12 maisons astrologiques",
      "Cycle de réalisation : Individialisation - Association - Expression - Travail - Liberté - "
      "Responsabilité - Intériorisation ",
      "- Matérialisation - Accumulation",
      "Cycle de l'existence : Cycle de 7 ans",
  };
  static const QStringList annee = {
      "Année universelle : Vibration de l'année civile",
      "Mois universel : Vibration du mois civil",
      "Année personnelle : Vibration de l'année en cours",
      "Mois personnel : Vibration du mois en cours",
      "Apogées ou trimestres : Les 4 périodes de l'année déterminées par addition des jours de naissance, "
      "mois de ",
      "naissance et année en cours",
      "Difficultés : Comparaison du jour et mois de naissance avec l'année universelle et l'année "
      "personnelle. Ce sont ",
      "des point d'alertes donnés pour l'année. ",
      "Sous-cycles : Divise l'année en 3 périodes de 4 mois (les chiffres entre parenthèses donnent le jour "
      "de ",
      "changement) ",
      "Périodicité : Divise l'année en 7 périodes de 52 jours (les chiffres entre parenthèses donnent le "
      "jour de ",
      "changement) ",
      "Ambiance = Année + Mois + Sous-cycle (les chiffres entre parenthèses donnent le jour de changement)",
      "Résiduel annuel : Influence de l'année précédente",
      "Résiduel mensuel : Influence du mois précédent",
  };
  switch (vue) {
    case views::Vue::Caractere: return caractere;
    case views::Vue::Plan: return plan;
    case views::Vue::Trace: return trace;
    case views::Vue::Annee: return annee;
  }
  // Reached only for a value outside the four views.
  return caractere;
}

// Only the title, system menu and close box are shown, without minimise or maximise buttons.
FAide::FAide(views::Vue vue, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  const Modele& m = modele(vue);
  setObjectName(m.nom);
  setWindowTitle("Définitions");
  // Four windows share the title: a screen reader names the view too.
  ui::read_as_window(this, QStringLiteral("Définitions – %1").arg(QString::fromUtf8(view(vue).title)));
  // Each opening builds a new window, and closing it frees everything built here.
  setAttribute(Qt::WA_DeleteOnClose);
  // The twips sizes are converted to pixels, and the window cannot be resized.
  setFixedSize(ui::px_size(m.largeur, m.hauteur));
  if (m.fond_blanc)
    ui::set_back_color(this, zelto::kBlanc);
  else {
    // Windows without a white ground take the application's button colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
  }

  const ControlSpec titre[] = {{.kind = Kind::Label,
                                .name = "Label1",
                                .left = 0,
                                .top = 0,
                                .width = 12255,
                                .height = 375,
                                .caption = view(vue).title,
                                .font = kPolice12Gras,
                                .back_color = zelto::kJaunePale,
                                .alignment = Qt::AlignHCenter | Qt::AlignTop}};
  ui::build_controls(this, titre);

  // The legend and the picture belong to the character chart alone.
  if (vue == views::Vue::Caractere) {
    ui::build_controls(this, kLegende);
    // The substituted font runs a little wider than the design's: a caption that would be
    // cut at its designed width reaches further right, up to the window's edge.
    for (const ControlSpec& c : kLegende) {
      if (c.kind != Kind::Label) continue;
      QLabel* l = ui::label(this, c.name);
      // The room the text needs, plus the label's own frame and margins, which are the difference
      // between its width and its contents' width. A label is only ever widened, never past the
      // window's right edge.
      const int besoin =
          l->fontMetrics().horizontalAdvance(l->text()) + l->width() - l->contentsRect().width();
      if (besoin > l->width()) l->resize(std::min(besoin, width() - l->x()), l->height());
    }
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(ui::px_rect(120, 3000, 900, 1200));
    // Drawn after setGeometry so the picture matches the label's final pixel size.
    image->setPixmap(image_apogees(image->size()));
  }

  auto* texte = new QPlainTextEdit(this);
  texte->setObjectName("Text1");
  texte->setGeometry(ui::px_rect(0, m.haut_texte, 12255, m.hauteur_texte));
  texte->setFont(ui::make_font("MS Sans Serif", 12));
  texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The trailing newline leaves an empty last line after the definitions.
  texte->setPlainText(lignes(vue).join('\n') + '\n');
  // The box is read out under the same name as its window.
  texte->setAccessibleName(accessibleName());

  // Only the character chart's window is centred. screen() can be null before the window is shown,
  // hence the fallback to the primary screen.
  if (m.centree) {
    const QScreen* ecran = screen() ? screen() : QApplication::primaryScreen();
    if (ecran) {
      QRect cadre(QPoint(0, 0), size());
      cadre.moveCenter(ecran->availableGeometry().center());
      move(cadre.topLeft());
    }
  }
}

void FAide::keyPressEvent(QKeyEvent* evenement) {
  // Escape alone, or from the keypad, closes the window. Any other key or modifier goes to
  // QWidget.
  if (evenement->key() == Qt::Key_Escape && !(evenement->modifiers() & ~Qt::KeypadModifier))
    close();
  else
    QWidget::keyPressEvent(evenement);
}

}  // namespace shell
