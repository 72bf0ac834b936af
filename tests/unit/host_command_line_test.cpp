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
    std::string display = "";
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
      // The command line is read before the toolkit starts, so that a wrong option is refused
      // without a display: the toolkit's own options, with their values, are passed over as it
      // will take them.
      {{"vastrode", "-display", ":3", "/background"}, Action::kRun, true, "", ":3"},
      {{"vastrode", "--display", ":4"}, Action::kRun, false, "", ":4"},
      {{"vastrode", "/background", "-platform", "xcb", "-style=fusion", "-reverse"}, Action::kRun, true, ""},
      {{"vastrode", "-stylesheet", "a.qss", "-qmljsdebugger=port:1", "-name", "v", "--background"},
       Action::kRun, true, ""},
      // A value that looks like an option is the option's value all the same.
      {{"vastrode", "-title", "-x", "/background"}, Action::kRun, true, ""},
      // Only where the toolkit takes a value after "=" is one taken so.
      {{"vastrode", "-display=:3"}, Action::kRefuse, false, "-display=:3"},
      {{"vastrode", "-qmljsdebugger"}, Action::kRefuse, false, "-qmljsdebugger"},
      {{"vastrode", "-display", ":3", "--bogus"}, Action::kRefuse, false, "--bogus", ":3"},
  };
  for (const Case& c : cases) {
    const StartRequest request = vx::ReadStartRequest(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(request.action, c.action) << shown;
    EXPECT_EQ(request.background, c.background) << shown;
    EXPECT_EQ(request.refused, c.refused) << shown;
    EXPECT_EQ(request.display, c.display) << shown;
    EXPECT_FALSE(request.lacksValue) << shown;
    EXPECT_EQ(vx::AsksForHelp(c.arguments), c.action == Action::kHelp) << shown;
  }
}

TEST(HostCommandLine, AToolkitOptionWithoutItsValueIsRefusedAndNamed) {
  for (const char* option : {"-display", "--platform", "-style"}) {
    const StartRequest request = vx::ReadStartRequest({"vastrode", "/background", option});
    EXPECT_EQ(request.action, Action::kRefuse) << option;
    EXPECT_EQ(request.refused, option);
    EXPECT_TRUE(request.lacksValue) << option;
  }
  EXPECT_EQ(vx::ReadStartRequest({"vastrode", "-display", "--help"}).action, Action::kHelp);
}

TEST(HostCommandLine, NoDisplayIsOneLineNamingTheDisplayOrThatNoneIsSet) {
  EXPECT_EQ(vx::NoDisplayLine(":7"), "vastrode: cannot open display :7\n");
  EXPECT_EQ(vx::NoDisplayLine(""), "vastrode: no display is set (DISPLAY is empty and no -display was given)\n");
}

TEST(HostCommandLine, UsageNamesTheSwitchAndTheDatabase) {
  const std::string usage = vx::Usage("/home/someone/.local/share/Vastrode/Vastrode.db");
  EXPECT_NE(usage.find("/background"), std::string::npos);
  EXPECT_NE(usage.find("--background"), std::string::npos);
  EXPECT_NE(usage.find("/home/someone/.local/share/Vastrode/Vastrode.db"), std::string::npos);
}

}  // namespace
