// Twenty thousand random clicks through the real main window. After each one, every number
// the window shows is checked against the tests' own tracker of the build (rules_oracle.h):
// attribute values, pool, free perk points, rank boxes, perk rows, derived values, bonuses
// and the summary. At the end every point, rank and mutation is clicked away again and the
// start texts must come back.
//
// The run is reproducible: the seed is in every failure message, and RANDOM_USE_SEED=<n>
// replays another one.
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "catalog/perks.h"
#include "rules_oracle.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

using panel::kAttributeCount;
using panel::kFieldCount;
using rules::kMaxValue;
using rules::kMinValue;
using rules::kMutationCount;
using rules::maxRank;
using rules::perkCount;
constexpr int kActionCount = 20000;
constexpr quint32 kDefaultSeed = 20260611;

enum Page { PerksPage, MutationsPage, SummaryPage };

QString fieldName(int field) {
    return QString::fromStdString(panel::labelName(field));
}

// A perk's effect line in the game data: its summary line follows the rank head with it.
QString effectLine(int attribute, int perk) {
    const std::string_view line = catalog::perkAt(attribute, perk).effectLine;
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

// The main window's controls, looked up once per window so each check reads texts directly.
struct WindowControls {
    // Named "Text0"; it sits apart from the per-column "Text1".."Text7" and "Text0n" boxes.
    QLineEdit* pool;
    // Indexed by attribute position. Column n (from 1) uses "Text" + n for its value, "Text0" + n
    // for free points and "Text1" + n for the rank box. For attribute 0 these are "Text1",
    // "Text01" and "Text11".
    std::array<QLineEdit*, kAttributeCount> values, freePoints, rankBoxes;
    // For attribute 0 these are "Command1m", "Command1p", "Command11m" and "Command11p". The reset
    // button's "Command1" differs from all of them only by lacking the suffix.
    std::array<QPushButton*, kAttributeCount> stepDown, stepUp, rankDown, rankUp;
    std::array<QListWidget*, kAttributeCount> lists;
    std::array<QLabel*, kFieldCount> fields;
    std::array<QCheckBox*, kMutationCount> boxes;
    // Indexed by Page, so pages[PerksPage] is "Option1" and pages[SummaryPage] is "Option3".
    std::array<QRadioButton*, 3> pages;
    QListWidget* summary;
    QPushButton *reset, *sponsor, *effects;

    // The controls of a main window; none when one is missing, and the test has failed.
    static std::optional<WindowControls> of(const QWidget* window) {
        WindowControls controls;
        bool complete = true;
        // The control type is deduced from the member's pointer type, so one lambda serves every
        // widget kind. Lookups go on after a miss, and complete stays false once any control is
        // missing.
        const auto take = [window, &complete](auto*& control, const QString& name) {
            using Control = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
            control = find<Control>(window, name);
            complete = complete && control;
        };
        take(controls.pool, "Text0");
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            const QString n = QString::number(attribute + 1);
            take(controls.values[attribute], "Text" + n);
            take(controls.freePoints[attribute], "Text0" + n);
            take(controls.rankBoxes[attribute], "Text1" + n);
            take(controls.stepDown[attribute], "Command" + n + "m");
            take(controls.stepUp[attribute], "Command" + n + "p");
            take(controls.rankDown[attribute], "Command1" + n + "m");
            take(controls.rankUp[attribute], "Command1" + n + "p");
            take(controls.lists[attribute], "List" + n);
        }
        for (int field = 0; field < kFieldCount; ++field) {
            take(controls.fields[field], fieldName(field));
        }
        for (int box = 0; box < kMutationCount; ++box) {
            take(controls.boxes[box], "Check" + QString::number(box + 1));
        }
        for (int page = 0; page < 3; ++page) {
            take(controls.pages[page], "Option" + QString::number(page + 1));
        }
        take(controls.summary, "List8");
        take(controls.reset, "Command1");
        take(controls.sponsor, "Command2");
        take(controls.effects, "Command00");
        // The controls are returned only when every lookup succeeded, so callers never see a
        // half-filled set of pointers.
        return complete ? std::optional(controls) : std::nullopt;
    }
};

