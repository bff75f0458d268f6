// Benchmarks of the planner's windows, each beside the toolkit's floor for the same kind of
// work, driven offscreen the way a user drives them: mouse clicks on the real controls.
// After the usual report, a table sets each figure beside its floor and its target.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "catalog/attributes.h"
#include "catalog/mutations.h"
#include "catalog/perks.h"
#include "planner/main_window.h"
#include "tests/window_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using window_test::click;
using window_test::find;

// Lets the event loop deliver what showing or changing a window queues, until nothing is
// left: the expose, the posted layout and update requests, the zero timers of the item
// views' delayed layouts, and the paints that those in turn request. A single pass is not
// enough; what it leaves would be painted by the next click's immediate button repaint.
void settle() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

// Deletes the objects handed to deleteLater(), as the event loop does when it gets back to
// its top level; no event loop runs here, so nothing else would.
void deleteDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool exposed(const QWidget& window) {
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

double seconds(Clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

// The process's resident memory, from /proc/self/statm.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Times a window made by `makeWindow`, shown until exposed, then deleted.
template <typename MakeWindow>
void timeWindowShowing(benchmark::State& state, MakeWindow makeWindow) {
    const auto showWindow = [&makeWindow] {
        QWidget* window = makeWindow();
        window->show();
        settle();
        const bool shown = exposed(*window);
        delete window;
        return shown;
    };
    if (!showWindow()) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    for (auto _ : state) showWindow();
}

// Floor: an empty window of the main window's size, created, shown and deleted.
void BM_EmptyWindow(benchmark::State& state) {
    const QSize size = planner::MainWindow().size();
    timeWindowShowing(state, [&size] {
        auto* window = new QWidget;
        window->setFixedSize(size);
        return window;
    });
}

// Start-up: the main window created, shown and deleted.
void BM_StartUp(benchmark::State& state) {
    timeWindowShowing(state, [] { return new planner::MainWindow; });
}

// Reset: a click on the reset button shows a new main window and deletes the old one.
void BM_Reset(benchmark::State& state) {
    app::AppShell shell(window_test::kNoBrowser);
    shell.start();
    settle();
    const auto reset = [&shell] {
        click(shell.mainWindow(), "Command1");
        settle();
        deleteDeferred();
    };
    reset();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    const QPointer<planner::MainWindow> before = shell.mainWindow();
    reset();
    if (before || !shell.mainWindow() || !exposed(*shell.mainWindow())) {
        state.SkipWithError("reset did not replace the main window");
        return;
    }
    for (auto _ : state) reset();
    if (QApplication::topLevelWidgets().size() != windows) {
        state.SkipWithError("reset leaves old windows behind");
    }
}

// Floor: a shown label's text changed between two short texts; alone, then with the paint
// that shows it.
void labelText(benchmark::State& state, bool painted) {
    QWidget window;
    auto* label = new QLabel("7", &window);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(88, 72, 25, 17);
    window.show();
    settle();
    const QString texts[2] = {"8", "7"};
    int next = 0;
    for (auto _ : state) {
        label->setText(texts[next]);
        if (painted) settle();
        next ^= 1;
    }
    if (label->text() != texts[next ^ 1]) state.SkipWithError("the label did not take the text");
}

void BM_LabelText(benchmark::State& state) {
    labelText(state, false);
}

void BM_LabelTextPainted(benchmark::State& state) {
    labelText(state, true);
}

// Times the clicks of a window that has nothing left to paint, so none of the earlier work
// is charged to them. A click's time is the handler's work plus the toolkit's immediate
// repaint of the pressed button; the paint of what the click changed follows in the event
// loop, and is added to the "painted_us" counter, the time until the user sees the result.
class ClickTimer {
  public:
    explicit ClickTimer(benchmark::State& state) : state_(state) {}
    ~ClickTimer() {
        state_.counters["painted_us"] =
            benchmark::Counter(seconds(painted_) * 1e6, benchmark::Counter::kAvgIterations);
    }

    // Clicks, then lets the result paint; a `timed` click counts towards the iteration.
    void click(QAbstractButton* button, bool timed = true) {
        const Clock::time_point start = Clock::now();
        window_test::click(button);
        const Clock::time_point clicked = Clock::now();
        settle();
        if (timed) {
            clicks_ += clicked - start;
            painted_ += Clock::now() - start;
        }
    }

    // Ends an iteration: its time is that of its timed clicks.
    void endIteration() {
        state_.SetIterationTime(seconds(clicks_));
        clicks_ = {};
    }

  private:
    benchmark::State& state_;
    Clock::duration clicks_{};
    Clock::duration painted_{};
};

// One attribute step, model and window: S's "+" then its "-", two steps an iteration.
void BM_AttributeStep(benchmark::State& state) {
    planner::MainWindow window;
    window.show();
    settle();
    auto* up = find<QAbstractButton>(&window, "Command1p");
    auto* down = find<QAbstractButton>(&window, "Command1m");
    const planner::BuildModel& model = window.model();
    const int start = model.attributeValue(0);
    ClickTimer timer(state);
    for (auto _ : state) {
        timer.click(up);
        const bool raised = model.attributeValue(0) == start + 1;
        timer.click(down);
        if (!raised || model.attributeValue(0) != start) {
            state.SkipWithError("the attribute did not go up and back down");
            break;
        }
        timer.endIteration();
    }
    state.SetItemsProcessed(2 * state.iterations());
}

// One perk rank "+" or "-" through the window, on the first perk of S's column. Both are
// clicked each iteration, so the rank goes up and back down; only the one named is timed.
void BM_PerkRank(benchmark::State& state, bool timeAdd) {
    planner::MainWindow window;
    window.show();
    settle();
    find<QListWidget>(&window, "List1")->setCurrentRow(0);
    const int cost = catalog::rankCost(catalog::perkAt(0, 0), 1);
    while (window.model().freePerkPoints(0) < cost &&
           window.model().attributeValue(0) < catalog::kMaxAttributeValue) {
        click(&window, "Command1p");
    }
    settle();
    auto* add = find<QAbstractButton>(&window, "Command11p");
    auto* remove = find<QAbstractButton>(&window, "Command11m");
    const planner::BuildModel& model = window.model();
    ClickTimer timer(state);
    click(add);  // the first rank bought pays for first-time work; it is not timed
    click(remove);
    settle();
    for (auto _ : state) {
        timer.click(add, timeAdd);
        const bool added = model.perkRank(0, 0) == 1;
        timer.click(remove, !timeAdd);
        if (!added || model.perkRank(0, 0) != 0) {
            state.SkipWithError("the perk rank did not go up and back down");
            break;
        }
        timer.endIteration();
    }
}

// Fills the window with as full a build as the rules allow, the way a user would: every
// mutation on, the 49 attribute points spread evenly, then in every column the first rank of
// one perk after another, top down, until the column's points run out. The points cannot pay
// for every rank of every perk, so this is the fullest summary a user can reach, not a build
// with every perk at its maximum rank. Returns what went wrong, or nothing.
std::string buildFullState(planner::MainWindow& window) {
    const planner::BuildModel& model = window.model();
    for (bool stepped = true; stepped && model.remainingAttributePoints() > 0;) {
        stepped = false;
        for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
            const int before = model.attributeValue(attribute);
            if (model.remainingAttributePoints() > 0)
                click(&window, "Command" + QString::number(attribute + 1) + "p");
            stepped = stepped || model.attributeValue(attribute) != before;
        }
    }
    if (model.remainingAttributePoints() != 0) return "attribute points left over";

    click(&window, "Option2");
    for (int mutation = 0; mutation < catalog::kMutationCount; ++mutation) {
        click(&window, "Check" + QString::number(mutation + 1));
        if (!model.mutationOn(mutation)) return "a mutation did not switch on";
    }
    click(&window, "Option1");

    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const QString number = QString::number(attribute + 1);
        auto* list = find<QListWidget>(&window, "List" + number);
        auto* add = find<QAbstractButton>(&window, "Command1" + number + "p");
        for (int perk = 0; perk < list->count() && model.freePerkPoints(attribute) > 0; ++perk) {
            list->setCurrentRow(perk);
            click(add);
        }
        if (model.perkRank(attribute, 0) == 0) return "a column bought no rank";
    }
    return {};
}

