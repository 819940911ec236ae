// "Enreg." and the open dialog `Ouvrir`, driven as the user drives them, with a stand-in
// for the main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "shell/enregistrer.h"
#include "shell/lock_wait_notice.h"
#include "shell/ouvrir.h"
#include "tests/people/dossier_temporaire.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"

namespace ui {
// Equality for recorded messages compares title, text and icon, so EXPECT_EQ can check whole
// message lists; it sits in namespace ui so gtest finds it by argument-dependent lookup.
bool operator==(const RecordingMessages::Message& a, const RecordingMessages::Message& b) {
  return a.title == b.title && a.text == b.text && a.icon == b.icon;
}
// gtest finds PrintTo by argument-dependent lookup and uses it to print a message in a failure
// report; the icon is printed as its integer value.
void PrintTo(const RecordingMessages::Message& m, std::ostream* os) {
  *os << "{" << m.title.toStdString() << ", " << m.text.toStdString() << ", " << static_cast<int>(m.icon)
      << "}";
}
}  // namespace ui

namespace zelto {
// Two inputs are equal when all five boxes match exactly, so trimming or case differences in a
// reopened person show up as failures.
bool operator==(const PersonInput& a, const PersonInput& b) {
  return a.prenom == b.prenom && a.nom == b.nom && a.jour == b.jour && a.mois == b.mois && a.annee == b.annee;
}
// Prints the five fields in UTF-8, in the order prenom, nom, jour, mois, annee, which is not the
// order the file writes them in.
void PrintTo(const PersonInput& s, std::ostream* os) {
  *os << "{" << to_utf8(s.prenom) << ", " << to_utf8(s.nom) << ", " << to_utf8(s.jour) << ", "
      << to_utf8(s.mois) << ", " << to_utf8(s.annee) << "}";
}
}  // namespace zelto

namespace shell {
namespace {

using people_test::contenu_dossier;
using people_test::DossierTemporaire;
using people_test::ecrire_octets;
using people_test::lire_octets;
using Message = ui::RecordingMessages::Message;
using zelto::PersonInput;

// The common tail of every refusal message in TexteRefuseAvantToutEcriture; each case puts its own
// field and character before it.
const std::string kFin =
    ", que le fichier des personnes enregistrées ne peut pas contenir.\nRien n'a été enregistré.";

// Each test gets a fresh temporary folder, a message recorder and in-memory boxes. The tests read
// messages.shown after enregistrer_personne without passing the recorder to it, so what the save
// shows reaches the recorder while it exists.
class Enregistrement : public ::testing::Test {
 protected:
  // Puts the input in the boxes, then saves from them into the test folder, the way the command
  // reads what the user typed.
  SaveOutcome enregistrer(PersonInput saisie) {
    boites.texte = std::move(saisie);
    return enregistrer_personne(boites, d.chemin(), nullptr);
  }
  // Both read raw bytes, so the Windows-1252 encoding, the quotes and the CR LF endings are
  // checked byte for byte.
  std::string txt() const { return lire_octets(d / "Rovazaru.txt"); }
  std::string bak() const { return lire_octets(d / "Rovazaru.bak"); }

