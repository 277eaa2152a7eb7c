#pragma once
// A desktop of the test's own: an X server (Xvfb, 1024 x 768) on a display number it picks
// itself, so that tests can run side by side, with a window manager on it: the one that
// VC_DESKTOP_WM names (openbox, metacity, xfwm4, icewm, fluxbox or kwin), openbox by default. The
// test program makes its QApplication afterwards, on that display.

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace vc::desktop {

// The window manager the desktop runs.
std::string windowManagerName();

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The desktop the test program runs on.
    static DesktopSession& current();

    // Ends the window manager as a crash would: its announcement stays on the root window.
    void killWindowManager();

    // Empty when the desktop is up; else what failed.
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }

private:
    bool startServer();
    bool startWindowManager();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string display_;
    std::filesystem::path home_; // the window manager's home folder, where it needs one of its own
    std::string error_;
};

} // namespace vc::desktop

// A Qt Test main that first puts up the test's own desktop and points Qt at it.
#define VC_DESKTOP_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char* argv[]) {                                                             \
        vc::desktop::DesktopSession desktop;                                                       \
        if (!desktop.error().empty()) {                                                            \
            std::fprintf(stderr, "no desktop: %s\n", desktop.error().c_str());                     \
            return 1;                                                                              \
        }                                                                                          \
        QApplication application(argc, argv);                                                      \
        QApplication::setQuitOnLastWindowClosed(false);                                            \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
