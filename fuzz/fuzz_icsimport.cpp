// Any bytes imported as iCalendar into a small journal: no crash, no unbounded memory or time (a
// series is expanded to at most its bounded number of occurrences), and the journal stays
// readable: every line the import appended is read back, in a slot of a day.
#include "FuzzWorkDir.h"

#include "calendar/AppointmentStore.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/IcsImport.h"
#include "cli/SyncState.h"
#include "common/DataFile.h"

#include <QTimeZone>

#include <cstdint>
#include <cstdlib>

using namespace quillo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzWorkDir::instance();
    const QByteArray journal = "46376,4,\"Dentist\"\r\n46376,30,\"Pills\"\r\n";
    fuzz::FuzzWorkDir::write(QString::fromLatin1(AppointmentStore::kFileName), journal);
    DataFile::remove(SyncState::kFileName);

    static const QTimeZone berlin("Europe/Berlin");
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const IcsImport::Events events = IcsImport::read(text, berlin);
    SyncState state = SyncState::read();
    const IcsImport::Report report = IcsImport::place(events.occurrences, state);
    if (!report.status || !state.appendAdded())
        std::abort();

    const AppointmentSnapshot after = AppointmentSnapshot::read();
    if (!after.status || after.malformedLines != 0)
        std::abort();
    // What was there stays; what was placed is read back.
    qint64 lines = 0;
    for (const QByteArray& line :
         fuzz::FuzzWorkDir::read(QString::fromLatin1(AppointmentStore::kFileName)).split('\n'))
        lines += line.isEmpty() ? 0 : 1;
    if (lines != 2 + report.placed)
        std::abort();
    // A second import of the same events places nothing.
    SyncState again = SyncState::read();
    if (IcsImport::place(events.occurrences, again).placed != 0)
        std::abort();
    return 0;
}
