#include "ui/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/error_cause.h"
#include "ui/busy.h"
#include "ui/french.h"
#include "ui/messages.h"

namespace ui {

namespace {

// A PDF file has no printer to ask for its printable area: a margin that any printer the
// file may later go to can print inside.
constexpr double kMargePdfMm = 10.0;

PrintError erreur(const QString& message) { return PrintError{message}; }

// What stands for the installed printers when their module cannot be loaded: none are
// listed and "Fichier PDF" still works.
class SansImprimantes final : public Printers {
 public:
  QStringList names() const override { return {}; }
  QString default_printer() const override { return {}; }
  std::optional<QPageLayout> a4_landscape_page(const QString&) const override { return std::nullopt; }
  PrintFailure send(const QString& nom, const QString&, const QString&) override {
    return erreur(QStringLiteral("L'imprimante « %1 » n'est pas installée.").arg(nom));
  }
};

class ChoixParDialogue final : public PdfFileChooser {
 public:
  // The name proposed, in the folder last chosen while the program runs.
  std::optional<QString> ask(QWidget* parent, const QString& propose) override {
    const QString depart =
        last_folder_.isEmpty() ? propose : QDir(last_folder_).filePath(QFileInfo(propose).fileName());
    QFileDialog dialogue(parent, QStringLiteral("Imprimer dans un fichier PDF"), depart,
                         QStringLiteral("Documents PDF (*.pdf)"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.selectFile(depart);
    use_french_formats(dialogue);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::nullopt;
    const QString chemin = dialogue.selectedFiles().constFirst();
    if (chemin.isEmpty()) return std::nullopt;
    last_folder_ = QFileInfo(chemin).absolutePath();
    return complete_pdf_file_name(parent, chemin);
  }

 private:
  QString last_folder_;
};

struct Etat {
  Printers* imprimantes = nullptr;  // nullptr: CUPS
  QString module;                   // empty: the printers module beside the program
  std::optional<QString> courante;  // read from the platform on first use
  QString fichier_pdf;
  QString title = QStringLiteral("Zelto Version Pro");
  std::unique_ptr<PrintJob> document;
  PdfFileChooser* choix = nullptr;  // nullptr: the file dialog
};

Etat& etat() {
  static Etat e;
  return e;
}

// Pages are laid out in the screen's logical pixels, so that a window drawn on paper uses
// the same font metrics as on screen and its text stays inside its labels.
int resolution_ecran() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const int dpi = ecran ? qRound(ecran->logicalDotsPerInchY()) : 0;
  return dpi > 0 ? dpi : 96;
}

// The installed printers live in a module that brings Qt's print support and libcups with
// it: loaded once, when a printer is first asked for.
Printers& imprimantes_du_systeme() {
  static Printers* const imprimantes = [] {
    const QString chemin = etat().module.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                         QStringLiteral("/" ZELTO_PRINTERS_MODULE)
                                                   : etat().module;
    QLibrary module(chemin);
    using Fabrique = Printers* (*)();
    if (const auto fabrique = reinterpret_cast<Fabrique>(module.resolve("zelto_cups_printers")))
      return fabrique();
    static SansImprimantes aucune;
    return static_cast<Printers*>(&aucune);
  }();
  return *imprimantes;
}

}  // namespace

Printers& printers() { return etat().imprimantes ? *etat().imprimantes : imprimantes_du_systeme(); }

void set_printers_module(const QString& chemin) { etat().module = chemin; }

void replace_printers(Printers* i) {
  abandon_document();
  etat().imprimantes = i;
  etat().courante.reset();
}

QStringList printer_list() {
  QStringList noms = printers().names();
  noms.append(kFichierPdf);
  return noms;
}

QString current_printer() {
  Etat& e = etat();
  if (!e.courante) e.courante = printers().default_printer();
  return *e.courante;
}

bool select_printer(QString printer_name) {
  // "Fichier PDF" is always the last entry of the list: no need to ask for the printers.
  if (printer_name != kFichierPdf && !printers().names().contains(printer_name)) return false;
  etat().courante = printer_name;
  return true;
}

CurrentPrinterGuard::CurrentPrinterGuard() : avant_(etat().courante) {}
CurrentPrinterGuard::~CurrentPrinterGuard() { etat().courante = avant_; }

QString pdf_file() { return etat().fichier_pdf; }
void set_pdf_file(const QString& chemin) { etat().fichier_pdf = chemin; }

QString proposed_pdf_file(const QString& prenom, const QString& nom) {
  QString personne = (prenom.trimmed() + QLatin1Char(' ') + nom.trimmed()).trimmed();
  QString base = personne.isEmpty() ? QStringLiteral("Zelto") : QStringLiteral("Zelto - ") + personne;
  // The names come from the user: none of their characters may lead the path elsewhere.
  for (QChar& c : base) {
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
      c = QLatin1Char('_');
  }
  QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dossier.isEmpty()) dossier = QDir::homePath();
  return QDir(dossier).filePath(base + QStringLiteral(".pdf"));
}

std::optional<QString> complete_pdf_file_name(QWidget* parent, QString chemin) {
  if (!QFileInfo(chemin).suffix().isEmpty()) return chemin;
  chemin += QStringLiteral(".pdf");
  if (QFileInfo::exists(chemin) &&
      !messages().ask_yes_no(parent, QStringLiteral("Attention"),
                             QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?")
                                 .arg(QDir::toNativeSeparators(chemin))))
    return std::nullopt;
  return chemin;
}

PdfFileChooser& pdf_file_chooser() {
  static ChoixParDialogue dialogue;
  return etat().choix ? *etat().choix : dialogue;
}
void replace_pdf_file_chooser(PdfFileChooser* c) { etat().choix = c; }

// ---------------------------------------------------------------------------------------

struct PrintJob::Etat {
  QString imprimante;
  QString fichier;
  QString title;
  // Declared before the writer and the painter, destroyed after them.
  std::unique_ptr<QSaveFile> sortie_fichier;
  std::unique_ptr<QFile> sortie_directe;  // a device or a pipe: written in place
  std::unique_ptr<QTemporaryFile> sortie_spool;
  std::unique_ptr<QPdfWriter> pdf;
  QPainter peintre;
  int pages = 0;
  bool fini = false;
  PrintFailure failure;

