// What a user of the planner waits for, each as a ratio to a floor that does the same kind of
// work with the toolkit alone, taken in turns in one run:
//  - start-up: the planner as a whole process, from exec to its first painted window, beside
//    a program that shows the same texts in bare controls (startup_texts_floor.cpp); start-up
//    and memory also beside a program that shows one label of Chinese text in a window of the
//    same size (startup_floor.cpp);
//  - the run command's second start: tools/run, with nothing to build, from exec until the X
//    server maps the main window, beside the planner that it starts, started directly;
//  - each click: the window's click, and the click until what it changed is painted, beside
//    the same click on a copy of the window built of bare controls (bare_copy.h); and the
//    model's part of the clicks alone, in Google Benchmark's loop.
// The run ends with one table: figure, planner, floor, comparison, target, whether it holds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "bench/click_turns.h"
#include "bench/figures.h"
#include "bench/process_run.h"
#include "catalog/fields.h"
#include "catalog/mutations.h"
#include "planner/main_window.h"

extern char** environ;

namespace {

using bench::ClicksInTurns;
using bench::Cycle;
using bench::Figure;
using bench::Step;
using bench::Target;
using bench::Unit;

constexpr int kStartUpTurns = 30;
constexpr double kStartUpRatio = 1.1;  // to the program that shows the same texts
constexpr double kMemoryAboveLabelMiB = 15;
constexpr double kClickRatio = 1.1;

// The start-up probes: the planner, the program of the same texts, the one of one label.
enum Probe { PlannerProbe, TextsProbe, LabelProbe, kProbeCount };
constexpr const char* kProbePrograms[kProbeCount] = {
    "perkplanner_startup_probe", "texts_floor_startup_probe", "floor_startup_probe"};

// The start-up figures: the planner beside the program of the same texts, then beside the
// program of one label.
enum StartUpFigure { WallToTexts, CpuToTexts, WallToLabel, CpuToLabel, MemoryToLabel };
constexpr const char* kStartUpFigures[] = {
    "start-up, wall time, beside the same texts", "start-up, CPU time, beside the same texts",
    "start-up, wall time, beside one label", "start-up, CPU time, beside one label",
    "start-up, peak memory, beside one label"};

// The run command's second start, beside the program started directly.
constexpr int kRunCommandTurns = 20;
constexpr double kRunCommandRatio = 2;
constexpr const char* kRunCommandFigures[] = {
    "second start by tools/run, wall time, beside the program",
    "second start by tools/run, CPU time, beside the program"};
// The first run of tools/run in a new copy of the tree builds the planner.
constexpr int kFirstRunTimeoutMs = 15 * 60 * 1000;
constexpr int kRunTimeoutMs = 20 * 1000;

// ---------------------------------------------------------------------------------------
// Set-up shared by the benchmarks

// The windowing platform, set for this process and for the probes alike: an X server when
// there is one, else offscreen.
std::string platform() {
    return qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
}

void choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
}

// The application object, made only when the click benchmarks first need it: the start-up
// benchmark spawns its probes from a process that is still small (see ownPeakMiB()).
int applicationArgc = 1;
char** applicationArgv = nullptr;
std::unique_ptr<QApplication> theApplication;

void ensureApplication() {
    if (!theApplication)
        theApplication = std::make_unique<QApplication>(applicationArgc, applicationArgv);
}

// What went wrong in the run, printed under the table.
std::vector<std::string>& failures() {
    static std::vector<std::string> list;
    return list;
}

// What each click changed, in words, by the control clicked and its figure, in the order
// clicked; printed under the table.
std::vector<std::pair<std::string, std::string>>& clickChanges() {
    static std::vector<std::pair<std::string, std::string>> changes;
    return changes;
}

void noteChanges(const std::string& click, const std::string& changes) {
    const std::pair<std::string, std::string> line{click, changes};
    auto& lines = clickChanges();
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

void fail(benchmark::State& state, const std::string& failure) {
    failures().push_back(failure);
    state.SkipWithError(failure.c_str());
}

// ---------------------------------------------------------------------------------------
// Start-up and memory, as whole processes

std::string programBeside(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// This process's environment, with the platform set explicitly.
std::vector<std::string> probeEnvironment() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("QT_QPA_PLATFORM="))
            environment.emplace_back(*variable);
    }
    environment.push_back("QT_QPA_PLATFORM=" + platform());
    return environment;
}