  // Declared first, so it is destroyed last, after the recorder and the boxes.
  DossierTemporaire d;
  ui::RecordingMessages messages;
  ui::MemoryBoxes boites;
};

// Élise = \xC9lise in Windows-1252.
const std::string kMartin = "\"Martin\",\"\xC9lise\",\"05\",\"03\",\"1960\"\r\n";
// The day "7" is unpadded, unlike kMartin's "05", to show that values are written as typed; each
// line gives the surname before the first name.
const std::string kDupont = "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";

TEST_F(Enregistrement, PremierePersonneDansUnDossierVide) {
  // The blanks around "  Élise ", " Martin" and "05 " are trimmed before writing, and the leading
  // zero of "05" is kept.
  EXPECT_EQ(enregistrer({U"  Élise ", U" Martin", U"05 ", U"03", U"1960"}), SaveOutcome::Ecrit);
  EXPECT_EQ(txt(), kMartin);
  EXPECT_EQ(bak(), "");  // the backup exists and is empty
  // The folder holds exactly the file and its backup, listed in name order.
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
  EXPECT_TRUE(messages.shown.empty());
}

// The second save appends after Martin, and the backup is the file as it stood before this save,
// which holds Martin only.
TEST_F(Enregistrement, DeuxiemePersonneAjoutee) {
  enregistrer({U"Élise", U"Martin", U"05", U"03", U"1960"});
  EXPECT_EQ(enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"}), SaveOutcome::Ecrit);
  EXPECT_EQ(txt(), kMartin + kDupont);
  EXPECT_EQ(bak(), kMartin);
  EXPECT_TRUE(messages.shown.empty());
}

// Three people are saved first, so the replaced person is in the middle and the test can show that
// the line keeps its place instead of moving to the end.
TEST_F(Enregistrement, RemplacementAccepteGardeLaPlace) {
  enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"});
  enregistrer({U"Élise", U"Martin", U"05", U"03", U"1960"});
  enregistrer({U"Luc", U"Petit", U"1", U"1", U"1990"});
  const std::string avant = txt();
  // The recorder answers yes to the next question.
  messages.answers = {true};
  // The trailing blank in "Élise " is trimmed before comparing, so this matches the existing Élise
  // Martin and asks before replacing.
  EXPECT_EQ(enregistrer({U"Élise ", U"Martin", U"6", U"4", U"1961"}), SaveOutcome::Ecrit);
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{
                {"Attention", "Élise Martin a déjà été enregistré, modifier ?", ui::Icon::Question}}));
  EXPECT_EQ(txt(), kDupont + "\"Martin\",\"\xC9lise\",\"6\",\"4\",\"1961\"\r\n" +
                       "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n");
  // The backup holds the three-person file from before the replacement.
  EXPECT_EQ(bak(), avant);
}

// Answering no leaves the file as it was and creates or refreshes nothing.
TEST_F(Enregistrement, RemplacementRefuseNeToucheAucunFichier) {
  enregistrer({U"Élise", U"Martin", U"05", U"03", U"1960"});
  enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"});
  messages.answers = {false};
  EXPECT_EQ(enregistrer({U"Marie", U"Dupont", U"1", U"1", U"2000"}), SaveOutcome::Abandonne);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(txt(), kMartin + kDupont);
  EXPECT_EQ(bak(), kMartin);  // not refreshed
}

// Matching an existing person is case-sensitive: DUPONT is a new person and is appended without a
// question, even though the alphabetical order ignores case.
TEST_F(Enregistrement, CasseDifferenteAutrePersonne) {
  enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"});
  EXPECT_EQ(enregistrer({U"Marie", U"DUPONT", U"12", U"7", U"1975"}), SaveOutcome::Ecrit);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(txt(), kDupont + "\"DUPONT\",\"Marie\",\"12\",\"7\",\"1975\"\r\n");
}

// A surname of blanks only is trimmed to nothing: no line is added, yet the file is still
// rewritten, which refreshes the backup to the current content.
TEST_F(Enregistrement, NomVideReecritSansAjouterEtRafraichitLaSauvegarde) {
  enregistrer({U"Élise", U"Martin", U"05", U"03", U"1960"});
  enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"});
  EXPECT_EQ(enregistrer({U"Paul", U"   ", U"1", U"2", U"1980"}), SaveOutcome::Ecrit);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(txt(), kMartin + kDupont);
  EXPECT_EQ(bak(), kMartin + kDupont);
}

TEST_F(Enregistrement, DatesGardeesTellesQueTapees) {
  // No completeness or field check: blank, non-numeric and out-of-range dates as typed.
  EXPECT_EQ(enregistrer({U"Élise", U"Martin", U"", U"abc", U"99999"}), SaveOutcome::Ecrit);
  // The empty day is written as an empty quoted field "", not left out.
  EXPECT_EQ(txt(), "\"Martin\",\"\xC9lise\",\"\",\"abc\",\"99999\"\r\n");
}

// The file exists with no backup. Every refusal must come before the backup is made, which the
// folder check inside the loop confirms.
TEST_F(Enregistrement, TexteRefuseAvantToutEcriture) {
  ecrire_octets(d / "Rovazaru.txt", kMartin);
  // One refused input, the box that must get the keyboard focus, and the exact text shown.
  struct Cas {
    PersonInput saisie;
    zelto::Champ focus;
    std::string message;
  };
  // The focus goes to the box of the first offending field: Text1 for the first name, Text2 for
  // the surname, Text3 for the day. For "Wałęsa" only « ł » is named, the first of its refused
  // characters.
  const std::vector<Cas> cas = {
      {{U"Marie", U"Du\"pont", U"1", U"1", U"1"},
       zelto::Champ::Text2,
       "Le nom contient un guillemet (\")" + kFin},
      {{U"Ma;rie", U"Dupont", U"1", U"1", U"1"},
       zelto::Champ::Text1,
       "Le prénom contient un point-virgule (;)" + kFin},
      {{U"Lech", U"Wałęsa", U"1", U"1", U"1"},
       zelto::Champ::Text2,
       "Le nom contient le caractère « ł » (U+0142)" + kFin},
      {{U"Élise", U"Martin", U"5\n", U"1", U"1"},
       zelto::Champ::Text3,
       "Le jour contient un saut de ligne" + kFin},
  };
  // The recorder and the focus are reset for each case, so every case is checked on its own.
  for (const auto& c : cas) {
    messages.shown.clear();
    boites.focus.reset();
    EXPECT_EQ(enregistrer(c.saisie), SaveOutcome::Refuse) << c.message;
    EXPECT_EQ(
        messages.shown,
        (std::vector<Message>{{"Attention", QString::fromStdString(c.message), ui::Icon::Exclamation}}));
    EXPECT_EQ(boites.focus, c.focus) << c.message;
    EXPECT_EQ(txt(), kMartin);
    EXPECT_EQ(contenu_dossier(d.chemin()), std::vector<std::string>{"Rovazaru.txt"});
  }
}

// Each block builds a folder where reading or writing fails in a different way; every failure is
// reported as Echec with one "Erreur" message.
TEST_F(Enregistrement, FichierOuDossierInaccessible) {
  const PersonInput marie{U"Marie", U"Dupont", U"12", U"7", U"1975"};
  {  // A folder in the file's place.
    DossierTemporaire d2;
    // A folder where the file should be: the save stops at reading, and no backup is created
    // beside it.
    std::filesystem::create_directory(d2 / "Rovazaru.txt");
    boites.texte = marie;
    EXPECT_EQ(enregistrer_personne(boites, d2.chemin(), nullptr), SaveOutcome::Echec);
    EXPECT_EQ(messages.shown,
              (std::vector<Message>{
                  {"Erreur",
                   QString::fromStdString("Impossible de lire le fichier des personnes enregistrées « " +
                                          (d2 / "Rovazaru.txt").string() + " » : un dossier porte ce nom."),
                   ui::Icon::Exclamation}}));
    EXPECT_EQ(contenu_dossier(d2.chemin()), std::vector<std::string>{"Rovazaru.txt"});
  }
  {  // A folder in the backup's place.
    messages.shown.clear();
    DossierTemporaire d2;
    ecrire_octets(d2 / "Rovazaru.txt", kMartin);
    std::filesystem::create_directory(d2 / "Rovazaru.bak");
    // The boxes still hold Marie from the first block. The backup path is a folder, so the write
    // fails before the file is changed.
    EXPECT_EQ(enregistrer_personne(boites, d2.chemin(), nullptr), SaveOutcome::Echec);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Erreur");
    EXPECT_TRUE(messages.shown[0].text.startsWith("Impossible d'écrire la copie de sauvegarde"))
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(lire_octets(d2 / "Rovazaru.txt"), kMartin);
    EXPECT_EQ(contenu_dossier(d2.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
  }
  {  // A DataFolder under a regular file, and a DataFolder that has gone.
    // The data folder is first a regular file, then a path that does not exist; the wording
    // differs, so only the common start of the message is checked.
    ecrire_octets(d / "fichier", "f");
    for (const auto& dossier : {d / "fichier", d / "disparu"}) {
      messages.shown.clear();
      EXPECT_EQ(enregistrer_personne(boites, dossier, nullptr), SaveOutcome::Echec) << dossier;
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].title, "Erreur");
      EXPECT_TRUE(messages.shown[0].text.startsWith("Impossible d")) << messages.shown[0].text.toStdString();
    }
    // The failed saves created nothing in the test folder, not even "disparu".
    EXPECT_EQ(contenu_dossier(d.chemin()), std::vector<std::string>{"fichier"});
  }
}

// Another copy of the program saves while this one asks its question: the answer is
// applied to the file as it stands then, so that copy's person stays.
class MessagesQuiLaissentUneAutreCopieEnregistrer final : public ui::MessageBoxes {
 public:
  // Installs itself through ui::replace_messages for its lifetime, so the save under test sends
  // its messages and its question here; the destructor passes nullptr to replace_messages.
  explicit MessagesQuiLaissentUneAutreCopieEnregistrer(std::filesystem::path d) : dossier(std::move(d)) {
    ui::replace_messages(this);
  }
  ~MessagesQuiLaissentUneAutreCopieEnregistrer() override { ui::replace_messages(nullptr); }
  // Only the text is kept, since the test checks nothing else.
  void show(QWidget*, const QString&, const QString& texte, ui::Icon) override { shown.push_back(texte); }
  // While the outer save waits for this answer, a second full save adds Luc Petit to the same
  // folder, then the question is answered yes.
  bool ask_yes_no(QWidget*, const QString&, const QString& texte) override {
    shown.push_back(texte);
    ui::MemoryBoxes autre({U"Luc", U"Petit", U"1", U"1", U"1990"});
    ui::RecordingMessages muettes;  // the other copy asks nothing: a new person
    // This inner save has to finish as Ecrit while the outer save is still asking, so the outer
    // save cannot be holding the folder's lock during its question.
    EXPECT_EQ(enregistrer_personne(autre, dossier, nullptr), SaveOutcome::Ecrit);
    return true;
  }
  std::filesystem::path dossier;
  std::vector<QString> shown;
};

// Marie is replaced by the outer save after Luc was added during its question. The file keeps Luc,
// and the backup is the file as the other copy left it.
TEST_F(Enregistrement, UneAutreCopieEnregistrePendantLaQuestion) {
  enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"});
  MessagesQuiLaissentUneAutreCopieEnregistrer autre(d.chemin());
  EXPECT_EQ(enregistrer({U"Marie", U"Dupont", U"1", U"1", U"2000"}), SaveOutcome::Ecrit);
  EXPECT_EQ(autre.shown, std::vector<QString>{"Marie Dupont a déjà été enregistré, modifier ?"});
  EXPECT_EQ(txt(), "\"Dupont\",\"Marie\",\"1\",\"1\",\"2000\"\r\n\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n");
  EXPECT_EQ(bak(), kDupont + "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n");
}

// Another copy of the program, in a thread: it takes the lock and keeps it until the test
// lets it go (or a minute has passed, so that a failing test still ends).
class CopieQuiTientLeVerrou {
 public:
  // Starts a thread that runs rewrite_people on the folder. Inside the callback it signals
  // dedans_, waits on lacher_ for up to a minute, then returns the file with Luc Petit added. The
  // constructor blocks until that signal, so the test's save starts only once the other copy is
  // inside rewrite_people.
  explicit CopieQuiTientLeVerrou(const std::filesystem::path& dossier) {
    fil_ = std::thread([this, dossier] {
      people::rewrite_people(dossier, [this](const people::PeopleFile& f) -> std::optional<std::string> {
        dedans_.set_value();
        lacher_.get_future().wait_for(std::chrono::minutes(1));
        return people::content_after_save(f, {U"Petit", U"Luc", U"1", U"1", U"1990"});
      });
    });
    // Without this wait, the test's save could run before the thread and find nothing in its way.
    dedans_.get_future().wait();
  }
  // Releases the thread before joining, so the test never waits the full minute for a thread it
  // still blocks.
  ~CopieQuiTientLeVerrou() {
    lacher();
    fil_.join();
  }
  // A promise can be fulfilled only once; lache_ turns a second call, such as the destructor's
  // after a test's own call, into nothing.
  void lacher() {
    if (!lache_) lacher_.set_value();
    lache_ = true;
  }

