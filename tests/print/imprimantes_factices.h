// Printers that exist only in memory: what each document sent to them held, and which of
// them refuse documents. Installed for the lifetime of the object, with a stand-in for the
// file chooser of "Fichier PDF".
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "ui/printing.h"

namespace test_impression {

class FakePrinters final : public ui::Printers {
 public:
  struct Envoi {
    QString imprimante;
    QString fichier;  // a copy of the document as it was sent
    QString titre;
  };

  FakePrinters(QStringList noms, QString defaut) : noms_(std::move(noms)), defaut_(std::move(defaut)) {
    ui::replace_printers(this);
  }
  ~FakePrinters() override { ui::replace_printers(nullptr); }
  FakePrinters(const FakePrinters&) = delete;
  FakePrinters& operator=(const FakePrinters&) = delete;

  QStringList names() const override { return noms_; }
  QString default_printer() const override { return defaut_; }
  std::optional<QPageLayout> a4_landscape_page(const QString& nom) const override {
    if (!noms_.contains(nom)) return std::nullopt;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
  }
  ui::PrintFailure send(const QString& nom, const QString& fichier_pdf, const QString& titre) override {
    if (refusees.contains(nom)) return ui::PrintError{QStringLiteral("L'imprimante « %1 » refuse.").arg(nom)};
    const QString copie = dossier_.filePath(QStringLiteral("envoi-%1.pdf").arg(++numero_));
    QFile::copy(fichier_pdf, copie);
    envois.push_back({nom, copie, titre});
    return std::nullopt;
  }

  QStringList noms_;
  QString defaut_;
  QStringList refusees;
  std::vector<Envoi> envois;

 private:
  QTemporaryDir dossier_;
  int numero_ = 0;
};

class ChoixFactice final : public ui::PdfFileChooser {
 public:
  ChoixFactice() { ui::replace_pdf_file_chooser(this); }
  ~ChoixFactice() override { ui::replace_pdf_file_chooser(nullptr); }
  ChoixFactice(const ChoixFactice&) = delete;
  ChoixFactice& operator=(const ChoixFactice&) = delete;

  std::optional<QString> ask(QWidget*, const QString& propose) override {
    proposes.push_back(propose);
    return reponse;
  }

  std::optional<QString> reponse;  // nothing: the user gives up
  std::vector<QString> proposes;
};

}  // namespace test_impression
