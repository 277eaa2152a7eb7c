// The window system chosen before Qt starts: X11 wherever an X display is at hand, unless the
// user named a platform as Qt reads one.

#include "app/platform/platform_choice.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vc {
namespace {

// One scenario: a label for failure output, the environment the chooser sees, the full argument
// list including the program's name, and the expected choice.
struct PlatformCase {
    const char* what;
    DisplayEnvironment environment;
    std::vector<std::string_view> commandLine;
    PlatformChoice expected;
};

// As the cases use them, the fields hold the requested platform name, the X display and the
// Wayland display. A Wayland session that also has an X display counts as having X.
constexpr DisplayEnvironment kWaylandSession{"", ":0", "wayland-0"};
constexpr DisplayEnvironment kX11Session{"", ":0", ""};
constexpr DisplayEnvironment kWaylandOnly{"", "", "wayland-0"};
constexpr DisplayEnvironment kNoDisplay{"", "", ""};
// Placed first, where the chooser skips it as the program's name; a later case shows that a
// -platform in that slot is ignored.
constexpr std::string_view kProgram = "velquins-conversions";

class ChoosePlatformTest : public ::testing::TestWithParam<PlatformCase> {};

// Cases in the second suite show what does not count as the user's choice: an empty
// QT_QPA_PLATFORM, the = form, a -platform with no name after it, three dashes, and -platform
// taken as the value of -qwindowtitle or --title. In those cases the displays decide.
TEST_P(ChoosePlatformTest, FollowsTheDisplaysAndTheUsersChoice) {
    const PlatformCase& c = GetParam();
    // c.what is streamed after the comparison so that a failure names its scenario.
    EXPECT_EQ(choosePlatform(c.environment, c.commandLine), c.expected) << c.what;
}

// An X display gives X11 even inside a Wayland session. Wayland alone is left to Qt, and no
// display at all gives NoDisplay. In every case here, a platform named through QT_QPA_PLATFORM, or
// through -platform or --platform followed by a separate name, leaves the choice to Qt. That holds
// even with no display and with the flag placed after other arguments.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ChoosePlatformTest,
    ::testing::Values(
        PlatformCase{
            "Wayland session with XWayland", kWaylandSession, {kProgram}, PlatformChoice::X11},
        PlatformCase{"X11 session", kX11Session, {kProgram}, PlatformChoice::X11},
        PlatformCase{"Wayland alone", kWaylandOnly, {kProgram}, PlatformChoice::LeaveToQt},
        PlatformCase{"no display", kNoDisplay, {kProgram}, PlatformChoice::NoDisplay},
        PlatformCase{"no command line at all", kWaylandSession, {}, PlatformChoice::X11},
        PlatformCase{"QT_QPA_PLATFORM chosen",
                     {"wayland", ":0", "wayland-0"},
                     {kProgram},
                     PlatformChoice::LeaveToQt},
        PlatformCase{"QT_QPA_PLATFORM chosen, no display",
                     {"offscreen", "", ""},
                     {kProgram},
                     PlatformChoice::LeaveToQt},
        PlatformCase{"-platform name",
                     kWaylandSession,
                     {kProgram, "-platform", "wayland"},
                     PlatformChoice::LeaveToQt},
        PlatformCase{"--platform name",
                     kWaylandSession,
                     {kProgram, "--platform", "wayland"},
                     PlatformChoice::LeaveToQt},
        PlatformCase{"-platform name after other arguments",
                     kWaylandSession,
                     {kProgram, "-reverse", "file", "-platform", "wayland"},
                     PlatformChoice::LeaveToQt},
        PlatformCase{"-platform name, no display",
                     kNoDisplay,
                     {kProgram, "-platform", "offscreen"},
                     PlatformChoice::LeaveToQt}));

// Qt passes these over without taking a platform from them, so the displays decide.
INSTANTIATE_TEST_SUITE_P(
    NoChoiceAsQtReadsIt, ChoosePlatformTest,
    ::testing::Values(
        PlatformCase{
            "an empty QT_QPA_PLATFORM", {"", ":0", "wayland-0"}, {kProgram}, PlatformChoice::X11},
        PlatformCase{"-platform=name",
                     kWaylandSession,
                     {kProgram, "-platform=wayland"},
                     PlatformChoice::X11},
        PlatformCase{"-platform without a name",
                     kWaylandSession,
                     {kProgram, "-platform"},
                     PlatformChoice::X11},
        PlatformCase{"---platform name",
                     kWaylandSession,
                     {kProgram, "---platform", "wayland"},
                     PlatformChoice::X11},
        PlatformCase{
            "the program's name", kWaylandSession, {"-platform", "wayland"}, PlatformChoice::X11},
        PlatformCase{"-platform as the value of -qwindowtitle",
                     kWaylandSession,
                     {kProgram, "-qwindowtitle", "-platform", "wayland"},
                     PlatformChoice::X11},
        PlatformCase{"-platform as the value of --title",
                     kWaylandSession,
                     {kProgram, "--title", "-platform", "wayland"},
                     PlatformChoice::X11},
        PlatformCase{"-platform without a name, no display",
                     kNoDisplay,
                     {kProgram, "-platform"},
                     PlatformChoice::NoDisplay}));

} // namespace
} // namespace vc