// What a main window shows, less what the perk row clicked last leaves behind: the lists'
// selected rows and the information panel under the perk columns.
Snapshot withoutSelection(Snapshot shown) {
    // Drops keys such as "List3 selected" and any key that is exactly "Label10" or "Label00" plus
    // one digit, alone or followed by a space. These depend on which row was clicked last, so the
    // end-of-run comparison with the start snapshot ignores them.
    static const QRegularExpression kLeftBehind(R"(^List\d selected$|^(Label10|Label00\d)( |$))");
    shown.removeIf([](const auto& entry) { return kLeftBehind.match(entry.key()).hasMatch(); });
    return shown;
}

// Where a shown text differs from what the build implies; empty when none does.
QString mismatch(const WindowControls& window, const rules::Build& build, Page page) {
    // Accepts "+0", "+12" or "-4". A bare "0" or "12" is rejected, so bonus labels must always
    // carry a sign.
    static const QRegularExpression kBonusForm(R"(^[+]\d+$|^-\d+$)");
    // Built once per process: for each perk, "/" plus its maximum rank plus its name, in catalog
    // order. A row is then its rank digit followed by this rest.
    static const auto kRowRests = [] {
        std::array<QStringList, kAttributeCount> rests;
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            for (const catalog::Perk& perk : catalog::kPerkLists[attribute]) {
                rests[attribute] << QString("/%1").arg(perk.maxRank) +
                                        QString::fromUtf8(perk.name.data(), perk.name.size());
            }
        }
        return rests;
    }();
    static const auto kEffectLines = [] {
        std::array<QStringList, kAttributeCount> lines;
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            for (int perk = 0; perk < perkCount(attribute); ++perk) {
                lines[attribute] << effectLine(attribute, perk);
            }
        }
        return lines;
    }();
    const auto differs = [](const QWidget* control, const QString& shown, const QString& expected) {
        return QString("%1 shows \"%2\", expected \"%3\"")
            .arg(control->objectName(), shown, expected);
    };

    // Starts from the build's pool and then adds the window's shown values. The pool check just
    // below guarantees the two pools agree.
    int valuesAndPool = build.pool;
    if (window.pool->text() != QString::number(build.pool)) {
        return differs(window.pool, window.pool->text(), QString::number(build.pool));
    }
    // Per column, the checks run in a fixed order: value range, value, free points, row count,
    // each row's text and stored rank, selected row, then rank box. Only the first difference
    // found is reported.
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        const int value = window.values[attribute]->text().toInt();
        if (value < kMinValue || value > kMaxValue) {
            return QString("%1 = %2 is outside 1..15")
                .arg(window.values[attribute]->objectName())
                .arg(value);
        }
        valuesAndPool += value;
        const QString expectedValue = QString::number(build.values[attribute]);
        if (window.values[attribute]->text() != expectedValue) {
            return differs(window.values[attribute], window.values[attribute]->text(),
                           expectedValue);
        }
        // Free points are the column's value minus the points its ranks cost, so a negative result
        // means the rules were broken before any text is compared.
        const int free = build.freePoints(attribute);
        if (free < 0) return QString("free perk points of column %1 below 0").arg(attribute + 1);
        if (window.freePoints[attribute]->text() != QString::number(free)) {
            return differs(window.freePoints[attribute], window.freePoints[attribute]->text(),
                           QString::number(free));
        }

        const QListWidget* list = window.lists[attribute];
        if (list->count() != perkCount(attribute)) {
            return QString("List%1 has %2 rows").arg(attribute + 1).arg(list->count());
        }
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            const QListWidgetItem* row = list->item(perk);
            const int rank = build.ranks[attribute][perk];
            // "r/m名字": the rank digit, then the row's unchanging rest.
            const QString text = row->text();
            const QString& rest = kRowRests[attribute][perk];
            // The rank is compared as one leading character, '0' + rank. The rest of the row must
            // match the cached "/max" + name exactly, and the length check rules out extra
            // characters.
            if (text.size() != rest.size() + 1 || text.front() != QChar(u'0' + rank) ||
                QStringView(text).sliced(1) != rest) {
                return QString("List%1 row %2 shows \"%3\", expected \"%4%5\"")
                    .arg(attribute + 1)
                    .arg(perk)
                    .arg(text)
                    .arg(rank)
                    .arg(rest);
            }
            // Each row also keeps its rank as item data under Qt::UserRole. It is checked on its
            // own so that the text and the stored number cannot drift apart.
            const int rowRank = row->data(Qt::UserRole).toInt();
            if (rowRank != rank) {
                return QString("List%1 row %2 holds rank %3, its text \"%4\"")
                    .arg(attribute + 1)
                    .arg(perk)
                    .arg(rowRank)
                    .arg(text);
            }
        }
        const QList<QListWidgetItem*> selectedRows = list->selectedItems();
        const std::optional<int> shownSelection =
            selectedRows.isEmpty() ? std::nullopt
                                   : std::optional<int>(list->row(selectedRows.front()));
        if (shownSelection != build.selected[attribute]) {
            return QString("List%1 selects row %2, expected %3")
                .arg(attribute + 1)
                .arg(shownSelection.value_or(-1))
                .arg(build.selected[attribute].value_or(-1));
        }
        const QString shownRank = window.rankBoxes[attribute]->text();
        // With no row selected, the rank box must read "0". Otherwise it must equal both the
        // selected row's stored rank and the rank the build holds for that perk.
        const QString selectedRowRank =
            shownSelection ? list->item(*shownSelection)->data(Qt::UserRole).toString() : "0";
        if (shownRank != selectedRowRank ||
            shownRank != QString::number(build.selectedRank(attribute))) {
            return QString("%1 shows \"%2\"; selected row's rank %3, expected %4")
                .arg(window.rankBoxes[attribute]->objectName(), shownRank, selectedRowRank)
                .arg(build.selectedRank(attribute));
        }
    }
    // At the start there are 7 values of 1 plus a pool of 49, which makes 56. Every accepted step
    // up or down moves one point between a value and the pool.
    if (valuesAndPool != rules::kValuesAndPool) {
        return QString("values and pool add up to %1").arg(valuesAndPool);
    }

    // Derived values, bonuses and other fields come from the build alone, starting from the start
    // values. The labels are then held to their formatted text.
    const std::array<int, kFieldCount> numbers = build.fields();
    for (int field = 0; field < kFieldCount; ++field) {
        const QString shown = window.fields[field]->text();
        if (panel::isBonus(field) && !kBonusForm.match(shown).hasMatch()) {
            return QString("%1 shows \"%2\", not a signed bonus").arg(fieldName(field), shown);
        }
        const QString expected = QString::fromStdString(rules::shownText(field, numbers[field]));
        if (shown != expected) return differs(window.fields[field], shown, expected);
    }

    // The summary lists each taken perk ("rank/max", then its effect line) and each mutation
    // that is on, each followed by an empty row, while its page is shown; it is empty
    // otherwise.
    QStringList expectedSummary;
    // Perks are listed column by column in list order, then mutations in box order. For example, a
    // perk at rank 2 of 3 gives "2/3" followed by its effect line, then an empty row.
    if (page == SummaryPage) {
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            for (int perk = 0; perk < perkCount(attribute); ++perk) {
                const int rank = build.ranks[attribute][perk];
                if (rank == 0) continue;
                expectedSummary << QString("%1/%2").arg(rank).arg(maxRank(attribute, perk)) +
                                       kEffectLines[attribute][perk]
                                << QString();
            }
        }
        for (int box = 0; box < kMutationCount; ++box) {
            if (build.mutations[box])
                expectedSummary << QString::fromStdString(rules::kMutationCaptions[box])
                                << QString();
        }
    }
    // When the summary page is not shown, expectedSummary stays empty, so the list must hold no
    // rows at all.
    const QStringList shownSummary = rowsOf(window.summary);
    if (shownSummary.size() != expectedSummary.size()) {
        return QString("List8 has %1 rows, expected %2")
            .arg(shownSummary.size())
            .arg(expectedSummary.size());
    }
    for (int row = 0; row < shownSummary.size(); ++row) {
        if (shownSummary[row] != expectedSummary[row]) {
            return QString("List8 row %1 shows \"%2\", expected \"%3\"")
                .arg(row)
                .arg(shownSummary[row], expectedSummary[row]);
        }
    }
    return {};
}