 private:
  // dedans_ goes from the thread to the test ("inside the callback"); lacher_ goes from the test
  // to the thread ("finish now").
  std::promise<void> dedans_, lacher_;
  bool lache_ = false;
  std::thread fil_;
};

// Calls `vu` with the lock notice as it is shown, from within the wait that shows it.
class GuetteurDAvis final : public QObject {
 public:
  // The filter is installed on the whole application, so it sees the notice even though the save
  // creates it out of the test's reach, inside its wait.
  explicit GuetteurDAvis(std::function<void(QProgressDialog*)> vu) : vu_(std::move(vu)) {
    qApp->installEventFilter(this);
  }
  ~GuetteurDAvis() override { qApp->removeEventFilter(this); }
  // Matches on the object name "LockWaitNotice" and on the QProgressDialog type. It returns false,
  // so the Show event still reaches the notice and it appears.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->objectName() == "LockWaitNotice")
      if (auto* avis = qobject_cast<QProgressDialog*>(o)) vu_(avis);
    return false;
  }

 private:
  std::function<void(QProgressDialog*)> vu_;
};

// Another copy holds the lock: after a moment the save says so, keeps waiting, then saves
// once that copy has finished, which it does only once the notice is up.
TEST_F(Enregistrement, AttendUneAutreCopieEnLeDisant) {
  // Built before the watcher, so the watcher is removed first at the end of the test, and then the
  // thread is released and joined.
  CopieQuiTientLeVerrou autre(d.chemin());
  std::vector<QString> vus;
  // The other copy is released only from inside this callback, so the save can succeed only if the
  // notice was really shown while it waited.
  GuetteurDAvis guetteur([&](QProgressDialog* avis) {
    vus.push_back(avis->windowTitle() + "|" + avis->labelText());
    autre.lacher();
  });
  EXPECT_EQ(enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"}), SaveOutcome::Ecrit);
  EXPECT_EQ(vus, std::vector<QString>{QString("Attention|") + kLockWaitText});
  // The other copy's Luc is written first; the waiting save then reads that file again and appends
  // Marie after him.
  EXPECT_EQ(txt(), "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n" + kDupont);
  EXPECT_TRUE(messages.shown.empty());
  // After the save returns, no progress dialog is left visible.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<QProgressDialog*>(w) && w->isVisible());
}

// A copy that keeps the lock for good: after ten seconds the save gives up, the notice goes
// and the user reads why, in the program's words; nothing is written.
TEST_F(Enregistrement, AbandonneApresDixSecondesEnLeDisant) {
  // Nothing releases the other copy during the save, so it runs into its ten-second limit.
  CopieQuiTientLeVerrou autre(d.chemin());
  int avis = 0;
  GuetteurDAvis guetteur([&](QProgressDialog*) { ++avis; });
  EXPECT_EQ(enregistrer({U"Marie", U"Dupont", U"12", U"7", U"1975"}), SaveOutcome::Echec);
  // The notice is shown exactly once during the wait, not once per retry.
  EXPECT_EQ(avis, 1);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<QProgressDialog*>(w) && w->isVisible());
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{{"Erreur",
                                   QString::fromStdString(
                                       "Une autre copie de Zelto enregistre en ce moment dans le dossier « " +
                                       d.chemin().string() +
                                       " » et n'a pas terminé après 10 secondes.\nRien n'a été "
                                       "enregistré : réessayez dans un instant."),
                                   ui::Icon::Exclamation}}));
  // Releases the thread now; the destructor would do the same.
  autre.lacher();
}