  // Qt's own texts for a file that cannot be written are English: the cause is told from
  // the system error of the failing call, else from what the path is.
  QString cause(int err) const {
    const QFileInfo info(fichier);
    if (info.isDir()) {
      err = EISDIR;
    } else if (!info.exists() && !info.absoluteDir().exists()) {
      err = ENOENT;
    } else if (info.exists() && !info.isWritable()) {
      err = EACCES;
    }
    return QString::fromStdString(zelto::error_cause(err));
  }
  QString ne_peut_etre_ecrit(int err) const {
    return QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2.")
        .arg(QDir::toNativeSeparators(fichier), cause(err));
  }

  PrintFailure echouer(const QString& message) {
    failure = erreur(message);
    return failure;
  }

  PrintFailure commencer() {
    if (failure) return failure;
    if (fini) return echouer(QStringLiteral("Le document est déjà terminé."));
    if (pdf) return std::nullopt;
    QPageLayout page;
    QIODevice* sortie = nullptr;
    if (imprimante.isEmpty()) {
      return echouer(QStringLiteral("Aucune imprimante n'est choisie : installez une imprimante "
                                    "ou choisissez « %1 ».")
                         .arg(kFichierPdf));
    }
    if (imprimante == kFichierPdf) {
      if (fichier.isEmpty()) return echouer(QStringLiteral("Aucun fichier PDF n'est choisi."));
      page =
          QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                      QMarginsF(kMargePdfMm, kMargePdfMm, kMargePdfMm, kMargePdfMm), QPageLayout::Millimeter);
      // A regular file is written beside and renamed over the old one when complete; a
      // device or a pipe (/dev/stdout) cannot be renamed over, it is written in place.
      const QFileInfo info(fichier);
      errno = 0;
      if (info.exists() && !info.isFile() && !info.isDir()) {
        sortie_directe = std::make_unique<QFile>(fichier);
        if (!sortie_directe->open(QIODevice::WriteOnly)) return echouer(ne_peut_etre_ecrit(errno));
        sortie = sortie_directe.get();
      } else {
        sortie_fichier = std::make_unique<QSaveFile>(fichier);
        if (!sortie_fichier->open(QIODevice::WriteOnly)) return echouer(ne_peut_etre_ecrit(errno));
        sortie = sortie_fichier.get();
      }
    } else {
      const std::optional<QPageLayout> a4 = printers().a4_landscape_page(imprimante);
      if (!a4) return echouer(QStringLiteral("L'imprimante « %1 » n'est pas installée.").arg(imprimante));
      page = *a4;
      sortie_spool = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath("zelto-XXXXXX.pdf"));
      errno = 0;
      if (!sortie_spool->open()) {
        return echouer(QStringLiteral("Le document pour l'imprimante « %1 » ne peut pas être préparé : %2.")
                           .arg(imprimante, QString::fromStdString(zelto::error_cause(errno))));
      }
      sortie = sortie_spool.get();
    }
    pdf = std::make_unique<QPdfWriter>(sortie);
    pdf->setPageLayout(page);
    pdf->setResolution(resolution_ecran());
    pdf->setTitle(title);
    pdf->setCreator(QStringLiteral("Zelto Version Pro"));
    if (!peintre.begin(pdf.get())) return echouer(QStringLiteral("Le document ne peut pas être commencé."));
    return std::nullopt;
  }

  PrintFailure page_suivante() {
    if (pages > 0 && !pdf->newPage())
      return echouer(QStringLiteral("Une nouvelle page ne peut pas être commencée."));
    ++pages;
    return std::nullopt;
  }

  void fermer() {
    if (peintre.isActive()) peintre.end();
    fini = true;
  }
};

