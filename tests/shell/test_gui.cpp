// The real program on a virtual X display, driven with xdotool as a user would: typing into
// the boxes and clicking the buttons, then looking at the screen.
#include <gtest/gtest.h>

#include <poll.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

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

// The text of the virtual display's clipboard, asked of its owner as any X client asks
// (ConvertSelection); empty when nobody holds it or the owner does not answer in time.
std::string presse_papiers(const QString& ecran) {
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(
      xcb_connect(ecran.toLatin1().constData(), nullptr), xcb_disconnect);
  if (xcb_connection_has_error(c.get())) return {};
  xcb_screen_t* racine = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
  const xcb_window_t w = xcb_generate_id(c.get());
  xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, w, racine->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, racine->root_visual, 0, nullptr);
  auto atome = [&](const char* nom) {
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> r(
        xcb_intern_atom_reply(c.get(), xcb_intern_atom(c.get(), 0, std::strlen(nom), nom), nullptr),
        std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  };
  const xcb_atom_t clipboard = atome("CLIPBOARD"), utf8 = atome("UTF8_STRING"), cible = atome("ZELTO_ESSAI");
  xcb_convert_selection(c.get(), w, clipboard, utf8, cible, XCB_CURRENT_TIME);
  xcb_flush(c.get());
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < fin) {
    std::unique_ptr<xcb_generic_event_t, void (*)(void*)> e(xcb_poll_for_event(c.get()), std::free);
    if (!e) {
      pollfd p{xcb_get_file_descriptor(c.get()), POLLIN, 0};
      ::poll(&p, 1, 50);
      continue;
    }
    if ((e->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
    if (reinterpret_cast<xcb_selection_notify_event_t*>(e.get())->property == XCB_ATOM_NONE) return {};
    std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> r(
        xcb_get_property_reply(
            c.get(), xcb_get_property(c.get(), 1, w, cible, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr),
        std::free);
    if (!r) return {};
    return {static_cast<const char*>(xcb_get_property_value(r.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(r.get()))};
  }
  return {};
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

  // The centre of a strip control given in twips. The X server hands the program the
  // click before any key sent after it: nothing to wait for.
  void cliquer(int left, int top, int width, int height) {
    const int x = ui::px(left + width / 2);
    const int y = haut_bandeau + ui::px(top + height / 2);
    outil("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "1"});
  }
  // Types into a box, then reads the box back: all of it selected and copied, until the
  // clipboard holds what was typed.
  void taper(int left, int width, const QString& texte) {
    cliquer(left, 0, width, 335);
    outil("xdotool", {"type", "--delay", "30", texte});
    std::string lu;
    EXPECT_TRUE(attendre([&] {
      outil("xdotool", {"key", "ctrl+a", "ctrl+c"});
      return (lu = presse_papiers(ecran)) == texte.toStdString();
    })) << "the box holds \""
        << lu << "\" instead of \"" << texte.toStdString() << "\"";
  }

  // The share of a rectangle of the workspace, in pixels from its top-left corner, that
  // shows `couleur`.
  double part_de_couleur(const QImage& image, const QRect& zone, const QColor& couleur) const {
    const QRect r = zone.translated(0, haut_bandeau + ui::px(375));
    long oui = 0, total = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
      for (int x = r.left(); x <= r.right(); x += 2) {
        ++total;
        if (image.pixelColor(x, y) == couleur) ++oui;
      }
    return total ? double(oui) / double(total) : 0;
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

  // "Plan de vie" opens at 400, 400 twips in the workspace, 12600 x 9900, over the chart
  // (13900 x 8625 at 0, 0): below the chart its lower part shows, in the windows' pale
  // yellow (between its labels), where the workspace showed before; beside it the
  // workspace stays.
  const QColor jaune(255, 255, 128), espace(255, 255, 192);
  const int gauche = ui::px(400), droite = ui::px(400 + 12600), bas = ui::px(400 + 9900);
  const QRect dessous(gauche + 6, ui::px(8625) + 6, droite - gauche - 12, bas - ui::px(8625) - 12);
  const QRect a_gauche(2, dessous.top(), gauche - 6, dessous.height());
  const QRect a_droite(droite + 6, dessous.top(), 200, dessous.height());
  EXPECT_GT(part_de_couleur(avec_caractere, dessous, espace), 0.99);
  cliquer(12720, 0, 1095, 335);  // "Plan de vie"
  QImage avec_plan;
  EXPECT_TRUE(attendre(
      [&] {
        avec_plan = capture();
        return part_de_couleur(avec_plan, dessous, jaune) > 0.4 &&
               part_de_couleur(avec_plan, dessous, espace) < 0.01;
      },
      15s))
      << "no Plan de vie window at its place: " << part_de_couleur(avec_plan, dessous, jaune);
  EXPECT_GT(part_de_couleur(avec_plan, a_gauche, espace), 0.99);
  EXPECT_GT(part_de_couleur(avec_plan, a_droite, espace), 0.99);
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