// compare_alphabetically gives a negative value when its first argument sorts first. Case is
// ignored entirely, and accents only break ties: "Eve" < "Ève", and "Zoe" < "zoé" despite the
// capital, yet "ZOÉ;Émile" equals "zoé;émile".
TEST(OrdreAlphabetique, CasseEtAccentsIgnoresAuPremierNiveau) {
  const std::pair<std::u32string_view, std::u32string_view> avant_apres[] = {
      {U"dupont;anne", U"Dupont;Marie"},    // case ignored
      {U"Dupont;Zoé", U"Dupontel;Albert"},  // the separator before any letter: by surname first
      {U"Dupont2;x", U"Dupontel;x"},        // digits before letters
      {U"De Gaulle", U"Debussy"},           // a blank before letters
      {U"Émond", U"Ender"},                 // É among the E
      {U"Oeuvra", U"Œuvre"},                // œ as oe
      {U"Œuvre", U"Oeuvrz"},
      {U"Strass", U"Straßt"},  // ß as ss
      {U"Eve", U"Ève"},        // letters alike: the unaccented first
      {U"Zoe", U"zoé"},
  };
  // Each pair is checked in one direction only; the printed pair names the failing case.
  for (const auto& [a, b] : avant_apres)
    EXPECT_LT(compare_alphabetically(a, b), 0) << zelto::to_utf8(a) << " < " << zelto::to_utf8(b);
  EXPECT_EQ(compare_alphabetically(U"ZOÉ;Émile", U"zoé;émile"), 0);
}

// The main window as the open dialog sees it.
class HoteFactice final : public PeopleHost {
 public:
  // Each call is logged, so tests can check the order: clear, then unload, then fill.
  void effacer() override {
    journal.push_back("effacer");
    boites = {};
  }
  void fill_boxes(const PersonInput& s) override {
    journal.push_back("remplir");
    boites = s;
  }
  // A view counts as open while its flag is in drapeaux; unloading logs the view and clears its
  // flag.
  bool is_open(views::Vue f) const override { return drapeaux.contains(f); }
  void unload(views::Vue f) override {
    // The name is picked by the enumerator's integer value, so this array follows the order
    // Caractere, Plan, Trace, Annee.
    static const char* const noms[] = {"Caractere", "Plan", "Trace", "Annee"};
    journal.push_back(std::string("decharger ") + noms[static_cast<int>(f)]);
    drapeaux.erase(f);
  }

  // The views the host reports as open.
  std::set<views::Vue> drapeaux;
  // Calls in the order they came, as short French words.
  std::vector<std::string> journal;
  // Starts as "ancien" so a test can tell that the boxes were never touched.
  PersonInput boites{U"ancien", U"ancien", U"1", U"1", U"1"};
};

// All four views, for the tests that check which ones the dialog unloads.
const std::set<views::Vue> kToutes = {views::Vue::Caractere, views::Vue::Plan, views::Vue::Trace,
                                      views::Vue::Annee};

class DialogueOuvrir : public ::testing::Test {
 protected:
  // The MDI area is sized and shown so its subwindow gets a real layout; the mouse and key events
  // below need visible widgets.
  DialogueOuvrir() {
    espace.resize(1000, 700);
    espace.show();
  }
  // The dialog is shown as a subwindow of espace, for the host, reading the test folder.
  Ouvrir* montrer() { return Ouvrir::montrer(espace, hote, d.chemin()); }
  static QListView* liste(Ouvrir* o) { return o->findChild<QListView*>("List1"); }
  static QPushButton* bouton(Ouvrir* o, const char* nom) { return o->findChild<QPushButton*>(nom); }
  static QLineEdit* recherche(Ouvrir* o) { return o->findChild<QLineEdit*>("Text1"); }
  // Reads the rows the list's model holds now, which after a search are only the people found.
  static QStringList elements(Ouvrir* o) {
    QStringList l;
    const QAbstractItemModel* m = liste(o)->model();
    for (int i = 0; i < m->rowCount(); ++i) l << m->index(i, 0).data().toString();
    return l;
  }
  static int nombre(Ouvrir* o) { return liste(o)->model()->rowCount(); }
  // Row centres are in viewport coordinates, which is what the clicks below expect.
  static QPoint centre(Ouvrir* o, int ligne) {
    return liste(o)->visualRect(liste(o)->model()->index(ligne, 0)).center();
  }
  static void selectionner(Ouvrir* o, int ligne) {
    QTest::mouseClick(liste(o)->viewport(), Qt::LeftButton, {}, centre(o, ligne));
  }
  // A single click comes before the double click, as with a real mouse, so the row is selected
  // before the double click acts.
  static void double_cliquer(Ouvrir* o, int ligne) {
    QListView* l = liste(o);
    const QPoint centre = DialogueOuvrir::centre(o, ligne);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centre);
  }
  // A closed dialog's subwindow goes away only once its deferred delete is processed, so those
  // events are flushed before counting subwindows.
  bool ferme() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return espace.subWindowList().isEmpty();
  }

  DossierTemporaire d;
  ui::RecordingMessages messages;
  HoteFactice hote;
  // Declared last, so it is destroyed first, taking any open dialog with it while hote, messages
  // and d still exist.
  QMdiArea espace;
};

