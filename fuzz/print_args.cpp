// The command line of `zelto print`, run in-process on the offscreen platform: the input is
// the argument vector, its arguments separated by NUL bytes (at most 24 of them).
//
// Nothing is written outside a temporary folder and no printer is used: every `--pdf` value
// becomes a path in that folder chosen by its first byte ('d' the folder itself, 'm' a file
// in a folder that does not exist, anything else a plain file; an empty value stays empty),
// and every `--printer` value a name no printer has.
// Asserted: the status is 0, 1 (the output could not be written), 2 (a check failed) or 64
// (usage); on success a PDF file and nothing on standard error; on failure no PDF file
// left behind and one clear French line on standard error (a usage error adds the line
// that points to --help).
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/person_options.h"
#include "fuzz/command_line.h"
#include "fuzz/fuzz_check.h"
#include "shell/print_command.h"
#include "ui/fonts.h"

namespace {

// The application, made once and kept to the end of the process, as Qt wants it.
struct Application {
  int argc = 1;
  char name[16] = "zelto";
  char* argv[2] = {name, nullptr};
  QApplication* app;

  Application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
    ui::install_fonts();
  }
};

// The temporary folder, removed with what it holds when the process ends.
struct Harness {
  Application* application = new Application;
  QTemporaryDir folder;
  std::filesystem::path pdf;

  Harness() {
    FUZZ_CHECK(folder.isValid());
    pdf = std::filesystem::path(folder.path().toStdString()) / "sortie.pdf";
  }
};

Harness& harness() {
  static Harness h;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 12000) return 0;
  Harness& h = harness();
  std::vector<std::string> args = fuzz::arguments(data, size);
  // A file of people is read as the export reads it (the people_batch target); here it would
  // print whatever saved people the machine has.
  if (std::find(args.begin(), args.end(), "--people") != args.end()) return 0;
  const std::string dossier = h.folder.path().toStdString();
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    std::string& valeur = args[i + 1];
    if (args[i] == "--pdf" && !valeur.empty()) {
      valeur = valeur[0] == 'd'   ? dossier
               : valeur[0] == 'm' ? dossier + "/absent/sortie.pdf"
                                  : h.pdf.string();
    } else if (args[i] == "--printer") {
      valeur = "zelto-fuzz-absent-" + valeur;
    }
    if (args[i] == "--pdf" || args[i] == "--printer") ++i;
  }

  std::filesystem::remove(h.pdf);
  std::ostringstream out;
  std::ostringstream err;
  const int statut = shell::run_print(args, out, err);
  const bool ecrit = std::filesystem::exists(h.pdf);
  if (statut == cli::kExitOk) {
    FUZZ_CHECK(err.str().empty());
    if (out.str().starts_with("Usage :")) return 0;
    FUZZ_CHECK(ecrit);
    std::ifstream f(h.pdf, std::ios::binary);
    char debut[5] = {};
    f.read(debut, 4);
    FUZZ_CHECK(std::string(debut) == "%PDF");
    return 0;
  }
  FUZZ_CHECK(!ecrit);
  fuzz::check_refused(statut, out.str(), err.str());
  return 0;
}
