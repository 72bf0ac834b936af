#include <gtest/gtest.h>

#include "host/core/command_line.h"

namespace {

using vx::StartRequest;
using Action = StartRequest::Action;

TEST(HostCommandLine, OptionsAreReadAsLinuxProgramsReadThemAndTheSwitchStaysExact) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    bool background;
    std::string refused;
  };
  const Case cases[] = {
      {{"vastrode"}, Action::kRun, false, ""},
      {{"vastrode", "/background"}, Action::kRun, true, ""},
      {{"vastrode", "--background"}, Action::kRun, true, ""},
      // Not the switch: another case, another length, or not the first argument.
      {{"vastrode", "/Background"}, Action::kRun, false, ""},
      {{"vastrode", "/background2"}, Action::kRun, false, ""},
      {{"vastrode", "file", "/background"}, Action::kRun, false, ""},
      {{"vastrode", "--help"}, Action::kHelp, false, ""},
      {{"vastrode", "/background", "-h"}, Action::kHelp, true, ""},
      {{"vastrode", "--bogus", "--help"}, Action::kHelp, false, ""},
      {{"vastrode", "--bogus"}, Action::kRefuse, false, "--bogus"},
      {{"vastrode", "/background", "-x", "--y"}, Action::kRefuse, true, "-x"},
      {{"vastrode", "-"}, Action::kRun, false, ""},
  };
  for (const Case& c : cases) {
    const StartRequest request = vx::ReadStartRequest(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(request.action, c.action) << shown;
    EXPECT_EQ(request.background, c.background) << shown;
    EXPECT_EQ(request.refused, c.refused) << shown;
    EXPECT_EQ(vx::AsksForHelp(c.arguments), c.action == Action::kHelp) << shown;
  }
}

TEST(HostCommandLine, UsageNamesTheSwitchAndTheDatabase) {
  const std::string usage = vx::Usage("/home/someone/.local/share/Vastrode/Vastrode.db");
  EXPECT_NE(usage.find("/background"), std::string::npos);
  EXPECT_NE(usage.find("--background"), std::string::npos);
  EXPECT_NE(usage.find("/home/someone/.local/share/Vastrode/Vastrode.db"), std::string::npos);
}

}  // namespace
