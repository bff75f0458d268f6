#pragma once

// Used by the start-up probes: the benchmark runs each probe as a process of its own and
// takes the moment this report arrives as the end of its start-up.

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

namespace bench {

// Watches every event of the application. At the first paint of a widget, the window is
// being painted into its backing store; the backing store is flushed to the screen before
// the event loop gets back to its timers, so a zero timer started then reports the first
// painted window. The report is one line, "painted", on standard output; the process then
// ends at once, so nothing after that moment counts towards its time.
class FirstPaintReport : public QObject {
    Q_OBJECT
  public:
    explicit FirstPaintReport(QApplication& application) { application.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType()) {
            painted_ = true;
            QTimer::singleShot(0, this, &FirstPaintReport::report);
        }
        return false;
    }

  private:
    static void report() {
        static constexpr char kLine[] = "painted\n";
        const bool written = ::write(STDOUT_FILENO, kLine, sizeof kLine - 1) == sizeof kLine - 1;
        std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    bool painted_ = false;
};

}  // namespace bench
