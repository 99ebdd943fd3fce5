// The calendar window on a journal of a million lines: a day change as the user makes it (the shown
// day saved, the next one read, the grid and the 34 boxes refilled), 365 days printed from one read
// of the journal, and a purge through the window.

#include "JournalFixture.h"

#include "app/Globals.h"
#include "calendar/AppointmentReport.h"
#include "calendar/CalendarWindow.h"
#include "calendar/MonthPanel.h"
#include "common/DayNumber.h"
#include "platform/Platform.h"

#include "WindowBenchMain.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::bench;

namespace {

constexpr int kLines = 1'000'000;

// Every box is answered with Yes; the clock stands on the journal's last day.
class YesDialogs : public Dialogs {
public:
    MsgResult messageBox(const QString&, const QString&, MsgButtons, MsgIcon, MsgResult) override {
        return MsgResult::Yes;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(DayNumber::toDate(kToday), QTime(9, 0)); }
};

// Counts what would reach the paper.
class CountingPrinter : public Printer {
public:
    int lines = 0;
    void print(const QString&) override {}
    void newLine() override { ++lines; }
    void setCurrentX(int) override {}
    int currentX() const override { return 0; }
    void printAtColumn(int, const QString&) override {}
    int textWidth(const QString& text) const override { return int(text.size()) * 100; }
    int textHeight(const QString&) const override { return 240; }
    int pageWidth() const override { return 12000; }
    int pageHeight() const override { return 15000; }
    void setFontName(const QString&) override {}
    void setFontSize(double) override {}
    void setFontBold(bool) override {}
    void setFontUnderline(bool) override {}
    void newPage() override {}
    bool endDoc() override { return true; }
};

struct Doubles {
    YesDialogs dialogs;
    FixedClock clock;
    CountingPrinter printer;
    PlatformServices previous;
    Doubles() {
        PlatformServices services = platform();
        services.dialogs = &dialogs;
        services.clock = &clock;
        services.printer = &printer;
        previous = installPlatform(services);
    }
    ~Doubles() { installPlatform(previous); }
};

// The window opened on a day of the journal's busy years.
struct OpenCalendar {
    Doubles doubles;
    CalendarWindow window;
    OpenCalendar() {
        window.Form_Load();
        window.show();
        QCoreApplication::processEvents();
    }
};

// Two days of the same month, one click apart, each with an edit so that every change saves.
void BM_DayChange(benchmark::State& state) {
    const Workspace work(kLines);
    OpenCalendar calendar;
    CalendarWindow& window = calendar.window;
    auto* slot = window.findChild<QLineEdit*>(QStringLiteral("skdat_3"));
    auto* month = window.findChild<MonthPanel*>(QStringLiteral("Picture3"));
    // The window opens on December 2026, whose 1st is in box 2: boxes 14 and 18 are the 13th and 17th.
    int turn = 0;
    for (auto _ : state) {
        slot->setText(QStringLiteral("Edited %1").arg(turn));
        month->daybox_Click((turn++ % 2) ? 14 : 18);
    }
    state.counters["journal_MB"] = double(work.size()) / 1e6;
    state.counters["peak_rss_MB"] = peakMemoryMB();
}

void BM_Print365Days(benchmark::State& state) {
    const Workspace work(kLines);
    Doubles doubles;
    for (auto _ : state) {
        if (!AppointmentReport::print(doubles.printer, {kPurgeDay, 365}))
            state.SkipWithError("print failed");
    }
    state.counters["printed_lines"] = double(doubles.printer.lines) / double(state.iterations());
    state.counters["peak_rss_MB"] = peakMemoryMB();
}

void BM_PurgeThroughTheWindow(benchmark::State& state) {
    const Workspace work(kLines);
    OpenCalendar calendar;
    for (auto _ : state) {
        state.PauseTiming();
        work.restore();
        state.ResumeTiming();
        calendar.window.PurgeFile_Click();
    }
    state.counters["peak_rss_MB"] = peakMemoryMB();
}

} // namespace

BENCHMARK(BM_DayChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Print365Days)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PurgeThroughTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return quillo::bench::runWindowBenchmarks(argc, argv);
}
