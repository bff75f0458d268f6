// What a user of the planner waits for, each beside a floor that does the same kind of work
// with the toolkit alone, in turns in one run:
//  - start-up and memory: the planner as a whole process, from exec to its first painted
//    window, beside a program that shows one label of Chinese text in a window of the same
//    size (startup_planner.cpp, startup_floor.cpp);
//  - each click: the model's part alone, the window's click, and the click until what it
//    changed is painted, beside the same click on a copy of the window built of bare
//    controls (bare_copy.h).
// The run ends with one table: figure, planner, floor, comparison, target, whether it holds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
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
using Clock = std::chrono::steady_clock;

constexpr int kStartUpTurns = 30;
constexpr const char* kStartUpFigures[] = {"start-up, wall time (exec to painted)",
                                           "start-up, CPU time (exec to painted)",
                                           "start-up, peak memory"};
constexpr double kClickTargetMs = 2;
constexpr double kSummaryTargetMs = 10;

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

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

// Each iteration is one turn: the planner started, then the floor program.
void BM_StartUp(benchmark::State& state) {
    const std::string planner = programBeside("perkplanner_startup_probe");
    const std::string floor = programBeside("floor_startup_probe");
    const std::vector<std::string> environment = probeEnvironment();
    Figure& wall =
        bench::figures().get(kStartUpFigures[0], Unit::Milliseconds, {Target::RatioAtMost, 1.5});
    Figure& cpu =
        bench::figures().get(kStartUpFigures[1], Unit::Milliseconds, {Target::RatioAtMost, 1.5});
    Figure& memory =
        bench::figures().get(kStartUpFigures[2], Unit::MiB, {Target::DifferenceAtMost, 15});
    for (auto _ : state) {
        const auto plannerRun = bench::runToFirstPaint(planner, environment);
        const auto floorRun = bench::runToFirstPaint(floor, environment);
        for (const auto* run : {&plannerRun, &floorRun}) {
            if (const auto* failure = std::get_if<std::string>(run)) return fail(state, *failure);
        }
        const auto& p = std::get<bench::ProcessFigures>(plannerRun);
        const auto& f = std::get<bench::ProcessFigures>(floorRun);
        if (std::min(p.peakMiB, f.peakMiB) <= bench::ownPeakMiB()) {
            return fail(state,
                        "the benchmark process has grown larger than the programs it "
                        "starts: their peak memory cannot be told from its own");
        }
        wall.addPair(p.wallMs, f.wallMs);
        cpu.addPair(p.cpuMs, f.cpuMs);
        memory.addPair(p.peakMiB, f.peakMiB);
        state.SetIterationTime(p.wallMs / 1e3);
    }
    state.SetLabel("the planner's time per turn");
}

// ---------------------------------------------------------------------------------------
// Clicks

// The figures of one click: its model part, its window click, its click painted.
struct StepFigures {
    Figure* model = nullptr;
    Figure* window;
    Figure* painted;
};

std::vector<StepFigures> figuresOf(const Cycle& cycle) {
    std::vector<StepFigures> figures;
    for (const Step& step : cycle.steps) {
        const std::string name = step.figure;
        StepFigures figure;
        if (step.model) figure.model = &bench::figures().get(name + ", model", Unit::Milliseconds);
        figure.window = &bench::figures().get(name + ", window", Unit::Milliseconds);
        figure.painted = &bench::figures().get(name + ", painted", Unit::Milliseconds,
                                               {Target::AtMost, step.targetMs});
        figures.push_back(figure);
    }
    return figures;
}