PrintJob::PrintJob(QString imprimante, QString fichier, QString titre) : e_(std::make_unique<Etat>()) {
  e_->imprimante = std::move(imprimante);
  e_->fichier = std::move(fichier);
  e_->title = std::move(titre);
}

PrintJob::~PrintJob() { abandon(); }

PrintFailure PrintJob::print_window(QWidget& fenetre) {
  if (auto e = e_->commencer()) return e;
  if (auto e = e_->page_suivante()) return e;
  const QSize taille = fenetre.size();
  if (taille.isEmpty()) return std::nullopt;
  QPainter& p = e_->peintre;
  const double largeur = e_->pdf->width();
  const double hauteur = e_->pdf->height();
  const double echelle = std::min(largeur / taille.width(), hauteur / taille.height());
  p.save();
  p.translate((largeur - taille.width() * echelle) / 2.0, 0.0);
  p.scale(echelle, echelle);
  // Drawn straight onto the PDF: a QPrinter target would make Qt go through a pixmap.
  fenetre.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  p.restore();
  return std::nullopt;
}

PrintFailure PrintJob::print_text(const QString& texte, const QFont& police, double tabulation_points) {
  if (auto e = e_->commencer()) return e;
  QPdfWriter& pdf = *e_->pdf;
  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&pdf);
  doc.setDocumentMargin(0);
  doc.setDefaultFont(police);
  QTextOption option;
  option.setTabStopDistance(tabulation_points * pdf.resolution() / 72.0);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  doc.setDefaultTextOption(option);
  QString lignes = texte;
  lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  doc.setPlainText(lignes);
  const double largeur = pdf.width();
  const double hauteur = pdf.height();
  // With a page size the layout moves a line that would cross the foot of a page to the
  // top of the next one; each line is then drawn on its own page only, so that no page
  // holds a clipped copy of its neighbour's first line.
  doc.setPageSize(QSizeF(largeur, hauteur));
  doc.pageCount();
  QPainter& p = e_->peintre;
  int page = -1;
  for (QTextBlock bloc = doc.begin(); bloc.isValid(); bloc = bloc.next()) {
    const QTextLayout* mise = bloc.layout();
    for (int i = 0; i < mise->lineCount(); ++i) {
      const QTextLine ligne = mise->lineAt(i);
      const double haut = mise->position().y() + ligne.y();
      const int sa_page = std::max(0, static_cast<int>(std::floor((haut + 0.01) / hauteur)));
      while (page < sa_page) {
        if (auto e = e_->page_suivante()) return e;
        ++page;
      }
      p.save();
      p.setPen(Qt::black);
      ligne.draw(&p, QPointF(mise->position().x(), mise->position().y() - sa_page * hauteur));
      p.restore();
    }
  }
  return std::nullopt;
}

