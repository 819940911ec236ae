// tools/xshot, which `./dev shot` runs, taken from a fresh clone of the project: the
// project's own tools come with it, and nothing in it points outside the clone. It shoots
// the program on its private virtual display after an xdotool script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/people/dossier_temporaire.h"
#include "tests/support/process_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::run_process;

bool on_path(const std::string& program) {
  return run_process("sh", {"-c", "command -v " + program}).status == 0;
}

std::string read_file(const fs::path& p) {
  std::ifstream f(p);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(Screenshot, FromAFreshCloneOnAPrivateDisplay) {
  for (const char* tool : {"git", "Xvfb", "xauth", "xdotool", "import", "identify"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " is not installed";
  if (!fs::exists(fs::path(ZELTO_SOURCE) / ".git")) GTEST_SKIP() << "the sources are not a git checkout";

  const people_test::DossierTemporaire tmp;
  const fs::path clone = tmp / "zelto";
  const auto cloned = run_process("git", {"clone", "-q", ZELTO_SOURCE, clone.string()});
  ASSERT_EQ(cloned.status, 0) << cloned.err;
  // The tools that lived beside the project once: nothing may lead there again.
  const auto outside = run_process("git", {"-C", clone.string(), "grep", "-n", "-e", "\\.\\./shared"});
  EXPECT_EQ(outside.status, 1) << outside.out;

  // The script runs on the private display, with the program's window shown.
  const fs::path script = tmp / "script.sh";
  const fs::path marker = tmp / "marker";
  std::ofstream(script)
      << "xdotool search --onlyvisible --name '' >/dev/null && echo \"shown on $DISPLAY\" > " << marker
      << "\n";
  test_support::Environment env = test_support::Environment::current();
  env.set("DISPLAY", ":65000");  // the caller's display, which the shot must not use
  for (const char* v : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}) env.unset(v);
  env.set("XDG_RUNTIME_DIR", tmp.chemin());
  env.set("XDG_DATA_HOME", (tmp / "data").string());  // the window's data folder, not the user's
  const fs::path shot = tmp / "shot.png";
  const auto r =
      run_process((clone / "tools" / "xshot").string(),
                  {"-s", "640x480", "-w", "30", "-x", script.string(), shot.string(), "--", ZELTO_PROGRAMME},
                  env, 120000);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string shown = read_file(marker);
  EXPECT_TRUE(shown.starts_with("shown on :")) << shown;
  EXPECT_EQ(shown.find(":65000"), std::string::npos) << shown;

  const auto picture = run_process("identify", {"-format", "%m %wx%h %k", shot.string()});
  ASSERT_EQ(picture.status, 0) << picture.err;
  // A PNG of the display's size with more than a blank screen's colours: the window drew.
  EXPECT_TRUE(picture.out.starts_with("PNG 640x480 ")) << picture.out;
  EXPECT_GT(std::stoi(picture.out.substr(picture.out.rfind(' ') + 1)), 4) << picture.out;
}

}  // namespace
