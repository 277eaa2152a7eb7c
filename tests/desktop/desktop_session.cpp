#include "desktop_session.h"

#include "frame/x11_requests.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vc::desktop {
namespace {

using Clock = std::chrono::steady_clock;
// Generous: the machine may be busy with other builds and tests.
constexpr std::chrono::seconds kStartLimit{30};

pid_t spawn(const char* const arguments[], int keepOpen = -1, const std::string& home = {}) {
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that what it starts (a session bus, say) ends with it.
        setpgid(0, 0);
        if (!home.empty())
            setenv("HOME", home.c_str(), 1);
        // No accessibility bus and no compositing: nothing here needs them, and both are
        // slow to start.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("KWIN_COMPOSE", "N", 1);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepOpen)
                close(fd);
        execvp(arguments[0], const_cast<char* const*>(arguments));
        _exit(127);
    }
    return child;
}

bool exited(pid_t child) {
    return waitpid(child, nullptr, WNOHANG) != 0; // ended, or no longer ours to wait for
}

// Asks the child's whole group to end, and makes it end when it does not (fluxbox keeps
// SIGTERM blocked).
void stop(pid_t& child) {
    if (child <= 0)
        return;
    kill(-child, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (!exited(child) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
}

// The window manager is up once it names its check window on the root window.
bool windowManagerRunning(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    bool running = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        running =
            x11::property32(c, root, x11::atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
                .size() == 1;
    }
    xcb_disconnect(c);
    return running;
}

// A settings file that the window manager finds in a home folder of the desktop's own.
struct HomeFile {
    const char* path = nullptr; // in the home folder; none where null
    const char* content = nullptr;
};

struct WindowManagerCommand {
    const char* name;
    std::array<const char*, 5> arguments; // ends in nullptr
    HomeFile homeFile{};
};

// Each without session management or a compositor, so that it starts alone and fast.
constexpr std::array<WindowManagerCommand, 6> kWindowManagers{{
    {"openbox", {"openbox", "--sm-disable", nullptr}},
    {"metacity", {"metacity", "--sm-disable", "--no-composite", nullptr}},
    // xfwm4 reads its settings over a session bus of its own.
    {"xfwm4", {"dbus-run-session", "xfwm4", "--compositor=off", nullptr}},
    {"icewm", {"icewm", nullptr}},
    // fluxbox sets its style's wallpaper at start, and tells of a failure in a message window
    // (xmessage) that comes up over the test's windows at any moment and takes their clicks
    // and the focus: its style overlay leaves the background alone. (It writes its settings
    // into its home folder, so it gets one of its own.)
    {"fluxbox", {"fluxbox", nullptr}, {".fluxbox/overlay", "background: unset\n"}},
    // Not among the packages setup.sh installs (kwin-x11 is heavy): for a run by hand.
    {"kwin", {"dbus-run-session", "kwin_x11", nullptr}},
}};

const WindowManagerCommand& windowManagerCommand(const std::string& name) {
    for (const WindowManagerCommand& command : kWindowManagers)
        if (name == command.name)
            return command;
    return kWindowManagers.front();
}

DesktopSession* currentSession = nullptr;

} // namespace

std::string windowManagerName() {
    const char* chosen = std::getenv("VC_DESKTOP_WM");
    return windowManagerCommand(chosen ? chosen : "").name;
}

DesktopSession& DesktopSession::current() {
    return *currentSession;
}

void DesktopSession::killWindowManager() {
    kill(-windowManager_, SIGKILL);
    waitpid(windowManager_, nullptr, 0);
    // Until the whole group is gone, the window manager may still take windows on.
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (kill(-windowManager_, 0) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    windowManager_ = -1;
}

DesktopSession::DesktopSession() {
    currentSession = this;
    if (startServer() && startWindowManager()) {
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

DesktopSession::~DesktopSession() {
    stop(windowManager_);
    stop(server_);
    if (!home_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
}

// Xvfb writes the display number it found free to the descriptor it is given.
bool DesktopSession::startServer() {
    int channel[2];
    if (pipe(channel) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    const std::string fd = std::to_string(channel[1]);
    const char* const arguments[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                                     "1024x768x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    server_ = spawn(arguments, channel[1]);
    close(channel[1]);
    std::string number;
    pollfd waiting{channel[0], POLLIN, 0};
    const auto deadline = Clock::now() + kStartLimit;
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
        if (poll(&waiting, 1, 100) > 0) {
            char buffer[16];
            const ssize_t got = read(channel[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            number.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(channel[0]);
    const std::size_t end = number.find('\n');
    if (end == std::string::npos) {
        error_ = "Xvfb gave no display number";
        return false;
    }
    display_ = std::string(":").append(number, 0, end);
    return true;
}

bool DesktopSession::startWindowManager() {
    setenv("DISPLAY", display_.c_str(), 1);
    const WindowManagerCommand& command = windowManagerCommand(windowManagerName());
    if (command.homeFile.path) {
        std::string home = (std::filesystem::temp_directory_path() / "vc-desktop-XXXXXX").string();
        if (!mkdtemp(home.data())) {
            error_ = std::string("no home folder: ") + std::strerror(errno);
            return false;
        }
        home_ = home;
        const std::filesystem::path file = home_ / command.homeFile.path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << command.homeFile.content;
    }
    windowManager_ = spawn(command.arguments.data(), -1, home_.string());
    const auto deadline = Clock::now() + kStartLimit;
    while (Clock::now() < deadline) {
        if (windowManagerRunning(display_))
            return true;
        if (exited(windowManager_)) {
            windowManager_ = -1;
            error_ = windowManagerName() + " ended at start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = windowManagerName() + " did not start in time";
    return false;
}

} // namespace vc::desktop
