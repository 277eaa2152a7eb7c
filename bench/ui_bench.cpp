// The windows' costs in-process: start-up until the launcher has been painted and the
// first switch (which creates all nine category windows) until the chosen window has been
// painted, each beside a bare Qt program; then one conversion by clicks, closing and
// re-creating a window, and the peak resident memory once every window exists.
// Offscreen unless QT_QPA_PLATFORM names another platform (such as xcb on a desktop).
//
// Start-up and the first switch happen once in a process, so each sample runs in a child
// process of its own, forked from this one before it has made any Qt object: every child
// starts from the same state, with the libraries already loaded. Children that start the
// program and children that start the bare program (one window with one text button,
// shown until painted) take turns, in the order ABBA, so that both meet the machine in the
// same states, and all run on the one processor core the benchmark started on, so that
// moving between cores adds no noise to either; each figure is the median of its children.

#include "app/window_set.h"
#include "first_paint.h"
#include "frame/services.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double millisecondsOf(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    return millisecondsSince(start);
}

double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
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

// What one child measures; a negative time means the window was never painted.
struct FirstRun {
    double startup = -1;
    double firstSwitch = -1;
};

int argumentCount = 1;
char programName[] = "ui_bench";
char* arguments[] = {programName, nullptr};

FirstRun programRun() {
    FirstRun run;
    const auto start = Clock::now();
    QApplication application(argumentCount, arguments);
    vc::bench::FirstPaint painting;
    QuietServices services;
    vc::WindowSet windows(services);
    windows.start();
    if (!painting.waitFor(*windows.launcher()))
        return run;
    run.startup = millisecondsSince(start);

    const auto switchStart = Clock::now();
    windows.ShowCategoryWindow(vc::CategoryId::Length);
    if (painting.waitFor(*windows.category(vc::CategoryId::Length).form()))
        run.firstSwitch = millisecondsSince(switchStart);
    return run;
}

FirstRun bareRun() {
    FirstRun run;
    const auto start = Clock::now();
    QApplication application(argumentCount, arguments);
    vc::bench::FirstPaint painting;
    QWidget window;
    QPushButton button(QStringLiteral("Exit Program"), &window);
    window.show();
    if (painting.waitFor(window))
        run.startup = millisecondsSince(start);
    return run;
}

// One sample in a fresh child process, reported back through a pipe.
std::optional<FirstRun> inChild(FirstRun (*sample)()) {
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        const FirstRun run = sample();
        const bool written = write(channel[1], &run, sizeof run) == sizeof run;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    FirstRun run;
    const bool read = ::read(channel[0], &run, sizeof run) == sizeof run;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (!read)
        return std::nullopt;
    return run;
}

// Keeps this process and the children it forks on the core it runs on now.
void stayOnThisCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

struct FirstRuns {
    std::vector<double> startups, switches, bareStartups;
};

FirstRuns firstRuns(int pairs) {
    FirstRuns runs;
    const auto sampleProgram = [&runs] {
        if (const auto run = inChild(programRun); run && run->startup >= 0) {
            runs.startups.push_back(run->startup);
            if (run->firstSwitch >= 0)
                runs.switches.push_back(run->firstSwitch);
        }
    };
    const auto sampleBare = [&runs] {
        if (const auto run = inChild(bareRun); run && run->startup >= 0)
            runs.bareStartups.push_back(run->startup);
    };
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            sampleBare();
            sampleProgram();
        } else {
            sampleProgram();
            sampleBare();
        }
    }
    return runs;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    stayOnThisCore();
    const FirstRuns runs = firstRuns(30);
    const double startup = median(runs.startups);
    const double bare = median(runs.bareStartups);
    std::printf("start-up to launcher painted  median %8.3f ms (%zu runs)\n", startup,
                runs.startups.size());
    std::printf("bare Qt, one button painted   median %8.3f ms (%zu runs)   ratio %.2f\n", bare,
                runs.bareStartups.size(), bare > 0 ? startup / bare : 0.0);
    std::printf("first switch, nine windows    median %8.3f ms (%zu runs)\n", median(runs.switches),
                runs.switches.size());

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
    std::printf("one conversion by clicks      median %8.4f ms\n", median(conversions));

    std::vector<double> reopenings;
    for (int i = 0; i < 21; ++i)
        reopenings.push_back(millisecondsOf([&] {
            windows.category(vc::CategoryId::Length).close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            windows.ShowCategoryWindow(vc::CategoryId::Length);
            QCoreApplication::processEvents();
        }));
    std::printf("close and re-create frmLength median %8.3f ms\n", median(reopenings));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory, all windows   %6.1f MiB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