PrintFailure PrintJob::print_table(const PrintedTable& table, const QFont& police) {
  if (auto e = e_->commencer()) return e;
  QPdfWriter& pdf = *e_->pdf;
  QPainter& p = e_->peintre;
  const double largeur = pdf.width();
  const double hauteur = pdf.height();
  QFont normale(police, &pdf);
  QFont grasse(normale);
  grasse.setBold(true);
  QFont titre(grasse);
  titre.setPointSizeF(police.pointSizeF() * 1.4);
  const double ligne = QFontMetricsF(grasse, &pdf).height() * 1.35;
  const double haut_titre = QFontMetricsF(titre, &pdf).height() * 1.6;
  const double marge = ligne * 0.2;

  double somme = 0;
  for (double w : table.weights) somme += w;
  std::vector<double> gauches{0.0};
  for (double w : table.weights) gauches.push_back(gauches.back() + largeur * w / (somme > 0 ? somme : 1));

  auto cellule = [&](std::size_t k, double y, const QString& texte, const QColor& couleur, const QFont& f) {
    const QRectF r(gauches[k] + marge, y, gauches[k + 1] - gauches[k] - 2 * marge, ligne);
    p.setFont(f);
    p.setPen(couleur);
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               QFontMetricsF(f, &pdf).elidedText(texte, Qt::ElideRight, r.width()));
  };
  // The title line and the header row: the top of every page.
  auto entete = [&]() -> PrintFailure {
    if (auto e = e_->page_suivante()) return e;
    p.setFont(titre);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, largeur, haut_titre), Qt::AlignLeft | Qt::AlignTop, table.title);
    for (std::size_t k = 0; k < table.header.size() && k + 1 < gauches.size(); ++k)
      cellule(k, haut_titre, table.header[k], Qt::black, grasse);
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(QPointF(0, haut_titre + ligne), QPointF(largeur, haut_titre + ligne));
    return std::nullopt;
  };

  if (auto e = entete()) return e;
  double y = haut_titre + ligne;
  for (const PrintedTable::Row& rangee : table.rows) {
    if (y + ligne > hauteur) {
      if (auto e = entete()) return e;
      y = haut_titre + ligne;
    }
    for (std::size_t k = 0; k < rangee.cells.size() && k + 1 < gauches.size(); ++k) {
      const PrintedTable::Cell& c = rangee.cells[k];
      cellule(k, y, c.text, c.color.value_or(QColor(Qt::black)), rangee.bold ? grasse : normale);
    }
    y += ligne;
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0));
    p.drawLine(QPointF(0, y), QPointF(largeur, y));
  }
  return std::nullopt;
}

PrintFailure PrintJob::finish() {
  Etat& e = *e_;
  if (e.failure) return e.failure;
  if (e.fini) return std::nullopt;
  if (!e.pdf) {
    e.fini = true;
    return std::nullopt;
  }
  errno = 0;  // what the writes of the end of the document fail with, if they do
  const bool ecrit = e.peintre.end();
  e.fini = true;
  // Every write counts: the PDF writer does not look at what its device returns.
  const bool complet = e.sortie_fichier   ? ecrit && e.sortie_fichier->commit()
                       : e.sortie_directe ? ecrit && e.sortie_directe->flush() &&
                                                e.sortie_directe->error() == QFileDevice::NoError
                                          : true;
  if (e.sortie_fichier || e.sortie_directe) {
    if (!complet) {
      return e.echouer(QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.")
                           .arg(QDir::toNativeSeparators(e.fichier), e.cause(errno)));
    }
    return std::nullopt;
  }
  if (!ecrit || !e.sortie_spool->flush()) {
    return e.echouer(
        QStringLiteral("Le document pour l'imprimante « %1 » n'a pas pu être préparé.").arg(e.imprimante));
  }
  if (auto refus = printers().send(e.imprimante, e.sortie_spool->fileName(), e.title)) {
    e.failure = refus;
    return refus;
  }
  return std::nullopt;
}

void PrintJob::abandon() {
  Etat& e = *e_;
  if (e.fini) return;
  e.fermer();
  if (e.sortie_fichier) e.sortie_fichier->cancelWriting();
}

int PrintJob::pages() const { return e_->pages; }

// ---------------------------------------------------------------------------------------

PrintJob& document() {
  Etat& e = etat();
  if (!e.document) e.document = std::make_unique<PrintJob>(current_printer(), e.fichier_pdf, e.title);
  return *e.document;
}

PrintFailure finish_document() {
  std::unique_ptr<PrintJob> d = std::move(etat().document);
  return d ? d->finish() : std::nullopt;
}

void abandon_document() {
  std::unique_ptr<PrintJob> d = std::move(etat().document);
  if (d) d->abandon();
}

bool document_running() { return etat().document != nullptr; }

void set_document_title(const QString& titre) { etat().title = titre; }

bool print_on_choice(QWidget* dialog, const QString& choice, const QString& previous,
                     const std::optional<QString>& pdf_name, const std::function<PrintFailure()>& job) {
  if (choice == kFichierPdf && pdf_name) {
    const std::optional<QString> chemin = pdf_file_chooser().ask(dialog, *pdf_name);
    if (!chemin) return false;
    set_pdf_file(*chemin);
  }
  // A name typed by hand that no printer has leaves the current printer as it was.
  select_printer(choice);
  PrintFailure echec;
  {
    BusyCursor occupe;
    echec = job();
  }
  if (!previous.isEmpty()) select_printer(previous);
  if (echec) messages().show(dialog, QStringLiteral("Erreur"), echec->message, Icon::Exclamation);
  return true;
}

}  // namespace ui