Figure& startUpFigure(StartUpFigure figure, Unit unit, Target target) {
    return bench::figures().get(kStartUpFigures[figure], unit, target);
}

// Each iteration is one turn: each probe started once, the first one a different probe each
// turn, so that none always runs right after the same other one.
void BM_StartUp(benchmark::State& state) {
    std::vector<std::string> programs;
    for (const char* name : kProbePrograms) programs.push_back(programBeside(name));
    const std::vector<std::string> environment = probeEnvironment();
    const Target toTexts{Target::RatioAtMost, kStartUpRatio};
    Figure& wallToTexts = startUpFigure(WallToTexts, Unit::Milliseconds, toTexts);
    Figure& cpuToTexts = startUpFigure(CpuToTexts, Unit::Milliseconds, toTexts);
    // The program of one label shows only what the toolkit's start costs; the limit is the
    // program that shows the same texts.
    Figure& wallToLabel = startUpFigure(WallToLabel, Unit::Milliseconds, {});
    Figure& cpuToLabel = startUpFigure(CpuToLabel, Unit::Milliseconds, {});
    Figure& memory =
        startUpFigure(MemoryToLabel, Unit::MiB, {Target::DifferenceAtMost, kMemoryAboveLabelMiB});
    int turn = 0;
    for (auto _ : state) {
        bench::ProcessFigures runs[kProbeCount];
        for (int started = 0; started < kProbeCount; ++started) {
            const int probe = (turn + started) % kProbeCount;
            const auto run = bench::runToFirstPaint(programs[probe], environment);
            if (const auto* failure = std::get_if<std::string>(&run)) return fail(state, *failure);
            runs[probe] = std::get<bench::ProcessFigures>(run);
        }
        ++turn;
        const double smallest = std::min(
            {runs[PlannerProbe].peakMiB, runs[TextsProbe].peakMiB, runs[LabelProbe].peakMiB});
        if (smallest <= bench::ownPeakMiB()) {
            return fail(state,
                        "the benchmark process has grown larger than the programs it "
                        "starts: their peak memory cannot be told from its own");
        }
        const bench::ProcessFigures& planner = runs[PlannerProbe];
        wallToTexts.addPair(planner.wallMs, runs[TextsProbe].wallMs);
        cpuToTexts.addPair(planner.cpuMs, runs[TextsProbe].cpuMs);
        wallToLabel.addPair(planner.wallMs, runs[LabelProbe].wallMs);
        cpuToLabel.addPair(planner.cpuMs, runs[LabelProbe].cpuMs);
        memory.addPair(planner.peakMiB, runs[LabelProbe].peakMiB);
        state.SetIterationTime(planner.wallMs / 1e3);
    }
    state.SetLabel("the planner's time per turn");
}

// ---------------------------------------------------------------------------------------
// The run command's second start

// What the table's notes say of the run command's figures: where they were measured, or why
// they were not.
std::string& runCommandNote() {
    static std::string note;
    return note;
}

// The value of a setting in a CMake cache, or "".
std::string cacheValue(const std::string& cache, const std::string& key) {
    std::ifstream file(cache);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key + ':')) return line.substr(line.find('=') + 1);
    }
    return {};
}

