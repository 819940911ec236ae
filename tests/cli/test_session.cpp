// Whether the window has a display to open on, decided from the environment and Qt's own
// -platform option before Qt starts.
#include "cli/session.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each case goes through both functions, which must agree: when a display is named, there is no
// status and nothing on err; when none is, the status is 69 and a message is written.
TEST(DisplayCheck, DisplayWaylandOrPlatformNamed) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    std::vector<std::string> args;
    bool named;
  };
  const Case cases[] = {
      {"nothing", {}, {}, false},
      {"X display", {{"DISPLAY", ":0"}}, {}, true},
      {"Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
      {"platform in the environment", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
      {"empty variables name nothing",
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
       {},
       false},
      {"-platform option", {}, {"-style", "fusion", "-platform", "offscreen"}, true},
      {"--platform option", {}, {"--platform", "vnc"}, true},
      {"-platform without its value", {}, {"-platform"}, false},
      {"-platform with an empty value", {}, {"-platform", ""}, false},
      {"a platform's name alone", {}, {"offscreen"}, false},
      {"other variables", {{"XAUTHORITY", "/tmp/x"}, {"TERM", "xterm"}}, {"-reverse"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An absent variable reads as nullptr while a listed one reads as its text, so an empty value
    // is told apart from an unset one; the empty-variables case expects both to name nothing.
    const cli::EnvironmentReader env = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(cli::display_named(c.args, env), c.named);
    std::ostringstream err;
    const auto status = cli::refuse_without_display(c.args, env, err);
    EXPECT_EQ(status.has_value(), !c.named);
    if (status) {
      EXPECT_EQ(*status, 69);
    }
    // The message is streamed on failure, so a wrong case shows what was written to err.
    EXPECT_EQ(err.str().empty(), c.named) << err.str();
  }
}

}  // namespace
