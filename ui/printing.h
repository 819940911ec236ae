// Printing: the installed printers, the current printer, and the document that the
// analysis windows add their pages to.
//
// The print dialog makes a printer current (`select_printer`), each window it prints adds
// its page or pages to `document()`, and the dialog ends the document once
// (`finish_document`), so that all chosen windows come out as one print job. Pages are
// A4 landscape. A window is drawn with QWidget::render (vector text); a text report is
// set in its fixed-pitch font with its tab stops and paginated.
//
// Besides the installed printers there is one more destination, "Fichier PDF": the same
// document written into a PDF file chosen by the user.
//
// Failures are values with a French message, shown by whoever asked for the printing.
#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

struct PrintError {
  QString message;
};
using PrintFailure = std::optional<PrintError>;

// The last entry of the printer list: print into a PDF file.
inline const QString kFichierPdf = QStringLiteral("Fichier PDF");

// The installed printers and their spooler, behind an interface that tests replace.
class Printers {
 public:
  virtual ~Printers() = default;
  // Device names, in the platform's order.
  virtual QStringList names() const = 0;
  // The user's default printer; empty when there is none.
  virtual QString default_printer() const = 0;
  // The A4 landscape page of an installed printer (its printable area); nothing when no
  // installed printer has that name.
  virtual std::optional<QPageLayout> a4_landscape_page(const QString& nom) const = 0;
  // Queues a finished PDF document on the printer; the error when the printer refuses it.
  virtual PrintFailure send(const QString& nom, const QString& fichier_pdf, const QString& titre) = 0;
};

// The printers in use: the platform's (CUPS) unless replaced. The platform's come from the
// module modules/zelto-printers.so beside the program, loaded on first use; without it none are
// listed and "Fichier PDF" still works.
Printers& printers();
// Where that module is, for programs that do not sit beside it (the tests); before first use.
void set_printers_module(const QString& chemin);
// Replaces them (nullptr restores the platform's). The caller keeps ownership. Resets the
// current printer to the new default.
void replace_printers(Printers* i);

// The printer list as the print dialog shows it: the installed printers, then "Fichier PDF".
QStringList printer_list();

// The device name of the current printer ("Fichier PDF" for the PDF file); at start the
// default printer, empty when there is none.
QString current_printer();

// Makes the entry of the printer list named exactly `printer_name` current; false, with
// nothing changed, when there is none. Never falls back to another printer.
bool select_printer(QString printer_name);

// Makes the printer current when it was built current again when it ends, without asking
// the platform for its printers: a print into a PDF file never loads them.
class CurrentPrinterGuard {
 public:
  CurrentPrinterGuard();
  ~CurrentPrinterGuard();
  CurrentPrinterGuard(const CurrentPrinterGuard&) = delete;
  CurrentPrinterGuard& operator=(const CurrentPrinterGuard&) = delete;

 private:
  std::optional<QString> avant_;  // none: not read from the platform yet
};

// The file that "Fichier PDF" writes into.
QString pdf_file();
void set_pdf_file(const QString& chemin);

// "Zelto - Marie Dupont.pdf" in the user's documents folder; characters that a file name
// cannot hold are replaced by "_".
QString proposed_pdf_file(const QString& prenom, const QString& nom);

// Asks the user where to write the PDF file, behind an interface that tests replace.
class PdfFileChooser {
 public:
  virtual ~PdfFileChooser() = default;
  // The chosen path, or nothing when the user gives up.
  virtual std::optional<QString> ask(QWidget* parent, const QString& propose) = 0;
};
PdfFileChooser& pdf_file_chooser();
void replace_pdf_file_chooser(PdfFileChooser* c);

// The name the user chose in the file dialog, with ".pdf" added when it has no extension.
// The file dialog asked before replacing the name as typed, not the completed one: when a
// file of the completed name exists, the user is asked here (Yes/No, through messages());
// nothing on No.
std::optional<QString> complete_pdf_file_name(QWidget* parent, QString chemin);

// A table set on paper: a title line, then a header row and the rows, as many pages as the
// rows need, the title line and the header row again at the top of every page. The first
// column holds the row headers; `weights` share the page's width between the columns.
struct PrintedTable {
  struct Cell {
    QString text;
    std::optional<QColor> color;  // none: black
  };
  struct Row {
    std::vector<Cell> cells;  // one per column
    bool bold = false;
  };
  QString title;
  std::vector<QString> header;  // one per column
  std::vector<double> weights;  // one per column
  std::vector<Row> rows;
};

// The pages of one print job, on one printer or into one PDF file. Nothing is opened before
// the first page; the document goes to its printer (or its file is written) only at
// `finish`. Once a step has failed, every further step reports that failure.
class PrintJob {
 public:
  // `imprimante` is a device name or kFichierPdf (then `fichier` is the PDF file).
  PrintJob(QString imprimante, QString fichier, QString titre);
  ~PrintJob();  // abandons what was not ended
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // One page: the window and its visible children as they are on screen, scaled to fit
  // the printable area with their proportions kept, at the top of the page, centred.
  PrintFailure print_window(QWidget& fenetre);
  // As many pages as the text needs, in `police`, tab stops every `tabulation_points`.
  PrintFailure print_text(const QString& texte, const QFont& police, double tabulation_points);
  // As many pages as the table needs, starting on a new page.
  PrintFailure print_table(const PrintedTable& table, const QFont& police);
  // Ends the document and sends it (or writes the file). Without pages nothing is sent.
  PrintFailure finish();
  // Drops the pages: nothing is sent, the PDF file is left as it was.
  void abandon();

  int pages() const;

 private:
  struct Etat;
  std::unique_ptr<Etat> e_;
};

// The document of the current printer: created on first use, for the current printer as
// it is then, and shared by every window that prints until it is ended or abandoned.
PrintJob& document();
// Ends the running document (nothing when none runs).
PrintFailure finish_document();
void abandon_document();
// "OK" of a print dialog: the printer `choice` made current for `job`, which prints one
// whole document; for "Fichier PDF" the file is asked first, `pdf_name` proposed (no file
// asked when there is none). Afterwards `previous` is the current printer again (when not
// empty) and a failure is shown to the user. False when the user gave no file: nothing was
// printed and the dialog stays open.
bool print_on_choice(QWidget* dialog, const QString& choice, const QString& previous,
                     const std::optional<QString>& pdf_name, const std::function<PrintFailure()>& job);
// Whether a document runs, and how many pages it has.
bool document_running();
// The title the next document gets in the printer's queue and the PDF's properties.
void set_document_title(const QString& titre);

}  // namespace ui