// The first line of a file, or "".
std::string firstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// In the copy of the tree that tools/bench keeps for it (PERKPLANNER_BENCH_RUN_TREE), a first
// run of tools/run builds the planner where it is not built yet. Then each iteration is one
// turn: tools/run and the planner it starts, started directly from its path file, each once,
// the first a different one each turn.
void BM_RunCommand(benchmark::State& state) {
    const char* tree = std::getenv("PERKPLANNER_BENCH_RUN_TREE");
    if (!tree || platform() != "xcb") {
        runCommandNote() = std::string("The run command's second start was not measured: ") +
                           (tree ? "it needs an X server.\n"
                                 : "tools/bench prepares the copy of the tree it needs.\n");
        return state.SkipWithError(runCommandNote().c_str());
    }
    bench::WindowMapWatch watch;
    if (!watch.error().empty()) return fail(state, "run command: " + watch.error());
    const std::vector<std::string> environment = probeEnvironment();
    const std::vector<std::string> runCommand{std::string(tree) + "/tools/run"};
    const auto first = watch.runToWindowMap(runCommand, environment, kFirstRunTimeoutMs);
    if (const auto* failure = std::get_if<std::string>(&first)) return fail(state, *failure);
    const std::string build = std::string(tree) + "/build";
    const std::vector<std::string> program{firstLine(build + "/perkplanner-path")};
    if (program.front().empty())
        return fail(state, "run command: " + build + " names no single program to start");
    runCommandNote() =
        "Second start: tools/run with nothing to build, in a copy of the tree "
        "whose build folder\n(" +
        cacheValue(build + "/CMakeCache.txt", "CMAKE_GENERATOR") + ") it made,\n  " + tree +
        ",\nbeside the planner it starts, started directly; each from exec until "
        "the X server maps\nits window.\n";

    const Target toProgram{Target::RatioAtMost, kRunCommandRatio};
    Figure& wall = bench::figures().get(kRunCommandFigures[0], Unit::Milliseconds, toProgram);
    Figure& cpu = bench::figures().get(kRunCommandFigures[1], Unit::Milliseconds);
    enum { RunCommand, Program, kStarts };
    const std::vector<std::string>* starts[kStarts] = {&runCommand, &program};
    int turn = 0;
    for (auto _ : state) {
        bench::ProcessFigures runs[kStarts];
        for (int started = 0; started < kStarts; ++started) {
            const int which = (turn + started) % kStarts;
            const auto run = watch.runToWindowMap(*starts[which], environment, kRunTimeoutMs);
            if (const auto* failure = std::get_if<std::string>(&run)) return fail(state, *failure);
            runs[which] = std::get<bench::ProcessFigures>(run);
        }
        ++turn;
        wall.addPair(runs[RunCommand].wallMs, runs[Program].wallMs);
        cpu.addPair(runs[RunCommand].cpuMs, runs[Program].cpuMs);
        state.SetIterationTime(runs[RunCommand].wallMs / 1e3);
    }
    state.SetLabel("tools/run's second start");
}

// ---------------------------------------------------------------------------------------
// Clicks

// The figures of one click: its window click, its click painted.
struct StepFigures {
    Figure* window;
    Figure* painted;
};

std::vector<StepFigures> figuresOf(const Cycle& cycle) {
    std::vector<StepFigures> figures;
    for (const Step& step : cycle.steps) {
        const std::string name = step.figure;
        figures.push_back({&bench::figures().get(name + ", window", Unit::Milliseconds),
                           &bench::figures().get(name + ", painted", Unit::Milliseconds,
                                                 {Target::RatioAtMost, kClickRatio})});
    }
    return figures;
}

// The model figures' names, each with the number of clicks that one iteration of its
// benchmark makes; the table takes their times from Google Benchmark's report (see
// TableReporter).
std::map<std::string, int>& modelClicks() {
    static std::map<std::string, int> clicks;
    return clicks;
}

// The model's part of every click of the cycle, in Google Benchmark's loop, on the model of
// a window prepared as for the clicks. Its label names its figure.
void BM_Model(benchmark::State& state, const Cycle& cycle) {
    ensureApplication();
    planner::MainWindow window(app::kStreamPageAddress);
    if (const std::string failure = cycle.prepare(window); !failure.empty())
        return fail(state, failure);
    planner::BuildModel model = window.model();
    const std::string figure = std::string(cycle.name) + ", model";
    modelClicks()[figure] = static_cast<int>(std::count_if(cycle.steps.begin(), cycle.steps.end(),
                                                           [](const Step& s) { return s.model; }));
    for (auto _ : state) {
        for (const Step& step : cycle.steps) {
            if (step.model && !step.model(model))
                return fail(state, std::string("the model refused ") + step.figure);
        }
    }
    state.SetLabel(figure);
}

// Clicks the cycle through on the planner's window, then on its bare copy, and adds each
// click's pair of times to its figure. The planner's total, or what went wrong.
std::variant<double, std::string> clickInTurns(ClicksInTurns& turns, const Cycle& cycle,
                                               const std::vector<StepFigures>& figures,
                                               bool painted) {
    std::vector<std::optional<double>> plannerMs;
    for (size_t step = 0; step < cycle.steps.size(); ++step)
        plannerMs.push_back(turns.click(ClicksInTurns::Planner, step, painted));
    double total = 0;
    for (size_t step = 0; step < cycle.steps.size(); ++step) {
        const std::optional<double> floorMs = turns.click(ClicksInTurns::BareCopy, step, painted);
        if (!plannerMs[step] || !floorMs)
            return std::string(cycle.steps[step].figure) + ": a changed control was not painted";
        (painted ? figures[step].painted : figures[step].window)
            ->addPair(*plannerMs[step], *floorMs);
        total += *plannerMs[step];
    }
    return total;
}

