// The real program on a virtual X display, driven with xdotool as a user would: typing into
// the boxes and clicking the buttons, then looking at the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>

#include "ui/twips.h"

namespace {

using namespace std::chrono_literals;

bool outil_present(const char* nom) { return !QStandardPaths::findExecutable(nom).isEmpty(); }

// Polls until `condition` holds or the time is up; never waits longer.
bool attendre(const std::function<bool()>& condition, std::chrono::milliseconds delai = 10s) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (std::chrono::steady_clock::now() < fin) {
    if (condition()) return true;
    QThread::msleep(100);
  }
  return condition();
}

class ProgrammeSurXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* outil : {"Xvfb", "xdotool", "import"})
      if (!outil_present(outil)) GTEST_SKIP() << outil << " is not installed";
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(demarrer_xvfb()) << "no virtual display could be started";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ecran);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", tmp.path());
    env.insert("XDG_DATA_HOME", tmp.path() + "/share");
    env.insert("XDG_RUNTIME_DIR", tmp.path());
    programme.setProcessEnvironment(env);
    programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programme.start(ZELTO_PROGRAMME, {});
    ASSERT_TRUE(programme.waitForStarted(5000));
    ASSERT_TRUE(attendre([&] { return !fenetres("^Zelto Version Pro$").isEmpty(); }))
        << "the main window did not appear";
    ASSERT_TRUE(attendre([&] { return trouver_bandeau(); })) << "the strip of the main window is not drawn";
  }

  void TearDown() override {
    for (QProcess* p : {&programme, &xvfb}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(3000)) {
        p->kill();
        p->waitForFinished(3000);
      }
    }
  }

  // Xvfb picks a display nobody holds (socket file or abstract socket, which other machines
  // sharing the network may hold) and writes its number on standard output once it accepts
  // connections; guessing from the socket file alone let the program connect too early or to
  // a display another server had taken.
  bool demarrer_xvfb() {
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp"});
    if (!xvfb.waitForStarted(3000)) return false;
    QByteArray numero;
    const bool pret = attendre(
        [&] {
          xvfb.waitForReadyRead(100);
          numero += xvfb.readAllStandardOutput();
          return numero.endsWith('\n') || xvfb.state() == QProcess::NotRunning;
        },
        20s);
    bool nombre = false;
    numero.trimmed().toInt(&nombre);
    if (!pret || !nombre) return false;
    ecran = ":" + QString::fromLatin1(numero.trimmed());
    return true;
  }

  // Runs a tool on the virtual display; its standard output.
  QString outil(const QString& nom, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ecran);
    p.setProcessEnvironment(env);
    p.start(nom, args);
    if (!p.waitForFinished(10000)) {
      p.kill();
      p.waitForFinished(3000);
      ADD_FAILURE() << nom.toStdString() << " did not finish";
    }
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QStringList fenetres(const QString& titre) {
    return outil("xdotool", {"search", "--onlyvisible", "--name", titre}).split('\n', Qt::SkipEmptyParts);
  }

  QImage capture() {
    const QString chemin = tmp.path() + "/ecran.png";
    QFile::remove(chemin);
    outil("import", {"-window", "root", chemin});
    return QImage(chemin);
  }

  // The top of the yellow strip, found on the screen between "Enreg." and "Prénom".
  bool trouver_bandeau() {
    const QImage image = capture();
    if (image.isNull()) return false;
    const int x = ui::px(1320);
    for (int y = 0; y < 120; ++y)
      if (image.pixelColor(x, y) == QColor(255, 255, 128) &&
          image.pixelColor(x, y + 20) == QColor(255, 255, 128)) {
        haut_bandeau = y;
        return true;
      }
    return false;
  }

  // The centre of a strip control given in twips.
  void cliquer(int left, int top, int width, int height) {
    const int x = ui::px(left + width / 2);
    const int y = haut_bandeau + ui::px(top + height / 2);
    outil("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "1"});
    QThread::msleep(300);
  }
  void taper(int left, int width, const QString& texte) {
    cliquer(left, 0, width, 335);
    outil("xdotool", {"type", "--delay", "30", texte});
  }

  // The share of the workspace still showing the workspace colour.
  double part_espace_libre() {
    const QImage image = capture();
    const int haut = haut_bandeau + ui::px(375), bas = haut_bandeau + ui::px(10515) - 1;
    long libres = 0, total = 0;
    for (int y = haut + 2; y < bas; y += 3)
      for (int x = 2; x < ui::px(18570) - 2; x += 3) {
        ++total;
        if (image.pixelColor(x, y) == QColor(255, 255, 192)) ++libres;
      }
    return total ? double(libres) / double(total) : 0;
  }

  QTemporaryDir tmp;
  QString ecran;
  QProcess xvfb, programme;
  int haut_bandeau = 0;
};

TEST_F(ProgrammeSurXvfb, SaisirOuvrirDeuxFenetresPuisFermer) {
  EXPECT_TRUE(QFileInfo(tmp.path() + "/share/Zelto").isDir());  // the data folder, made at start-up
  EXPECT_GT(part_espace_libre(), 0.99);

  taper(2040, 2055, "Marie");
  taper(4680, 2295, "Dupont");
  taper(7320, 350, "12");
  taper(8040, 350, "7");
  taper(8950, 615, "1975");

  cliquer(11640, 0, 1095, 335);  // "Caractère"
  ASSERT_TRUE(attendre([&] { return part_espace_libre() < 0.95; }, 15s))
      << "no window appeared for Caractère";
  EXPECT_TRUE(fenetres("^(Attention|Erreur)$").isEmpty()) << "a check refused the typed person";
  const QImage avec_caractere = capture();

  cliquer(12720, 0, 1095, 335);  // "Plan de vie"
  EXPECT_TRUE(attendre([&] { return capture() != avec_caractere; }, 15s))
      << "nothing changed for Plan de vie";
  EXPECT_TRUE(fenetres("^(Attention|Erreur)$").isEmpty());

  cliquer(10680, 0, 735, 335);  // "Fermer"
  EXPECT_TRUE(attendre([&] { return part_espace_libre() > 0.99; }, 15s)) << "windows left after Fermer";

  // The boxes are empty now: "Caractère" refuses with the completeness message.
  cliquer(11640, 0, 1095, 335);
  QStringList refus;
  ASSERT_TRUE(attendre([&] { return !(refus = fenetres("^Attention$")).isEmpty(); }, 15s))
      << "Caractère ran with empty boxes";
  // The title the window manager shows is the message's own, with nothing appended.
  EXPECT_EQ(outil("xdotool", {"getwindowname", refus.first()}).trimmed().toStdString(), "Attention");
  EXPECT_EQ(
      outil("xdotool", {"getwindowname", fenetres("^Zelto Version Pro").value(0)}).trimmed().toStdString(),
      "Zelto Version Pro");
  // A key sent while the box is still being set up may be dropped: send it again while the
  // box stays.
  EXPECT_TRUE(attendre(
      [&] {
        if (fenetres("^Attention$").isEmpty()) return true;
        outil("xdotool", {"key", "--window", refus.first(), "Return"});
        QThread::msleep(400);
        return fenetres("^Attention$").isEmpty();
      },
      15s));
  EXPECT_TRUE(attendre([&] { return part_espace_libre() > 0.99; }, 5s)) << "the box left a mark";
  EXPECT_EQ(programme.state(), QProcess::Running);
}

}  // namespace
