#include "desktop_session.h"

#include "frame/x11_requests.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vc::desktop {
namespace {

using Clock = std::chrono::steady_clock;
// Generous: the machine may be busy with other builds and tests.
constexpr std::chrono::seconds kStartLimit{30};

pid_t spawn(const char* const arguments[], int keepOpen = -1) {
    const pid_t child = fork();
    if (child == 0) {
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepOpen)
                close(fd);
        execvp(arguments[0], const_cast<char* const*>(arguments));
        _exit(127);
    }
    return child;
}

void stop(pid_t& child) {
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    child = -1;
}

bool exited(pid_t child) {
    return waitpid(child, nullptr, WNOHANG) == child;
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

} // namespace

DesktopSession::DesktopSession() {
    if (startServer() && startWindowManager()) {
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

DesktopSession::~DesktopSession() {
    stop(windowManager_);
    stop(server_);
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
    const char* const arguments[] = {"openbox", "--sm-disable", nullptr};
    windowManager_ = spawn(arguments);
    const auto deadline = Clock::now() + kStartLimit;
    while (Clock::now() < deadline) {
        if (windowManagerRunning(display_))
            return true;
        if (exited(windowManager_)) {
            windowManager_ = -1;
            error_ = "openbox ended at start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "openbox did not start in time";
    return false;
}

} // namespace vc::desktop