// Where the pointer rested while the clicks were timed, for the table's notes.
std::optional<QPoint>& pointerRest() {
    static std::optional<QPoint> rest;
    return rest;
}

// Each iteration clicks the cycle on the planner's window and on its bare copy in turns, then
// the same clicked and painted; the pointer rests outside both windows throughout.
void BM_Clicks(benchmark::State& state, const Cycle& cycle) {
    ensureApplication();
    const std::vector<StepFigures> figures = figuresOf(cycle);
    ClicksInTurns turns(cycle);
    if (const std::string failure = turns.start(); !failure.empty()) return fail(state, failure);
    pointerRest() = turns.pointerRest();
    for (size_t step = 0; step < cycle.steps.size(); ++step) {
        noteChanges(std::string(cycle.steps[step].control) + " (" + cycle.steps[step].figure + ")",
                    turns.changes()[step]);
    }
    for (auto _ : state) {
        if (const std::string failure = turns.pointerAway(); !failure.empty())
            return fail(state, failure);
        const auto clicked = clickInTurns(turns, cycle, figures, false);
        if (const auto* failure = std::get_if<std::string>(&clicked)) return fail(state, *failure);
        const auto painted = clickInTurns(turns, cycle, figures, true);
        if (const auto* failure = std::get_if<std::string>(&painted)) return fail(state, *failure);
        if (!turns.backAtStart()) return fail(state, "a cycle did not bring the windows back");
        state.SetIterationTime(std::get<double>(painted) / 1e3);
    }
    if (const std::string failure = turns.pointerAway(); !failure.empty())
        return fail(state, failure);
    state.SetLabel("the planner's painted clicks per cycle");
}

// --- The cycles

void press(const QWidget* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    if (!button) qFatal("no button named %s", qPrintable(name));
    button->click();
}

std::string leaveAsStarted(planner::MainWindow&) {
    return {};
}

std::string showMutationsPage(planner::MainWindow& window) {
    press(&window, "Option2");
    return {};
}

// Selects S's first perk and raises S until its column can pay for a rank of that perk.
std::string affordFirstPerk(planner::MainWindow& window) {
    window.findChild<QListWidget*>("List1")->setCurrentRow(0);
    for (;;) {
        planner::BuildModel trial = window.model();
        if (trial.addPerkRank(0)) return {};
        const int before = window.model().attributeValue(0);
        press(&window, "Command1p");
        if (window.model().attributeValue(0) == before) return "S's first perk is out of reach";
    }
}

// As full a build as the rules allow, made the way a user would: every mutation on, the
// attribute points spread evenly, then in every column the first rank of one perk after
// another, top down, until the column's points run out. The fullest summary a user can reach.
std::string buildFullState(planner::MainWindow& window) {
    const planner::BuildModel& model = window.model();
    for (bool stepped = true; stepped && model.remainingAttributePoints() > 0;) {
        stepped = false;
        for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
            const int before = model.attributeValue(attribute);
            if (model.remainingAttributePoints() > 0)
                press(&window, "Command" + QString::number(attribute + 1) + "p");
            stepped = stepped || model.attributeValue(attribute) != before;
        }
    }
    for (int mutation = 0; mutation < catalog::kMutationCount; ++mutation) {
        press(&window, "Check" + QString::number(mutation + 1));
        if (!model.mutationOn(mutation)) return "a mutation did not switch on";
    }
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const QString number = QString::number(attribute + 1);
        auto* list = window.findChild<QListWidget*>("List" + number);
        for (int perk = 0; perk < list->count() && model.freePerkPoints(attribute) > 0; ++perk) {
            list->setCurrentRow(perk);
            press(&window, "Command1" + number + "p");
        }
        if (model.perkRank(attribute, 0) == 0) return "a column bought no rank";
    }
    return {};
}

const Cycle kAttributeStep{"attribute step (S +, S -)",
                           leaveAsStarted,
                           {{"Command1p", "attribute step (S +, S -)",
                             [](planner::BuildModel& m) { return m.stepAttributeUp(0); }},
                            {"Command1m", "attribute step (S +, S -)",
                             [](planner::BuildModel& m) { return m.stepAttributeDown(0); }}}};

const Cycle kPerkRank{"perk rank + and - (S column)",
                      affordFirstPerk,
                      {{"Command11p", "perk rank + (S column)",
                        [](planner::BuildModel& m) { return m.addPerkRank(0); }},
                       {"Command11m", "perk rank - (S column)",
                        [](planner::BuildModel& m) { return m.removePerkRank(0); }}}};