TEST_F(DialogueOuvrir, FenetreDuDessin) {
  ecrire_octets(d / "Rovazaru.txt", kMartin);
  Ouvrir* o = montrer();
  EXPECT_EQ(o->objectName(), "Ouvrir");
  EXPECT_EQ(o->windowTitle(), "Ouvrir");
  ASSERT_EQ(espace.subWindowList().size(), 1);
  EXPECT_EQ(espace.subWindowList().front()->widget(), o);
  // Client 4875 x 3150 twips at 15 twips a pixel, below a search row of 480 twips (32 px)
  // that moves every designed control down by as much.
  EXPECT_EQ(o->size(), QSize(325, 210 + 32));
  // At 15 twips a pixel: 120/15 = 8, 180/15 = 12, 3135/15 = 209 and 2790/15 = 186, with the top
  // moved down 32 by the search row.
  EXPECT_EQ(liste(o)->geometry(), QRect(8, 12 + 32, 209, 186));                // 120, 180, 3135, 2790
  EXPECT_EQ(bouton(o, "Command2")->geometry(), QRect(232, 12 + 32, 81, 25));   // 3480, 180, 1215, 375
  // 3540/15 = 236 and 2640/15 = 176, so "Abandonner" sits 4 px to the right of the other two
  // buttons.
  EXPECT_EQ(bouton(o, "Command1")->geometry(), QRect(236, 176 + 32, 81, 25));  // 3540, 2640, 1215, 375
  EXPECT_EQ(bouton(o, "Command3")->geometry(), QRect(232, 45 + 32, 81, 25));   // under "-> Ouvrir"
  // Right edge 72 + 145 = 217, the same as the list's 8 + 209.
  EXPECT_EQ(recherche(o)->geometry(), QRect(72, 8, 145, 21));                  // as wide as the list
  EXPECT_EQ(o->findChild<QLabel*>("Label1")->text(), "Rechercher :");
  EXPECT_EQ(bouton(o, "Command2")->text(), "-> Ouvrir");
  EXPECT_EQ(bouton(o, "Command1")->text(), "Abandonner");
  EXPECT_EQ(bouton(o, "Command3")->text(), "Supprimer");
  EXPECT_TRUE(bouton(o, "Command2")->isEnabled());
  // Tab order: the search, the list, "Abandonner", "-> Ouvrir", "Supprimer".
  const auto suivant = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(suivant(recherche(o)), liste(o));
  EXPECT_EQ(suivant(liste(o)), bouton(o, "Command1"));
  EXPECT_EQ(suivant(bouton(o, "Command1")), bouton(o, "Command2"));
  EXPECT_EQ(suivant(bouton(o, "Command2")), bouton(o, "Command3"));
  // The search has the keyboard focus.
  EXPECT_EQ(espace.subWindowList().front()->focusWidget(), recherche(o));
  EXPECT_TRUE(messages.shown.empty());
}

// Made larger, the dialog gives the room to the list; the buttons keep to its right.
TEST_F(DialogueOuvrir, AgrandieLaListeSuit) {
  // An entry far wider than the designed list, to check horizontal scrolling.
  const std::string longue =
      "\"Abbadie-Montmorency de Saint-Germain-en-Laye\",\"Marie-Th\xE9r\xE8se-Ang\xE9lique\","
      "\"12\",\"7\",\"1975\"\r\n";
  ecrire_octets(d / "Rovazaru.txt", kMartin + longue);
  Ouvrir* o = montrer();
  QMdiSubWindow* sous = espace.subWindowList().front();
  QCoreApplication::processEvents();  // the list lays its items out
  // The list scrolls far enough to show the longest entry whole.
  const QString texte = elements(o)[0];  // first: the list measures its last item
  // The scroll range plus the visible width covers the entry's full pixel width.
  EXPECT_GE(liste(o)->horizontalScrollBar()->maximum() + liste(o)->viewport()->width(),
            liste(o)->fontMetrics().horizontalAdvance(texte));
  // The tooltip carries the whole entry as well.
  EXPECT_EQ(liste(o)->model()->index(0, 0).data(Qt::ToolTipRole).toString(), texte);
  const QSize dessin = sous->size();
  // Smaller than designed: not allowed.
  sous->resize(dessin - QSize(100, 100));
  // A request smaller than the design leaves the dialog at 325 × 242.
  EXPECT_EQ(o->size(), QSize(325, 242));
  // Growing by 300 × 120 goes to the list and, across only, to the search. "-> Ouvrir" and
  // "Supprimer" move right by 300, and "Abandonner" moves right 300 and down 120, keeping to the
  // bottom-right corner.
  sous->resize(dessin + QSize(300, 120));
  EXPECT_EQ(o->size(), QSize(325 + 300, 242 + 120));
  EXPECT_EQ(liste(o)->geometry(), QRect(8, 44, 209 + 300, 186 + 120));
  EXPECT_EQ(recherche(o)->geometry(), QRect(72, 8, 145 + 300, 21));
  EXPECT_EQ(bouton(o, "Command2")->geometry(), QRect(232 + 300, 44, 81, 25));
  EXPECT_EQ(bouton(o, "Command3")->geometry(), QRect(232 + 300, 77, 81, 25));
  EXPECT_EQ(bouton(o, "Command1")->geometry(), QRect(236 + 300, 208 + 120, 81, 25));
  // Now wide enough: the longest entry shows without scrolling.
  QCoreApplication::processEvents();
  EXPECT_EQ(liste(o)->horizontalScrollBar()->maximum(), 0);
}

// With no file: one error message, "-> Ouvrir" disabled, an empty list, and a dialog that stays
// until "Abandonner".
TEST_F(DialogueOuvrir, FichierAbsent) {
  Ouvrir* o = montrer();
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{{"Erreur", "Pas de données enregistrées", ui::Icon::Exclamation}}));
  EXPECT_FALSE(bouton(o, "Command2")->isEnabled());
  EXPECT_EQ(nombre(o), 0);
  EXPECT_FALSE(ferme());  // the empty dialog stays open
  bouton(o, "Command1")->click();
  EXPECT_TRUE(ferme());
  EXPECT_TRUE(hote.journal.empty());
}

// A folder in the file's place gives the same read error as a save does, and "-> Ouvrir" is
// disabled.
TEST_F(DialogueOuvrir, FichierIlisible) {
  std::filesystem::create_directory(d / "Rovazaru.txt");
  Ouvrir* o = montrer();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Erreur");
  EXPECT_EQ(messages.shown[0].text.toStdString(),
            "Impossible de lire le fichier des personnes enregistrées « " + (d / "Rovazaru.txt").string() +
                " » : un dossier porte ce nom.");
  EXPECT_FALSE(bouton(o, "Command2")->isEnabled());
}

// Each row reads surname;first name;day;month;year; the file order is deliberately not sorted.
TEST_F(DialogueOuvrir, ListeTrieeParNomSansCasse) {
  ecrire_octets(d / "Rovazaru.txt",
                "\"martin\",\"Paul\",\"1\",\"1\",\"1950\"\r\n"
                "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n"
                "\"Zola\",\"\xC9mile\",\"2\",\"4\",\"1840\"\r\n"
                "\"\xC9mond\",\"Jean\",\"3\",\"3\",\"1933\"\r\n"
                "\"DURAND\",\"Luc\",\"5\",\"5\",\"1955\"\r\n"
                "\"dupont\",\"anne\",\"6\",\"6\",\"1966\"\r\n"
                "\"Dupontel\",\"Albert\",\"9\",\"1\",\"1964\"\r\n");
  Ouvrir* o = montrer();
  // By surname first (Dupont before Dupontel), case ignored (martin among the M,
  // dupont;anne before Dupont;Marie), É with the E.
  EXPECT_EQ(elements(o), (QStringList{"dupont;anne;6;6;1966", "Dupont;Marie;12;7;1975",
                                      "Dupontel;Albert;9;1;1964", "DURAND;Luc;5;5;1955",
                                      "Émond;Jean;3;3;1933", "martin;Paul;1;1;1950", "Zola;Émile;2;4;1840"}));
}