// Times the model's part of each click of the cycle, on a copy of the window's model.
std::string timeModel(const Cycle& cycle, planner::BuildModel& model,
                      const std::vector<StepFigures>& figures) {
    for (size_t step = 0; step < cycle.steps.size(); ++step) {
        if (!cycle.steps[step].model) continue;
        const Clock::time_point begin = Clock::now();
        const bool done = cycle.steps[step].model(model);
        figures[step].model->add(msSince(begin));
        if (!done) return std::string("the model refused ") + cycle.steps[step].figure;
    }
    return {};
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

// Each iteration times the model's part of every click of the cycle, then the cycle clicked
// on the planner's window and on its bare copy in turns, then the same clicked and painted.
void BM_Clicks(benchmark::State& state, const Cycle& cycle) {
    ensureApplication();
    const std::vector<StepFigures> figures = figuresOf(cycle);
    ClicksInTurns turns(cycle);
    if (const std::string failure = turns.start(); !failure.empty()) return fail(state, failure);
    for (size_t step = 0; step < cycle.steps.size(); ++step) {
        noteChanges(std::string(cycle.steps[step].control) + " (" + cycle.steps[step].figure + ")",
                    turns.changes()[step]);
    }
    planner::BuildModel model = turns.plannerWindow().model();
    for (auto _ : state) {
        if (const std::string failure = timeModel(cycle, model, figures); !failure.empty())
            return fail(state, failure);
        const auto clicked = clickInTurns(turns, cycle, figures, false);
        if (const auto* failure = std::get_if<std::string>(&clicked)) return fail(state, *failure);
        const auto painted = clickInTurns(turns, cycle, figures, true);
        if (const auto* failure = std::get_if<std::string>(&painted)) return fail(state, *failure);
        if (!turns.backAtStart()) return fail(state, "a cycle did not bring the windows back");
        state.SetIterationTime(std::get<double>(painted) / 1e3);
    }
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

const Cycle kAttributeStep{
    leaveAsStarted,
    {{"Command1p", "attribute step (S +, S -)",
      [](planner::BuildModel& m) { return m.stepAttributeUp(0); }, kClickTargetMs},
     {"Command1m", "attribute step (S +, S -)",
      [](planner::BuildModel& m) { return m.stepAttributeDown(0); }, kClickTargetMs}}};

const Cycle kPerkRank{
    affordFirstPerk,
    {{"Command11p", "perk rank + (S column)",
      [](planner::BuildModel& m) { return m.addPerkRank(0); }, kClickTargetMs},
     {"Command11m", "perk rank - (S column)",
      [](planner::BuildModel& m) { return m.removePerkRank(0); }, kClickTargetMs}}};

const Cycle kMutationBox{showMutationsPage,
                         {{"Check1", "mutation box (on, off)",
                           [](planner::BuildModel& m) {
                               m.setMutation(0, true);
                               return m.mutationOn(0);
                           },
                           kClickTargetMs},
                          {"Check1", "mutation box (on, off)",
                           [](planner::BuildModel& m) {
                               m.setMutation(0, false);
                               return !m.mutationOn(0);
                           },
                           kClickTargetMs}}};

const Cycle kPageSwitch{leaveAsStarted,
                        {{"Option2", "page switch, perks to mutations", nullptr, kClickTargetMs},
                         {"Option1", "page switch, mutations to perks", nullptr, kClickTargetMs}}};

const Cycle kSummaryPage{
    buildFullState,
    {{"Option3", "summary page, full build, enter",
      [](planner::BuildModel& m) { return !m.summaryLines().empty(); }, kSummaryTargetMs},
     {"Option1", "summary page, full build, leave", nullptr, kClickTargetMs}}};

// The start-up first, while this process is small; a few dozen cycles of each click keep
// the whole run near a minute.
BENCHMARK(BM_StartUp)->Iterations(kStartUpTurns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Clicks, attribute_step, kAttributeStep)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clicks, perk_rank, kPerkRank)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clicks, mutation_box, kMutationBox)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clicks, page_switch, kPageSwitch)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clicks, summary_page, kSummaryPage)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The start-up figures turn by turn, for their spread.
void printStartUpTurns() {
    bool heading = true;
    for (const char* name : kStartUpFigures) {
        const Figure* figure = bench::figures().find(name);
        if (!figure || figure->empty()) continue;
        if (std::exchange(heading, false))
            std::cout << "\nStart-up beside the floor, turn by turn:\n";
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
              << "Start-up: medians of the turns; the floor is a program that shows one label "
                 "of Chinese text\nin a window of the same size. Clicks: medians; the floor is "
                 "the same click on a copy of\nthe window built of bare Qt controls, which "
                 "changes the same controls in the same way.\n\"model\": the build model's "
                 "part alone; \"window\": the button's click(), handlers only;\n\"painted\": a "
                 "mouse click until every changed control has been painted. \"vs floor\": the\n"
                 "median of the turns' ratios (the difference for memory).\n\n";
    bench::figures().print(std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    choosePlatform();
    applicationArgv = argv;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    theApplication.reset();
    benchmark::Shutdown();
    return failures().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
