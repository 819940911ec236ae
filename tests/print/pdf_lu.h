// What a PDF file holds, read with poppler's command-line tools (pdfinfo, pdftotext,
// pdftoppm), so that tests check the document a printer or a reader really gets.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace test_impression {

struct Mot {
  QString texte;
  QRectF boite;  // in points, from the top-left corner of the page
};

struct PdfLu {
  QString erreur;                      // empty when the file could be read
  std::vector<QSizeF> pages;           // size in points of each page, as displayed (rotation applied)
  std::vector<std::vector<Mot>> mots;  // the words of each page
  QString texte;                       // the whole text, lines kept (pdftotext -layout)

  int nombre_pages() const { return static_cast<int>(pages.size()); }
  // The words of a page that read `texte` (one word, no blank).
  std::vector<Mot> trouver(int page, const QString& texte) const;
  // The text of one page (pdftotext -layout).
  QString texte_page(int page) const;
  QString chemin;
};

PdfLu lire_pdf(const QString& chemin);

// The text of the whole file in reading order (pdftotext without -layout).
std::string texte_lu(const QString& chemin);

// Page `page` (from 0) as an image, `dpi` dots per inch.
QImage image_page(const QString& chemin, int page, int dpi);

// Runs a program with a time limit; its standard output, or empty on failure.
QByteArray lancer(const QString& programme, const QStringList& arguments, int limite_ms = 30000,
                  int* statut = nullptr, QByteArray* erreurs = nullptr);

inline constexpr double kA4Long = 841.89;  // points
inline constexpr double kA4Court = 595.28;

}  // namespace test_impression
