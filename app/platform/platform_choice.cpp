#include "app/platform/platform_choice.h"

#include <algorithm>
#include <array>

namespace vc {
namespace {

// Qt reads its platform options from the command line before the platform starts: an
// option starts with one dash or two, "-platform name" chooses, "-platform=name" is no
// option of Qt's. The options of that pass that take a value take the next argument even
// when it starts with a dash; "-geometry", "-title" and "-icon" do so on X11 alone, which
// is where the user's choice matters.
bool platformOnCommandLine(std::span<const std::string_view> commandLine) {
    constexpr std::array<std::string_view, 8> optionsWithValue = {
        "-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle",
        "-qwindowicon",        "-geometry",      "-title",           "-icon"};
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        std::string_view argument = commandLine[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        const bool hasValue = i + 1 < commandLine.size();
        if (argument == "-platform" && hasValue)
            return true;
        if (std::ranges::find(optionsWithValue, argument) != optionsWithValue.end())
            ++i;
    }
    return false;
}

} // namespace

PlatformChoice choosePlatform(const DisplayEnvironment& environment,
                              std::span<const std::string_view> commandLine) {
    if (!environment.qtPlatform.empty() || platformOnCommandLine(commandLine))
        return PlatformChoice::LeaveToQt;
    if (!environment.xDisplay.empty())
        return PlatformChoice::X11;
    if (!environment.waylandDisplay.empty())
        return PlatformChoice::LeaveToQt;
    return PlatformChoice::NoDisplay;
}

} // namespace vc
