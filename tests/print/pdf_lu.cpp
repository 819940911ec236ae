/*
 * Reads a PDF through poppler's command-line tools, and every call goes through lancer, which runs
 * a program under a time limit and returns its standard output. lire_pdf takes page sizes and
 * rotations from pdfinfo, the word boxes of each page from pdftotext -bbox, and the laid-out text,
 * all into one PdfLu. texte_page and image_page run a tool again for a single page later, using
 * the path kept in the PdfLu.
 */
#include "pdf_lu.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "tests/support/process_run_qt.h"

namespace test_impression {

QByteArray lancer(const QString& programme, const QStringList& arguments, int limite_ms, int* statut,
                  QByteArray* erreurs) {
  const test_support::ProcessRun r =
      test_support::run_process(programme, arguments, QProcessEnvironment::systemEnvironment(), limite_ms);
  if (statut) *statut = r.status;
  // For status -1 or -2 the result is empty and erreurs is left as passed; any other status, even
  // a non-zero exit, still returns the output.
  if (r.status == -1 || r.status == -2) return {};
  if (erreurs) *erreurs = QByteArray::fromStdString(r.err);
  return QByteArray::fromStdString(r.out);
}

std::vector<Mot> PdfLu::trouver(int page, const QString& t) const {
  std::vector<Mot> r;
  // A page out of range gives an empty list rather than an exception.
  if (page < 0 || page >= static_cast<int>(mots.size())) return r;
  for (const Mot& m : mots[page])
    if (m.texte == t) r.push_back(m);
  return r;
}

QString PdfLu::texte_page(int page) const {
  // pdftotext counts pages from 1, so page 0 becomes "-f 1 -l 1".
  const QString n = QString::number(page + 1);
  return QString::fromUtf8(lancer("pdftotext", {"-layout", "-f", n, "-l", n, chemin, "-"}));
}

std::string texte_lu(const QString& chemin) { return lancer("pdftotext", {chemin, "-"}).toStdString(); }

PdfLu lire_pdf(const QString& chemin) {
  PdfLu r;
  r.chemin = chemin;
  int statut = 0;
  QByteArray erreurs;
  const QString info =
      QString::fromUtf8(lancer("pdfinfo", {"-f", "1", "-l", "9999", chemin}, 30000, &statut, &erreurs));
  // On failure only erreur is set, and pages, words and text stay empty; callers check erreur
  // first.
  if (statut != 0) {
    r.erreur = QStringLiteral("pdfinfo %1 : %2").arg(statut).arg(QString::fromUtf8(erreurs));
    return r;
  }
  static const QRegularExpression taille(R"(^Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption);
  static const QRegularExpression rotation(R"(^Page\s+(\d+) rot:\s+(\d+))",
                                           QRegularExpression::MultilineOption);
  // "Page    2 size: 841.89 x 595.28 pts" adds a size of (841.89, 595.28). Sizes are appended in
  // the order the lines appear.
  for (auto it = taille.globalMatch(info); it.hasNext();) {
    const auto m = it.next();
    r.pages.emplace_back(m.captured(2).toDouble(), m.captured(3).toDouble());
  }
  for (auto it = rotation.globalMatch(info); it.hasNext();) {
    const auto m = it.next();
    const int i = m.captured(1).toInt() - 1;
    // A rotation of 90 or 270 gives 90 modulo 180 and swaps width and height, so sizes are as
    // displayed; 0 and 180 keep them. The index check skips rot lines for pages without a size.
    if (i >= 0 && i < r.nombre_pages() && (m.captured(2).toInt() % 180) == 90) r.pages[i].transpose();
  }

  const QByteArray xml = lancer("pdftotext", {"-bbox", chemin, "-"});
  QXmlStreamReader lecteur(xml);
  while (!lecteur.atEnd()) {
    lecteur.readNext();
    if (!lecteur.isStartElement()) continue;
    // Each page element opens a new word list, so mots is indexed like pages; a word before any
    // page is dropped by the empty check.
    if (lecteur.name() == QLatin1String("page")) {
      r.mots.emplace_back();
    } else if (lecteur.name() == QLatin1String("word") && !r.mots.empty()) {
      const auto a = lecteur.attributes();
      const double x0 = a.value("xMin").toDouble(), y0 = a.value("yMin").toDouble();
      const double x1 = a.value("xMax").toDouble(), y1 = a.value("yMax").toDouble();
      // readElementText reads up to the word's end tag, so the loop continues after the word.
      r.mots.back().push_back({lecteur.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
  }
  r.texte = QString::fromUtf8(lancer("pdftotext", {"-layout", chemin, "-"}));
  return r;
}

QImage image_page(const QString& chemin, int page, int dpi) {
  QTemporaryDir dossier;
  const QString n = QString::number(page + 1);
  const QString base = dossier.filePath("page");
  // -singlefile writes base plus ".png" with no page-number suffix, which is the name loaded
  // below. If pdftoppm fails, the image is null.
  lancer("pdftoppm", {"-r", QString::number(dpi), "-f", n, "-l", n, "-singlefile", "-png", chemin, base});
  return QImage(base + ".png");
}

}  // namespace test_impression
