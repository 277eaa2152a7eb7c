// The windows' costs, offscreen and in-process: start-up to the launcher shown, the first
// switch (which creates all nine category windows), one conversion by clicks, closing and
// re-creating a window, and the peak resident memory once every window exists.
//
// Start-up and the first switch happen once in a process, so each sample runs in a
// child process of its own.

#include "app/window_set.h"
#include "frame/services.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The benchmark never shows a dialog or ends itself.
class QuietServices final : public vc::Services {
public:
    void showMessage(QWidget*, vc::MessageIcon, const QString&, const QString&) override {}
    std::optional<QFont> chooseFont(QWidget*) override { return std::nullopt; }
    void endProgram() override {}
};

struct FirstRun {
    double startup;
    double firstSwitch;
};

FirstRun firstRunInThisProcess() {
    int argc = 1;
    char name[] = "ui_bench";
    char* argv[] = {name, nullptr};
    FirstRun run{};
    std::optional<QApplication> application;
    QuietServices services;
    std::optional<vc::WindowSet> windows;
    run.startup = millisecondsOf([&] {
        application.emplace(argc, argv);
        windows.emplace(services);
        windows->start();
        QCoreApplication::processEvents();
    });
    run.firstSwitch = millisecondsOf([&] {
        windows->ShowCategoryWindow(vc::CategoryId::Length);
        QCoreApplication::processEvents();
    });
    windows.reset();
    return run;
}

// Each sample in a fresh child process, reported back through a pipe.
std::vector<FirstRun> firstRuns(int count) {
    std::vector<FirstRun> runs;
    for (int i = 0; i < count; ++i) {
        int channel[2];
        if (pipe(channel) != 0)
            break;
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const FirstRun run = firstRunInThisProcess();
            const bool written = write(channel[1], &run, sizeof run) == sizeof run;
            _exit(written ? 0 : 1);
        }
        close(channel[1]);
        FirstRun run{};
        if (read(channel[0], &run, sizeof run) == sizeof run)
            runs.push_back(run);
        close(channel[0]);
        waitpid(child, nullptr, 0);
    }
    return runs;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const std::vector<FirstRun> runs = firstRuns(15);
    std::vector<double> startups, switches;
    for (const FirstRun& run : runs) {
        startups.push_back(run.startup);
        switches.push_back(run.firstSwitch);
    }
    std::printf("start-up to launcher shown   median %8.3f ms (%zu runs)\n", median(startups),
                startups.size());
    std::printf("first switch, nine windows   median %8.3f ms (%zu runs)\n", median(switches),
                switches.size());

    QApplication application(argc, argv);
    QuietServices services;
    vc::WindowSet windows(services);
    windows.start();
    windows.ShowCategoryWindow(vc::CategoryId::Length);
    QWidget* form = windows.category(vc::CategoryId::Length).form();
    auto* source = form->findChild<QAction*>("FromMiles");
    auto* target = form->findChild<QAction*>("ToKilometers");
    auto* input = form->findChild<QPlainTextEdit*>("Text1");
    auto* result = form->findChild<QPlainTextEdit*>("Text2");
    input->setPlainText("123.456");

    constexpr int kBatch = 1000;
    std::vector<double> conversions;
    for (int b = 0; b < 21; ++b)
        conversions.push_back(millisecondsOf([&] {
                                  for (int i = 0; i < kBatch; ++i) {
                                      source->trigger();
                                      target->trigger();
                                      if (result->toPlainText().isEmpty())
                                          std::abort();
                                  }
                              }) /
                              kBatch);
    std::printf("one conversion by clicks     median %8.4f ms\n", median(conversions));

    std::vector<double> reopenings;
    for (int i = 0; i < 21; ++i)
        reopenings.push_back(millisecondsOf([&] {
            windows.category(vc::CategoryId::Length).close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            windows.ShowCategoryWindow(vc::CategoryId::Length);
            QCoreApplication::processEvents();
        }));
    std::printf("close and re-create frmLength median %7.3f ms\n", median(reopenings));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory, all windows  %6.1f MiB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