// Entering the summary page with the fullest build: the click on its page selector is timed,
// the click back to the perks page (which empties the summary) is not.
void BM_SummaryPage(benchmark::State& state) {
    planner::MainWindow window;
    window.show();
    settle();
    if (const std::string failure = buildFullState(window); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    settle();
    const int rows = static_cast<int>(window.model().summaryLines().size());
    auto* summary = find<QListWidget>(&window, "List8");
    auto* enter = find<QAbstractButton>(&window, "Option3");
    auto* leave = find<QAbstractButton>(&window, "Option1");
    ClickTimer timer(state);
    click(enter);  // the page's first showing polishes it; it is not timed
    click(leave);
    settle();
    for (auto _ : state) {
        timer.click(enter);
        const bool filled = summary->isVisible() && summary->count() == rows;
        timer.click(leave, false);
        if (!filled || summary->count() != 0) {
            state.SkipWithError("the summary page did not show the build");
            break;
        }
        timer.endIteration();
    }
    state.counters["rows"] = rows;
}

// Floor: a bare list of the summary's size, hidden in a shown window, shown and filled with
// the same rows, in the order the page does it; then hidden and emptied untimed.
void BM_SummaryListFloor(benchmark::State& state) {
    QStringList rows;
    QRect geometry;
    {
        planner::MainWindow source;
        source.show();
        settle();
        if (const std::string failure = buildFullState(source); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        for (const std::string& line : source.model().summaryLines())
            rows << QString::fromStdString(line);
        geometry = find<QListWidget>(&source, "List8")->geometry();
    }
    QWidget window;
    auto* list = new QListWidget(&window);
    list->setGeometry(geometry);
    list->hide();
    window.show();
    settle();
    Clock::duration painted{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        list->show();
        list->addItems(rows);
        const Clock::time_point shown = Clock::now();
        settle();
        painted += Clock::now() - start;
        const bool filled = list->count() == rows.size();
        list->hide();
        list->clear();
        settle();
        if (!filled) {
            state.SkipWithError("the list did not take the rows");
            break;
        }
        state.SetIterationTime(seconds(shown - start));
    }
    state.counters["painted_us"] =
        benchmark::Counter(seconds(painted) * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = static_cast<double>(rows.size());
}

// Memory at rest: the process's resident memory once the program has started, beside the
// same process with only an empty window of the same size shown. Registered first, so no
// other benchmark has grown the heap before it.
void BM_MemoryAtRest(benchmark::State& state) {
    for (auto _ : state) {
        const QSize size = planner::MainWindow().size();
        auto* empty = new QWidget;
        empty->setFixedSize(size);
        empty->show();
        settle();
        state.counters["empty_window_MiB"] = residentMiB();
        delete empty;

        app::AppShell shell(window_test::kNoBrowser);
        shell.start();
        settle();
        state.counters["at_rest_MiB"] = residentMiB();
    }
}

// Minimum times are of the timed part only; the clicks that undo a step and the paints that
// follow each click are not, so they are kept short to hold the whole run near half a minute.
BENCHMARK(BM_MemoryAtRest)->Iterations(1);
BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
BENCHMARK(BM_Reset)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
BENCHMARK(BM_LabelText)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_LabelTextPainted)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_AttributeStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(0.2);
BENCHMARK_CAPTURE(BM_PerkRank, add, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.05);
BENCHMARK_CAPTURE(BM_PerkRank, remove, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.05);
BENCHMARK(BM_SummaryListFloor)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(0.03);
BENCHMARK(BM_SummaryPage)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(0.05);

// A figure of the table: a benchmark's time per step, or one of its counters, beside its floor.
struct Figure {
    const char* title;
    const char* name;
    const char* counter;  // empty for the benchmark's time
    int stepsPerIteration;
    const char* floorName;
    const char* floorCounter;
    const char* target;
    double limitUs;     // met when the time is under it; 0 when there is none
    double limitRatio;  // met when the ratio is at most it; 0 when there is none
};

// "painted" figures run until the event loop has painted the click's result.
constexpr Figure kFigures[] = {
    {"start-up", "BM_StartUp", "", 1, "BM_EmptyWindow", "", "<= 1.5x floor", 0, 1.5},
    {"reset", "BM_Reset", "", 1, "BM_EmptyWindow", "", "-", 0, 0},
    {"attribute step", "BM_AttributeStep", "", 2, "BM_LabelText", "", "< 50 us", 50, 0},
    {"attribute step, painted", "BM_AttributeStep", "painted_us", 2, "BM_LabelTextPainted", "",
     "< 50 us", 50, 0},
    {"perk rank +", "BM_PerkRank/add", "", 1, "BM_LabelText", "", "< 100 us", 100, 0},
    {"perk rank +, painted", "BM_PerkRank/add", "painted_us", 1, "BM_LabelTextPainted", "",
     "< 100 us", 100, 0},
    {"perk rank -", "BM_PerkRank/remove", "", 1, "BM_LabelText", "", "< 100 us", 100, 0},
    {"perk rank -, painted", "BM_PerkRank/remove", "painted_us", 1, "BM_LabelTextPainted", "",
     "< 100 us", 100, 0},
    {"summary page", "BM_SummaryPage", "", 1, "BM_SummaryListFloor", "", "< 2000 us", 2000, 0},
    {"summary page, painted", "BM_SummaryPage", "painted_us", 1, "BM_SummaryListFloor",
     "painted_us", "< 2000 us", 2000, 0},
};

// The usual console report, then the table of figures, floors, ratios and targets.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                runs_[run.run_name.function_name].push_back(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        std::ostream& out = GetOutputStream();
        out << '\n' << row("figure", "planner", "floor", "ratio", "target", "met") << '\n';
        for (const Figure& figure : kFigures) {
            const double us = mean(figure.name, figure.counter) / figure.stepsPerIteration;
            if (us <= 0) continue;  // filtered out or failed
            const double floorUs = mean(figure.floorName, figure.floorCounter);
            const double ratio = floorUs > 0 ? us / floorUs : 0;
            out << row(figure.title, number(us, "us"), floorUs > 0 ? number(floorUs, "us") : "n/a",
                       ratio > 0 ? number(ratio, "x") : "n/a", figure.target,
                       verdict(figure, us, ratio))
                << '\n';
        }
        const double atRest = mean("BM_MemoryAtRest", "at_rest_MiB");
        const double empty = mean("BM_MemoryAtRest", "empty_window_MiB");
        if (atRest > 0 && empty > 0) {
            out << row("memory at rest (resident)", number(atRest, "MiB"), number(empty, "MiB"),
                       number(atRest / empty, "x"), "-", "")
                << '\n';
        }
        out << "\nTimes are per step. Floors: start-up and reset beside an empty window of the "
               "same size\nshown and deleted; a step beside one text change of a shown label; "
               "the summary page beside\na bare list shown with the same rows; memory beside "
               "the process with only the empty\nwindow shown. Painted figures include the "
               "event processing that paints the result.\n";
    }

  private:
    // "yes" or "NO" against the figure's target; empty without a target, "?" when the
    // target is a ratio and the floor did not run.
    static std::string verdict(const Figure& figure, double us, double ratio) {
        if (figure.limitUs != 0) return us < figure.limitUs ? "yes" : "NO";
        if (figure.limitRatio == 0) return "";
        if (ratio == 0) return "?";
        return ratio <= figure.limitRatio ? "yes" : "NO";
    }

    // Mean over the repetitions of the time per iteration in microseconds, or of a counter;
    // 0 when the benchmark did not run.
    double mean(const std::string& name, const std::string& counter) const {
        const auto found = runs_.find(name);
        if (found == runs_.end()) return 0;
        double total = 0;
        for (const Run& run : found->second) {
            total += counter.empty()
                         ? run.real_accumulated_time / static_cast<double>(run.iterations) * 1e6
                         : run.counters.at(counter).value;
        }
        return total / static_cast<double>(found->second.size());
    }

    static std::string number(double value, const char* unit) {
        char text[32];
        std::snprintf(text, sizeof text, value < 10 ? "%.2f %s" : "%.1f %s", value, unit);
        return text;
    }

    static std::string row(const std::string& figure, const std::string& planner,
                           const std::string& floor, const std::string& ratio,
                           const std::string& target, const std::string& met) {
        char text[160];
        std::snprintf(text, sizeof text, "%-26s %12s %12s %9s  %-14s %s", figure.c_str(),
                      planner.c_str(), floor.c_str(), ratio.c_str(), target.c_str(), met.c_str());
        return text;
    }

    std::map<std::string, std::vector<Run>> runs_;
};

}  // namespace

int main(int argc, char** argv) {
    // Widgets need an application object; the benchmarks show their windows offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Another output format asked for on the command line gets the library's own reporters.
    bool ownFormat = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        ownFormat = ownFormat || (argument.starts_with("--benchmark_format=") &&
                                  argument != "--benchmark_format=console");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (ownFormat) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        TableReporter reporter(isatty(STDOUT_FILENO) ? TableReporter::OO_ColorTabular
                                                     : TableReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    return 0;
}
