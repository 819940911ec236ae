// The installed printers through CUPS, built as a module of their own: Qt's print support
// and libcups (with GnuTLS, Kerberos and Avahi behind it) are loaded only when the program
// first asks for a printer, not at every start (see printers() in printing.cpp).
#include <cups/cups.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtGlobal>

#include "ui/printing.h"

namespace {

class ImprimantesCups final : public ui::Printers {
 public:
  QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
  QString default_printer() const override { return QPrinterInfo::defaultPrinterName(); }

  std::optional<QPageLayout> a4_landscape_page(const QString& nom) const override {
    // Qt keeps its previous printer when asked for an unknown name: check what it chose.
    const QPrinterInfo info = QPrinterInfo::printerInfo(nom);
    if (info.isNull() || info.printerName() != nom) return std::nullopt;
    QPrinter imprimante(info, QPrinter::HighResolution);
    if (!imprimante.isValid() || imprimante.printerName() != nom) return std::nullopt;
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Landscape);
    return imprimante.pageLayout();
  }

  // Qt's own CUPS engine drops the scheduler's answer, so a refused job would vanish
  // without a word: the document is queued here and the answer read.
  ui::PrintFailure send(const QString& nom, const QString& fichier_pdf, const QString& titre) override {
    cups_option_t* options = nullptr;
    int n = cupsAddOption("media", "A4", 0, &options);
    const int travail =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, nom.toLocal8Bit().constData(),
                       QFile::encodeName(fichier_pdf).constData(), titre.toUtf8().constData(), n, options);
    cupsFreeOptions(n, options);
    if (travail > 0) return std::nullopt;
    return ui::PrintError{QStringLiteral("L'imprimante « %1 » a refusé le document : %2.")
                              .arg(nom, QString::fromUtf8(cupsLastErrorString()))};
  }
};

}  // namespace

// What the program looks up in the module.
extern "C" Q_DECL_EXPORT ui::Printers* zelto_cups_printers() {
  static ImprimantesCups imprimantes;
  return &imprimantes;
}