// With every view open, "-> Ouvrir" clears the boxes, unloads Caractere and Plan, then fills the
// boxes. Trace and Annee stay open.
TEST_F(DialogueOuvrir, BoutonOuvrirGardeLAnneeEtLeTrace) {
  ecrire_octets(d / "Rovazaru.txt", kDupont + kMartin);
  hote.drapeaux = kToutes;
  Ouvrir* o = montrer();
  // Row 1 is Martin, since the list sorts Dupont first.
  selectionner(o, 1);  // Martin
  bouton(o, "Command2")->click();
  EXPECT_EQ(hote.journal,
            (std::vector<std::string>{"effacer", "decharger Caractere", "decharger Plan", "remplir"}));
  EXPECT_EQ(hote.boites, (PersonInput{U"Élise", U"Martin", U"05", U"03", U"1960"}));
  EXPECT_EQ(hote.drapeaux, (std::set<views::Vue>{views::Vue::Trace, views::Vue::Annee}));
  EXPECT_TRUE(ferme());
}

// A double click unloads Annee as well; Trace stays open either way.
TEST_F(DialogueOuvrir, DoubleClicFermeAussiLAnnee) {
  ecrire_octets(d / "Rovazaru.txt", kDupont + kMartin);
  hote.drapeaux = kToutes;
  double_cliquer(montrer(), 0);  // Dupont
  EXPECT_EQ(hote.journal, (std::vector<std::string>{"effacer", "decharger Caractere", "decharger Plan",
                                                    "decharger Annee", "remplir"}));
  EXPECT_EQ(hote.boites, (PersonInput{U"Marie", U"Dupont", U"12", U"7", U"1975"}));
  EXPECT_EQ(hote.drapeaux, std::set<views::Vue>{views::Vue::Trace});
  EXPECT_TRUE(ferme());
}

// Views that are not open are not unloaded; only the clear and the fill happen.
TEST_F(DialogueOuvrir, FenetresNonOuvertesPasDechargees) {
  ecrire_octets(d / "Rovazaru.txt", kDupont);
  double_cliquer(montrer(), 0);
  EXPECT_EQ(hote.journal, (std::vector<std::string>{"effacer", "remplir"}));
}

// "-> Ouvrir" with no selection, and "Abandonner" after a selection, both close the dialog without
// calling the host at all.
TEST_F(DialogueOuvrir, SansChoixOuAbandonRienNeChange) {
  ecrire_octets(d / "Rovazaru.txt", kDupont);
  hote.drapeaux = kToutes;
  bouton(montrer(), "Command2")->click();  // nothing selected
  EXPECT_TRUE(ferme());
  Ouvrir* o = montrer();
  selectionner(o, 0);
  bouton(o, "Command1")->click();
  EXPECT_TRUE(ferme());
  EXPECT_TRUE(hote.journal.empty());
  EXPECT_EQ(hote.boites, (PersonInput{U"ancien", U"ancien", U"1", U"1", U"1"}));
  EXPECT_EQ(hote.drapeaux, kToutes);
}

// The "05" and "03" written by a save come back with their leading zeros when the person is
// opened.
TEST_F(DialogueOuvrir, Jour05RevientTelQuel) {
  ui::MemoryBoxes boites({U"Élise", U"Martin", U"05", U"03", U"1960"});
  ASSERT_EQ(enregistrer_personne(boites, d.chemin(), nullptr), SaveOutcome::Ecrit);
  Ouvrir* o = montrer();
  EXPECT_EQ(elements(o), QStringList{"Martin;Élise;05;03;1960"});
  selectionner(o, 0);
  bouton(o, "Command2")->click();
  EXPECT_EQ(hote.boites, boites.texte);
}

// The list is read when the dialog is loaded, not each time it is shown.
TEST_F(DialogueOuvrir, ListeRelueAChaqueChargement) {
  ui::MemoryBoxes boites({U"Marie", U"Dupont", U"12", U"7", U"1975"});
  enregistrer_personne(boites, d.chemin(), nullptr);
  Ouvrir* o = montrer();
  EXPECT_EQ(nombre(o), 1);

  boites.texte = {U"Élise", U"Martin", U"05", U"03", U"1960"};
  enregistrer_personne(boites, d.chemin(), nullptr);
  // Shown again while it is open: the same dialog, not loaded again.
  EXPECT_EQ(montrer(), o);
  EXPECT_EQ(espace.subWindowList().size(), 1);
  EXPECT_EQ(nombre(o), 1);

  bouton(o, "Command1")->click();
  ASSERT_TRUE(ferme());
  // Once the dialog has closed, the next one reads the file again and lists both people.
  EXPECT_EQ(elements(montrer()), (QStringList{"Dupont;Marie;12;7;1975", "Martin;Élise;05;03;1960"}));
}

// A line with three fields is not listed, and the row that is listed still opens its own person,
// not the damaged line's.
TEST_F(DialogueOuvrir, LigneAbimeeNonListeeNiDecalee) {
  ecrire_octets(d / "Rovazaru.txt", "\"Abime\",\"Marie\",\"12\"\r\n\"Zed\",\"Anne\",\"1\",\"2\",\"3\"\r\n");
  Ouvrir* o = montrer();
  EXPECT_EQ(elements(o), QStringList{"Zed;Anne;1;2;3"});
  double_cliquer(o, 0);
  EXPECT_EQ(hote.boites, (PersonInput{U"Anne", U"Zed", U"1", U"2", U"3"}));
}

// A field that holds ";" (written by hand) comes back whole instead of shifting the boxes.
TEST_F(DialogueOuvrir, PointVirguleEcritALaMainNeDecalePas) {
  // The quoted surname holds ";" even though ";" also separates the fields in the list's text.
  ecrire_octets(d / "Rovazaru.txt", "\"Le;Gall\",\"Yann\",\"1\",\"2\",\"3\"\r\n");
  Ouvrir* o = montrer();
  EXPECT_EQ(elements(o), QStringList{"Le;Gall;Yann;1;2;3"});
  double_cliquer(o, 0);
  EXPECT_EQ(hote.boites, (PersonInput{U"Yann", U"Le;Gall", U"1", U"2", U"3"}));
}

