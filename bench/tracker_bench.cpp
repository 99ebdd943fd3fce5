// The Contact Tracker window on 5,000 contacts and 100,000 history entries, as the user drives it:
// the index refilled by the mode toggle, one contact's history viewed, and a contact deleted (the
// file compacted and the index refilled).

#include "ContactFixture.h"

#include "contacts/ContactIndexPanel.h"
#include "contacts/ContactTrackerWindow.h"
#include "platform/Platform.h"

#include "WindowBenchMain.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::bench;

namespace {

// Every question is answered No, so a deletion keeps the history and each run deletes alike.
class NoDialogs : public Dialogs {
public:
    MsgResult messageBox(const QString&, const QString&, MsgButtons, MsgIcon, MsgResult) override {
        return MsgResult::No;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// The constructor swaps in the silent dialogs before the window exists, and the destructor deletes
// the window before it puts the earlier services back. The dialogs member is destroyed only after
// that body has run, so the installed pointer stays valid for as long as the window lives.
struct OpenTracker {
    NoDialogs dialogs;
    PlatformServices previous;
    ContactTrackerWindow* window = nullptr;
    QListWidget* index = nullptr;
    OpenTracker() {
        // Starts from a copy of the current services, so only the dialogs differ while the
        // benchmark runs.
        PlatformServices services = platform();
        services.dialogs = &dialogs;
        previous = installPlatform(services);
        window = new ContactTrackerWindow();
        window->Form_Load();
        window->show();
        // Handles the events queued by showing the window here, ahead of the timed loop.
        QCoreApplication::processEvents();
        index = window->findChild<QListWidget*>(QStringLiteral("NameList"));
    }
    ~OpenTracker() {
        delete window;
        installPlatform(previous);
    }
    void select(int row) { index->setCurrentRow(row); }
};

void BM_ToggleIndex(benchmark::State& state) {
    Workspace space;
    space.write(ContactFile::kFileName, contactBytes());
    OpenTracker tracker;
    for (auto _ : state) {
        // The selection and the panel lookup lie inside the timed loop, so the reported time
        // includes them.
        tracker.select(0);
        tracker.window->findChild<ContactIndexPanel*>(QStringLiteral("Picture7"))->bycompany_Click();
        if (tracker.index->count() != kContacts)
            state.SkipWithError("wrong number of lines");
    }
}

void BM_ViewHistory(benchmark::State& state) {
    Workspace space;
    space.write(ContactFile::kFileName, contactBytes());
    space.write(HistoryFile::kFileName, historyBytes());
    OpenTracker tracker;
    // Row 2500 of 5,000, chosen once before the loop because viewing leaves the selection to be
    // used again.
    tracker.select(kContacts / 2);
    auto* view = tracker.window->findChild<QPlainTextEdit*>(QStringLiteral("histView"));
    for (auto _ : state) {
        tracker.window->viewhistory_Click();
        if (view->toPlainText().isEmpty())
            state.SkipWithError("no history shown");
    }
}

void BM_DeleteContact(benchmark::State& state) {
    Workspace space;
    const QByteArray bytes = contactBytes();
    space.write(ContactFile::kFileName, bytes);
    space.write(HistoryFile::kFileName, historyBytes());
    OpenTracker tracker;
    for (auto _ : state) {
        state.PauseTiming();
        // Each deletion shortens the file by one record. Without this restore the second run would
        // start from 4,999 contacts and end at 4,998, failing the count check below.
        space.write(ContactFile::kFileName, bytes);
        tracker.window->SaveButton_Click(); // the index refilled from the whole file again
        // Deletion acts on the selected contact, so the row is chosen again after the refill,
        // still off the clock.
        tracker.select(kContacts / 2);
        state.ResumeTiming();
        tracker.window->DeleteButton_Click();
        if (tracker.index->count() != kContacts - 1)
            state.SkipWithError("deletion failed");
    }
}

} // namespace

// Wall time also counts waiting, such as for the disk, which CPU time would leave out.
BENCHMARK(BM_ToggleIndex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteContact)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return quillo::bench::runWindowBenchmarks(argc, argv);
}