const Cycle kMutationBox{"mutation box (on, off)",
                         showMutationsPage,
                         {{"Check1", "mutation box (on, off)",
                           [](planner::BuildModel& m) {
                               m.setMutation(0, true);
                               return m.mutationOn(0);
                           }},
                          {"Check1", "mutation box (on, off)", [](planner::BuildModel& m) {
                               m.setMutation(0, false);
                               return !m.mutationOn(0);
                           }}}};

const Cycle kPageSwitch{"page switch",
                        leaveAsStarted,
                        {{"Option2", "page switch, perks to mutations", nullptr},
                         {"Option1", "page switch, mutations to perks", nullptr}}};

const Cycle kSummaryPage{"summary page, full build, enter",
                         buildFullState,
                         {{"Option3", "summary page, full build, enter",
                           [](planner::BuildModel& m) { return !m.summaryLines().empty(); }},
                          {"Option1", "summary page, full build, leave", nullptr}}};

// The start-up first, while this process is small. Each model benchmark runs in Google
// Benchmark's own loop for as long as it likes; a few dozen cycles of each click keep the
// whole run near a minute.
BENCHMARK(BM_StartUp)->Iterations(kStartUpTurns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunCommand)
    ->Iterations(kRunCommandTurns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Model, attribute_step, kAttributeStep)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Clicks, attribute_step, kAttributeStep)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Model, perk_rank, kPerkRank)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Clicks, perk_rank, kPerkRank)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Model, mutation_box, kMutationBox)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Clicks, mutation_box, kMutationBox)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clicks, page_switch, kPageSwitch)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Model, summary_page, kSummaryPage)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Clicks, summary_page, kSummaryPage)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Shows Google Benchmark's report as usual and adds each model benchmark's time per click to
// its figure.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    TableReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto clicks = modelClicks().find(run.report_label);
            if (clicks == modelClicks().end() || run.error_occurred ||
                run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double iterationMs =
                run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
            bench::figures()
                .get(run.report_label, Unit::Milliseconds)
                .add(iterationMs / clicks->second);
        }
    }
};

// The start-up figures turn by turn, for their spread.
void printStartUpTurns() {
    std::vector<const char*> names(std::begin(kStartUpFigures), std::end(kStartUpFigures));
    names.insert(names.end(), std::begin(kRunCommandFigures), std::end(kRunCommandFigures));
    bool heading = true;
    for (const char* name : names) {
        const Figure* figure = bench::figures().find(name);
        if (!figure || figure->empty()) continue;
        if (std::exchange(heading, false))
            std::cout << "\nStart-ups beside their floors, turn by turn:\n";
        std::cout << "  " << name << ':';
        for (const double turn : figure->turns()) std::cout << ' ' << std::setprecision(3) << turn;
        std::cout << '\n';
    }
}

void printTable() {
    printStartUpTurns();
    if (!clickChanges().empty()) std::cout << "\nWhat each click changes, alike in both windows:\n";
    for (const auto& [click, changes] : clickChanges())
        std::cout << "  " << click << ": " << changes << '\n';
    for (const std::string& failure : failures()) std::cout << "FAILED: " << failure << '\n';
    std::cout << "\nMeasured on " << sysconf(_SC_NPROCESSORS_ONLN) << " cores, windowing platform "
              << platform() << ".\n"
              << "Start-up: medians of the turns, beside two floors: a program that shows the "
                 "start screen's\ntexts in bare Qt controls (\"the same texts\"), and one that "
                 "shows one label of Chinese\ntext in a window of the same size (\"one label\"). "
                 "Clicks: medians; the floor is the same click\non a copy of the window built of "
                 "bare Qt controls with the window's list row sizes, which\nchanges the same "
                 "controls in the same way.\n"
              << runCommandNote();
    if (pointerRest())
        std::cout << "The pointer rested at " << bench::pointText(*pointerRest())
                  << ", below both windows, checked before each cycle and after the last.\n";
    std::cout << "\"model\": the build model's part alone, per click, in Google Benchmark's "
                 "loop; \"window\": the\nbutton's click(), handlers only; \"painted\": a mouse "
                 "click until every changed control has\nbeen painted. \"vs floor\": the median "
                 "of the turns' ratios (the difference for memory).\n\n";
    bench::figures().print(std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    choosePlatform();
    applicationArgv = argv;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTable();
    theApplication.reset();
    benchmark::Shutdown();
    return failures().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