// Hélène = H\xE9l\xE8ne, Lefèvre = Lef\xE8vre, d'Aubigné = d'Aubign\xE9, Œuvray = \x8Cuvray, Zoé = Zo\xE9.
const std::string kRecherche =
    "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n"
    "\"Lef\xE8vre\",\"Marie-H\xE9l\xE8ne\",\"1\",\"2\",\"1950\"\r\n"
    "\"Dupont\",\"H\xE9l\xE8ne\",\"3\",\"4\",\"1960\"\r\n"
    "\"d'Aubign\xE9\",\"Jean\",\"5\",\"6\",\"1970\"\r\n"
    "\"\x8Cuvray\",\"Zo\xE9\",\"7\",\"8\",\"1980\"\r\n"
    "\"Dupontel\",\"Albert\",\"9\",\"1\",\"1964\"\r\n"
    "\"MARTIN\",\"Paul\",\"1\",\"1\",\"1990\"\r\n";

// Each word typed must be found, in any order and anywhere in a word, in the surname or the first
// name; case, accents and apostrophes are ignored. Matches keep the list's order, and an empty or
// blank search shows everyone.
TEST_F(DialogueOuvrir, RechercheSansCasseNiAccentsDansLOrdreVoulu) {
  ecrire_octets(d / "Rovazaru.txt", kRecherche);
  Ouvrir* o = montrer();
  const QStringList toutes = elements(o);
  ASSERT_EQ(toutes.size(), 7);
  const QString dupont_helene = "Dupont;Hélène;3;4;1960", dupont_marie = "Dupont;Marie;12;7;1975",
                lefevre = "Lefèvre;Marie-Hélène;1;2;1950", aubigne = "d'Aubigné;Jean;5;6;1970",
                oeuvray = "Œuvray;Zoé;7;8;1980", dupontel = "Dupontel;Albert;9;1;1964";
  const std::vector<std::pair<QString, QStringList>> cas = {
      {"helene", {dupont_helene, lefevre}},
      {"HÉLÈNE", {dupont_helene, lefevre}},
      {"marie dup", {dupont_marie}},
      {"dup marie", {dupont_marie}},
      {"  pont   marie ", {dupont_marie}},
      {"dupont", {dupont_helene, dupont_marie, dupontel}},
      {"oeuv", {oeuvray}},
      {"Œuvray zoe", {oeuvray}},
      {"daubigne", {aubigne}},
      {"d'Aubigné", {aubigne}},
      {"marie-helene", {lefevre}},
      {"dupontmarie", {}},  // no word runs from the surname into the first name
      {"1975", {}},         // names only, not dates
      {"xyz", {}},
      {"", toutes},
      {"   ", toutes},
  };
  for (const auto& [recherche_, attendu] : cas) {
    // setText filters at once, with no key events needed.
    recherche(o)->setText(recherche_);
    EXPECT_EQ(elements(o), attendu) << recherche_.toStdString();
  }
  // Typed key by key, as the user does.
  recherche(o)->clear();
  QTest::keyClicks(recherche(o), "lefev");
  EXPECT_EQ(elements(o), QStringList{lefevre});
  // Escape clears the search.
  QTest::keyClick(recherche(o), Qt::Key_Escape);
  EXPECT_EQ(recherche(o)->text(), "");
  EXPECT_EQ(elements(o), toutes);
  // Searching alone never calls the host.
  EXPECT_TRUE(hote.journal.empty());
}

// With exactly one person found, Enter opens them as "-> Ouvrir" does, so the year view stays.
TEST_F(DialogueOuvrir, EntreeOuvreLaSeulePersonneTrouvee) {
  ecrire_octets(d / "Rovazaru.txt", kRecherche);
  hote.drapeaux = kToutes;
  Ouvrir* o = montrer();
  QTest::keyClicks(recherche(o), "marie dup");
  QTest::keyClick(recherche(o), Qt::Key_Return);
  // As "-> Ouvrir": the year view stays.
  EXPECT_EQ(hote.journal,
            (std::vector<std::string>{"effacer", "decharger Caractere", "decharger Plan", "remplir"}));
  EXPECT_EQ(hote.boites, (PersonInput{U"Marie", U"Dupont", U"12", U"7", U"1975"}));
  EXPECT_TRUE(ferme());
}

TEST_F(DialogueOuvrir, EntreeOuvreLaPersonneChoisieAuClavier) {
  ecrire_octets(d / "Rovazaru.txt", kRecherche);
  Ouvrir* o = montrer();
  QTest::keyClicks(recherche(o), "dupont");
  // Several found, none chosen: Enter does nothing.
  QTest::keyClick(recherche(o), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(ferme());
  EXPECT_TRUE(hote.journal.empty());
  // The arrows choose in the list while the focus stays in the search.
  QTest::keyClick(recherche(o), Qt::Key_Down);
  QTest::keyClick(recherche(o), Qt::Key_Down);
  EXPECT_EQ(liste(o)->selectionModel()->selectedIndexes().value(0).data().toString(),
            "Dupont;Marie;12;7;1975");
  // The person chosen stays chosen while the search narrows and widens.
  QTest::keyClick(recherche(o), Qt::Key_Backspace);
  QTest::keyClick(recherche(o), Qt::Key_Escape);
  EXPECT_EQ(liste(o)->selectionModel()->selectedIndexes().value(0).data().toString(),
            "Dupont;Marie;12;7;1975");
  QTest::keyClick(recherche(o), Qt::Key_Return);
  EXPECT_EQ(hote.boites, (PersonInput{U"Marie", U"Dupont", U"12", U"7", U"1975"}));
  EXPECT_TRUE(ferme());
}

// Windows-1252, CR LF, a damaged line and two identical Marie Dupont.
const std::string kAbimee = "\"Bad\",\"quote,\"1\",\"2\",\"\xE9\"\r\n";
// Two identical Dupont lines with a damaged line between them, so a deletion has to pick one line
// and keep every other byte.
const std::string kASupprimer =
    kDupont + kMartin + kAbimee + kDupont + "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n";

// With the search "mar", the list holds both Marie Dupont and Élise Martin, and row 2 is Martin.
TEST_F(DialogueOuvrir, SupprimerDemandeEtRetireLaLigne) {
  ecrire_octets(d / "Rovazaru.txt", kASupprimer);
  Ouvrir* o = montrer();
  recherche(o)->setText("mar");
  ASSERT_EQ(elements(o),
            (QStringList{"Dupont;Marie;12;7;1975", "Dupont;Marie;12;7;1975", "Martin;Élise;05;03;1960"}));
  selectionner(o, 2);

  // "Non": nothing changes.
  messages.answers = {false};
  bouton(o, "Command3")->click();
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{{"Attention", "Supprimer Élise Martin ?", ui::Icon::Question}}));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kASupprimer);
  EXPECT_EQ(contenu_dossier(d.chemin()), std::vector<std::string>{"Rovazaru.txt"});
  EXPECT_EQ(nombre(o), 3);

  // "Oui": that line goes, every other byte stays; the backup holds the file as it was.
  messages.shown.clear();
  messages.answers = {true};
  // Answering yes removes only Martin's line, keeps the damaged line's bytes as they are, and
  // leaves the previous file in the backup.
  bouton(o, "Command3")->click();
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{{"Attention", "Supprimer Élise Martin ?", ui::Icon::Question}}));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"),
            kDupont + kAbimee + kDupont + "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n");
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), kASupprimer);
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
  // The dialog stays, its search too, without the row.
  EXPECT_FALSE(ferme());
  EXPECT_EQ(recherche(o)->text(), "mar");
  EXPECT_EQ(elements(o), (QStringList{"Dupont;Marie;12;7;1975", "Dupont;Marie;12;7;1975"}));
  recherche(o)->clear();
  EXPECT_EQ(elements(o),
            (QStringList{"Dupont;Marie;12;7;1975", "Dupont;Marie;12;7;1975", "Petit;Luc;1;1;1990"}));
  EXPECT_TRUE(hote.journal.empty());
}

