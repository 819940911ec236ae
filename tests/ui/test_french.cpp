// Qt's own texts are French whatever the machine's language: the translations are read
// from Qt's translations folder, not chosen from LANG.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "ui/french.h"

namespace ui {
namespace {

// "&Copier\tCtrl+C" -> "Copier"
QStringList texts(const QMenu& menu) {
  QStringList t;
  for (const QAction* a : menu.actions())
    if (!a->isSeparator()) t << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  return t;
}

// Each test starts from the machine's own locale (CTest runs these in English), as the
// program does, so that what the French set-up forgets shows.
class French : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default locale is reset to the system's before each test, so a French default left by an
    // earlier test does not hide a missing set-up step.
    QLocale::setDefault(QLocale::system());
    ASSERT_TRUE(install_french()) << "no qtbase_fr.qm in " << qt_translations_folder().toStdString();
  }
};

TEST(FrenchSetUp, MakesFrenchTheLocaleOverTheMachinesOwn) {
  QLocale::setDefault(QLocale::system());
  // The before-and-after comparison only proves something when the machine's locale is not French.
  if (QLocale().language() == QLocale::French) GTEST_SKIP() << "the machine itself speaks French";
  EXPECT_EQ(QLocale().formattedDataSize(2048), "2.00 KiB");
  ASSERT_TRUE(install_french());
  // "KiB" turning into "Kio" with a decimal comma shows the default locale itself changed, not
  // just the translated strings.
  EXPECT_EQ(QLocale().formattedDataSize(2048), "2,00 Kio");
  EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat), "dimanche 13 décembre 2026");
}

TEST_F(French, RightClickMenusOfTheBoxesAndTheReport) {
  QLineEdit boite;
  // createStandardContextMenu hands ownership of the new menu to the caller, and unique_ptr
  // deletes it.
  const std::unique_ptr<QMenu> menu_boite(boite.createStandardContextMenu());
  const QStringList b = texts(*menu_boite);
  for (const char* t :
       {"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"})
    EXPECT_TRUE(b.contains(QString::fromUtf8(t))) << t << " missing from " << b.join(", ").toStdString();

  // A read-only report still offers Copy and Select All; checking for the absent "Copy" catches a
  // menu left in English.
  QPlainTextEdit rapport(QStringLiteral("Tracé"));
  rapport.setReadOnly(true);
  const std::unique_ptr<QMenu> menu_rapport(rapport.createStandardContextMenu());
  const QStringList r = texts(*menu_rapport);
  EXPECT_TRUE(r.contains("Copier")) << r.join(", ").toStdString();
  EXPECT_TRUE(r.contains(QString::fromUtf8("Tout sélectionner"))) << r.join(", ").toStdString();
  EXPECT_FALSE(r.contains("Copy"));
}

TEST_F(French, WindowMenuOfAnAnalysisWindow) {
  QMdiArea espace;
  QMdiSubWindow* fenetre = espace.addSubWindow(new QWidget);
  // The system menu of an MDI subwindow is the window menu of each analysis window.
  const QStringList m = texts(*fenetre->systemMenu());
  for (const char* t : {"Restaurer", "Déplacer", "Taille", "Réduire", "Agrandir", "Fermer"})
    EXPECT_TRUE(m.contains(QString::fromUtf8(t))) << t << " missing from " << m.join(", ").toStdString();
  EXPECT_FALSE(m.contains("Close"));
}

TEST_F(French, FileDialogOfThePdf) {
  QFileDialog dialogue(nullptr, QStringLiteral("Imprimer dans un fichier PDF"), QString(),
                       QStringLiteral("Documents PDF (*.pdf)"));
  // Qt's own dialog, not the platform's, is forced so that its texts come from Qt's translations
  // and its widgets can be found with findChild.
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  QStringList boutons;
  for (const QAbstractButton* b : dialogue.findChild<QDialogButtonBox*>()->buttons())
    boutons << b->text().remove(QLatin1Char('&'));
  EXPECT_TRUE(boutons.contains("Enregistrer")) << boutons.join(", ").toStdString();
  EXPECT_TRUE(boutons.contains("Annuler")) << boutons.join(", ").toStdString();

  QStringList libelles;
  for (const QLabel* l : dialogue.findChildren<QLabel*>()) libelles << l->text().remove(QLatin1Char('&'));
  EXPECT_TRUE(libelles.contains("Nom de fichier :")) << libelles.join(" | ").toStdString();

  const auto* modele = dialogue.findChild<QFileSystemModel*>();
  ASSERT_NE(modele, nullptr);
  // The column headers come from the file system model itself, separately from the dialog's
  // labels.
  EXPECT_EQ(modele->headerData(0, Qt::Horizontal).toString(), "Nom");
  EXPECT_EQ(modele->headerData(1, Qt::Horizontal).toString(), "Taille");
}

TEST_F(French, FileDialogWritesSizesAndDatesInFrench) {
  // The temporary folder and the file in it are removed when dossier is destroyed.
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("Marie.pdf");
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(2048, 'x'));
  ASSERT_TRUE(f.flush());  // the write itself would set the time again
  ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(14, 5)), QFileDevice::FileModificationTime));
  f.close();
  QFileDialog dialogue(nullptr, QString(), dossier.path());
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  // The French formats are applied after the dialog is built; the size and date columns are then
  // read through its proxy model.
  use_french_formats(dialogue);
  auto* modele = dialogue.findChild<QFileSystemModel*>();
  ASSERT_NE(modele, nullptr);
  // The list is read in the background.
  QDeadlineTimer fin(5000);
  // Polls for up to five seconds, processing events in 50 ms slices; the ASSERT below catches a
  // timeout.
  while (!modele->index(chemin).isValid() && !fin.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  const QModelIndex fichier = modele->index(chemin);
  ASSERT_TRUE(fichier.isValid());
  const QAbstractProxyModel* liste = dialogue.proxyModel();
  ASSERT_NE(liste, nullptr);
  // The 2048 bytes written above must read "2,00 Kio", and column 3 must show the modification
  // time set earlier as day/month/year with a 24-hour time.
  EXPECT_EQ(liste->mapFromSource(fichier.siblingAtColumn(1)).data().toString(), "2,00 Kio");
  EXPECT_EQ(liste->mapFromSource(fichier.siblingAtColumn(3)).data().toString(), "13/12/2026 14:05");
}

}  // namespace
}  // namespace ui