// Compares whether the effect and sponsor windows are shown with what the test believes. It then
// requires exactly one top-level widget for the main window plus one for each open auxiliary
// window, so closed windows must already be deleted.
QString visibleWindowsMismatch(const app::AppShell& shell, bool effectOpen, bool sponsorOpen) {
    const bool effectShown = shell.effectWindow() && shell.effectWindow()->isVisible();
    const bool sponsorShown = shell.sponsorWindow() && shell.sponsorWindow()->isVisible();
    if (effectShown != effectOpen) return QString("effect window shown: %1").arg(effectShown);
    if (sponsorShown != sponsorOpen) return QString("sponsor window shown: %1").arg(sponsorShown);
    // The bools add as 0 or 1, so with both windows open three top-level widgets are expected.
    const qsizetype expected = 1 + effectOpen + sponsorOpen;
    if (QApplication::topLevelWidgets().size() != expected) {
        return QString("%1 top-level windows, expected %2")
            .arg(QApplication::topLevelWidgets().size())
            .arg(expected);
    }
    return {};
}

quint32 seedToUse() {
    bool ok = false;
    // If the variable is unset, empty or not an unsigned number, ok stays false and the fixed
    // default seed is used, so plain runs repeat the same sequence.
    const quint32 seed = qEnvironmentVariable("RANDOM_USE_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

}  // namespace

class RandomUseTest : public WindowTest {
    Q_OBJECT
  private slots:
    void randomClicksKeepEveryNumberRight() {
        const quint32 seed = seedToUse();
        std::mt19937 random(seed);
        // Draws uniformly from 0 to count - 1, so count must be at least 1.
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };

        std::optional<WindowControls> window = WindowControls::of(mainWindow());
        // Returning early avoids dereferencing an empty optional in every check below.
        if (!window) return;
        // Taken before any click, while the perks page is shown. The final comparison shows the
        // perks page again for this reason.
        const Snapshot atStart = withoutSelection(snapshot(mainWindow()));
        rules::Build build;
        Page page = PerksPage;
        bool effectOpen = false;
        bool sponsorOpen = false;
        // Clicks a page button only when another page is shown, keeping the page variable in step
        // with the radio buttons.
        const auto showPage = [&](Page wanted) {
            if (page == wanted) return;
            click(window->pages[wanted]);
            page = wanted;
        };
        // The index is -1 for the start check and kActionCount for the undo phase, so every
        // failure names the seed and the step that preceded it.
        const auto context = [seed](int index, const QString& action) {
            return QString("seed %1, action %2 (%3): ").arg(seed).arg(index).arg(action);
        };

        QString problem = mismatch(*window, build, page);
        QVERIFY2(problem.isEmpty(), qPrintable(context(-1, "start") + problem));

        for (int index = 0; index < kActionCount; ++index) {
            QString action;
            const int attribute = pick(kAttributeCount);
            // On a roll out of 1000, about 18% are value up, 16% value down, 14% row clicks, 19%
            // rank up, 13% rank down, 11.5% mutations, 5% page switches, 1.6% each for the effect
            // and sponsor buttons, and 0.3% reset.
            const int roll = pick(1000);
            if (roll < 180) {
                action = QString("attribute %1 +").arg(attribute + 1);
                click(window->stepUp[attribute]);
                // The build's result is ignored. A step the rules refuse leaves the build
                // unchanged, and the window must likewise show no change.
                build.stepUp(attribute);
            } else if (roll < 340) {
                action = QString("attribute %1 -").arg(attribute + 1);
                click(window->stepDown[attribute]);
                build.stepDown(attribute);
            } else if (roll < 480) {
                const int row = pick(perkCount(attribute));
                action = QString("List%1 row %2").arg(attribute + 1).arg(row);
                showPage(PerksPage);
                clickRow(window->lists[attribute], row);
                // Selection has no rule to refuse it, so the build records the clicked row
                // directly.
                build.selected[attribute] = row;
            } else if (roll < 670) {
                action = QString("perk %1 +").arg(attribute + 1);
                showPage(PerksPage);
                click(window->rankUp[attribute]);
                build.rankUp(attribute);
            } else if (roll < 800) {
                action = QString("perk %1 -").arg(attribute + 1);
                showPage(PerksPage);
                click(window->rankDown[attribute]);
                build.rankDown(attribute);
            } else if (roll < 915) {
                const int box = pick(kMutationCount);
                action = QString("Check%1").arg(box + 1);
                showPage(MutationsPage);
                click(window->boxes[box]);
                build.mutations[box] = !build.mutations[box];
            } else if (roll < 965) {
                // Clicks even the page already shown, unlike showPage, so repeated clicks on the
                // current page are exercised too.
                const auto wanted = static_cast<Page>(pick(3));
                action = QString("Option%1").arg(wanted + 1);
                click(window->pages[wanted]);
                page = wanted;
            } else if (roll < 981) {
                // A close is tried only when the window is open, and then on a coin flip.
                // Otherwise the button is clicked again while the window is open, and the check
                // still expects a single effect window.
                if (effectOpen && pick(2) == 0) {
                    action = "close effect window";
                    shell().effectWindow()->close();
                    effectOpen = false;
                } else {
                    action = "Command00";
                    showPage(PerksPage);
                    // Called before each click that shows or raises an auxiliary window.
                    expectRaiseNote();
                    click(window->effects);
                    effectOpen = true;
                }
            } else if (roll < 997) {
                if (sponsorOpen && pick(2) == 0) {
                    action = "close sponsor window";
                    shell().sponsorWindow()->close();
                    sponsorOpen = false;
                } else {
                    action = "Command2";
                    expectRaiseNote();
                    click(window->sponsor);
                    sponsorOpen = true;
                }
            } else {
                action = "Command1";
                click(window->reset);
                // The old controls are dropped before posted deletions run, so no pointer into the
                // deleted window survives. Both are done before waiting for the new main window to
                // be exposed.
                window.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(QTest::qWaitForWindowExposed(mainWindow()),
                         qPrintable(context(index, action) + "new main window not shown"));
                window = WindowControls::of(mainWindow());
                if (!window) return;
                // effectOpen and sponsorOpen are left as they were, so the check after a reset
                // requires the auxiliary windows to stay as they were.
                build.reset();
                page = PerksPage;
            }
            // A user's clicks come one event-loop turn apart: windows closed by one are gone
            // before the next.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // The window count is checked only when every text matched, so one failure message
            // names one cause.
            problem = mismatch(*window, build, page);
            if (problem.isEmpty())
                problem = visibleWindowsMismatch(shell(), effectOpen, sponsorOpen);
            QVERIFY2(problem.isEmpty(), qPrintable(context(index, action) + problem));
        }

        // Click everything away again: ranks, mutations, then attribute points.
        const auto undoStep = [&](const QString& action) {
            return context(kActionCount, "undo " + action) + mismatch(*window, build, page);
        };
        // The perks page is shown first because rank buttons and rows are clicked only with that
        // page shown during the run. Ranks are cleared before values because stepDown refuses once
        // a column has no free points.
        showPage(PerksPage);
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            for (int perk = 0; perk < perkCount(attribute); ++perk) {
                if (build.ranks[attribute][perk] == 0) continue;
                clickRow(window->lists[attribute], perk);
                build.selected[attribute] = perk;
                // Each click removes one rank of the selected perk, and the window is checked
                // after every single click.
                while (build.ranks[attribute][perk] > 0) {
                    click(window->rankDown[attribute]);
                    build.rankDown(attribute);
                    QVERIFY2(mismatch(*window, build, page).isEmpty(),
                             qPrintable(undoStep(QString("perk %1 -").arg(attribute + 1))));
                }
            }
        }
        // Mutations are switched off with their page shown, and only the boxes that are on are
        // clicked.
        showPage(MutationsPage);
        for (int box = 0; box < kMutationCount; ++box) {
            if (!build.mutations[box]) continue;
            click(window->boxes[box]);
            build.mutations[box] = false;
            QVERIFY2(mismatch(*window, build, page).isEmpty(),
                     qPrintable(undoStep(QString("Check%1").arg(box + 1))));
        }
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            // With all ranks gone, free points equal the value, so no step down is refused. A
            // value of 15 takes 14 clicks to return to 1, and each point goes back to the pool.
            while (build.values[attribute] > kMinValue) {
                click(window->stepDown[attribute]);
                build.stepDown(attribute);
                QVERIFY2(mismatch(*window, build, page).isEmpty(),
                         qPrintable(undoStep(QString("attribute %1 -").arg(attribute + 1))));
            }
        }
        showPage(PerksPage);
        // Any text still differing from the start snapshot, apart from selection leftovers, fails
        // the run with the seed.
        const QString left = changesBetween(atStart, withoutSelection(snapshot(mainWindow())));
        QVERIFY2(left.isEmpty(),
                 qPrintable(QString("seed %1: after undoing everything, %2").arg(seed).arg(left)));
    }
};

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