// Row 1 is the second Marie Dupont in the list, but since the two lines are identical, the first
// matching line in the file is the one removed.
TEST_F(DialogueOuvrir, ToucheSupprSurDeuxLignesIdentiques) {
  ecrire_octets(d / "Rovazaru.txt", kASupprimer);
  Ouvrir* o = montrer();
  selectionner(o, 1);  // the second of the two Marie Dupont
  messages.answers = {true};
  QTest::keyClick(liste(o), Qt::Key_Delete);
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{{"Attention", "Supprimer Marie Dupont ?", ui::Icon::Question}}));
  // One of the two identical lines goes: the first.
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"),
            kMartin + kAbimee + kDupont + "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"\r\n");
  EXPECT_EQ(elements(o),
            (QStringList{"Dupont;Marie;12;7;1975", "Martin;Élise;05;03;1960", "Petit;Luc;1;1;1990"}));
  // Nothing chosen now: the key asks nothing.
  messages.shown.clear();
  // The deletion left nothing selected, so Delete shows no question.
  QTest::keyClick(liste(o), Qt::Key_Delete);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DialogueOuvrir, SupprimerUnePersonneDejaPartie) {
  ecrire_octets(d / "Rovazaru.txt", kDupont + kMartin);
  Ouvrir* o = montrer();
  // The file changes after the dialog has read it, so the selected row no longer has a line in the
  // file.
  ecrire_octets(d / "Rovazaru.txt", kDupont);  // another copy removed Martin meanwhile
  selectionner(o, 1);
  messages.answers = {true};
  bouton(o, "Command3")->click();
  // The question comes first, then the notice that Martin is gone; nothing is written, no backup
  // is made, and the list is reread from the file.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text,
            "Élise Martin n'est plus dans le fichier des personnes enregistrées : une autre "
            "copie de Zelto l'a modifié entre-temps. Rien n'a été supprimé.");
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kDupont);
  EXPECT_EQ(contenu_dossier(d.chemin()), std::vector<std::string>{"Rovazaru.txt"});
  EXPECT_EQ(elements(o), QStringList{"Dupont;Marie;12;7;1975"});
}

// A file an editor saved as UTF-8 with its byte-order mark: the first person is listed and
// opened without the mark, and saving them again replaces their line instead of adding one.
// A delete that cannot be written (a folder where the backup goes): the user is told why,
// the file keeps every line and the person stays listed, to be deleted once the cause is gone.
TEST_F(DialogueOuvrir, SupprimerQuiEchoueGardeLaPersonne) {
  // A folder where the backup goes makes the delete fail after the user has said yes.
  ecrire_octets(d / "Rovazaru.txt", kDupont + kMartin);
  std::filesystem::create_directory(d / "Rovazaru.bak");
  Ouvrir* o = montrer();
  selectionner(o, 1);
  messages.answers = {true};
  bouton(o, "Command3")->click();
  EXPECT_EQ(messages.shown,
            (std::vector<Message>{
                {"Attention", "Supprimer Élise Martin ?", ui::Icon::Question},
                {"Erreur",
                 QString::fromStdString("Impossible d'écrire la copie de sauvegarde « " +
                                        (d / "Rovazaru.bak").string() +
                                        " » : un dossier porte ce nom.\nRien n'a été enregistré."),
                 ui::Icon::Exclamation}}));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kDupont + kMartin);
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
  EXPECT_FALSE(ferme());
  EXPECT_EQ(elements(o), (QStringList{"Dupont;Marie;12;7;1975", "Martin;Élise;05;03;1960"}));

  // The cause gone, the same choice deletes.
  std::filesystem::remove(d / "Rovazaru.bak");
  messages.shown.clear();
  messages.answers = {true};
  selectionner(o, 1);
  bouton(o, "Command3")->click();
  // With the folder removed, the same row deletes with only the question shown.
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kDupont);
  EXPECT_EQ(elements(o), QStringList{"Dupont;Marie;12;7;1975"});
}

TEST_F(DialogueOuvrir, FichierUtf8AvecMarque) {
  // The byte-order mark that opens a UTF-8 file; the list and the boxes show the names without it.
  const std::string bom = "\xEF\xBB\xBF";
  const std::string lefevre = "\"Lef\xC3\xA8vre\",\"Fran\xC3\xA7ois\",\"5\",\"3\",\"1960\"\r\n";
  ecrire_octets(d / "Rovazaru.txt", bom + kDupont + lefevre);
  Ouvrir* o = montrer();
  EXPECT_EQ(elements(o), (QStringList{"Dupont;Marie;12;7;1975", "Lefèvre;François;5;3;1960"}));
  double_cliquer(o, 0);
  EXPECT_EQ(hote.boites, (PersonInput{U"Marie", U"Dupont", U"12", U"7", U"1975"}));
  ui::MemoryBoxes boites({U"Marie", U"Dupont", U"1", U"1", U"2000"});
  messages.answers = {true};
  // Saving Marie Dupont again matches the first line even though the mark comes before it. The
  // person is replaced after a yes, and the mark and the UTF-8 bytes of the other line are kept.
  EXPECT_EQ(enregistrer_personne(boites, d.chemin(), nullptr), SaveOutcome::Ecrit);
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), bom + "\"Dupont\",\"Marie\",\"1\",\"1\",\"2000\"\r\n" + lefevre);
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), bom + kDupont + lefevre);
}

// With no file, "Supprimer" starts disabled.
TEST_F(DialogueOuvrir, SansFichierRienASupprimer) {
  Ouvrir* o = montrer();
  EXPECT_FALSE(bouton(o, "Command3")->isEnabled());
}

}  // namespace
}  // namespace shell
