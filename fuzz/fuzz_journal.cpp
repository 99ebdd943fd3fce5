// The journal apcal.dat against a small reference reader written for this target alone: a day
// loads and prints as the reference says, and a purge keeps exactly the lines of today and later
// in order, moves every unreadable line as it stood, and leaves nothing for a second purge to do.
#include "FuzzWorkDir.h"
#include "calendar/AppointmentStore.h"
#include "calendar/JournalScanner.h"
#include "common/TextCodec.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <set>

using namespace quillo;
using quillo::fuzz::expect;
using quillo::fuzz::FuzzWorkDir;

namespace {

// Day, slot and text count only when kind is Record; a malformed line may carry a day already
// parsed. The raw bytes keep their line end, because the purge check compares rejected lines byte
// for byte.
struct RefLine {
    enum { Record, Blank, Malformed } kind = Blank;
    qint64 day = 0;
    int slot = 0;
    QByteArray text;
    QByteArray raw;
};

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// day , slot , "text" or an unquoted text to the line end; blanks around the fields.
RefLine referenceLine(const QByteArray& raw) {
    RefLine line;
    line.raw = raw;
    QByteArray s = raw;
    if (s.endsWith('\n'))
        s.chop(1);
    // One carriage return is dropped even where no newline followed it, as on an unfinished last
    // line.
    if (s.endsWith('\r'))
        s.chop(1);
    qsizetype i = 0;
    const auto skip = [&] {
        while (i < s.size() && blank(s[i]))
            ++i;
    };
    // Reads one field and its comma, moving the shared position on. From 46376,4,"Dentist" the
    // first call gives 46376 and the second 4. No digits, or more than nine, fails; the limit also
    // lets a day fit an int later.
    const auto number = [&](qint64& value) {
        skip();
        const qsizetype from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == from || i - from > 9)
            return false;
        value = s.mid(from, i - from).toLongLong();
        skip();
        return i < s.size() && s[i++] == ',';
    };
    skip();
    // A line of nothing but blanks stays Blank: neither a record nor counted as malformed.
    if (i == s.size())
        return line;
    // Malformed is assumed until every check has passed, so each early return below reports it.
    line.kind = RefLine::Malformed;
    qint64 slot = 0;
    if (!number(line.day) || !number(slot) || slot > 33)
        return line;
    line.slot = int(slot);
    skip();
    QByteArray rest = s.mid(i);
    // Trimmed before the quotes are examined, so blanks after a closing quote are accepted while
    // blanks inside the quotes survive.
    while (!rest.isEmpty() && blank(rest.back()))
        rest.chop(1);
    if (rest.startsWith('"')) {
        // Exactly two quotes, first and last: "" is a record with empty text, a lone quote is
        // malformed.
        if (rest.size() < 2 || !rest.endsWith('"') || rest.count('"') != 2)
            return line;
        rest = rest.mid(1, rest.size() - 2);
    } else if (rest.contains('"')) {
        return line;
    }
    line.kind = RefLine::Record;
    line.text = rest;
    return line;
}

std::vector<RefLine> referenceRead(QByteArray bytes) {
    // A byte order mark is dropped only at the very start, so the first line's raw bytes never
    // include it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    std::vector<RefLine> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype to = bytes.indexOf('\n', from);
        to = to < 0 ? bytes.size() : to + 1;
        lines.push_back(referenceLine(bytes.mid(from, to - from)));
        from = to;
    }
    return lines;
}

void expectDay(const std::vector<RefLine>& lines, int day, const SlotTexts& texts, int slotLimit) {
    SlotTexts expected;
    // When two lines name the same day and slot, the later one wins.
    for (const RefLine& line : lines)
        if (line.kind == RefLine::Record && line.day == day && line.slot < slotLimit)
            expected[std::size_t(line.slot)] = TextCodec::decodeLine(line.text);
    expect(texts == expected);
}

} // namespace

namespace {

void checkJournal(const QByteArray& bytes, const std::vector<RefLine>& lines) {
    // Removed before each pass, so the rejected file compared below holds this purge's lines
    // alone.
    QFile::remove(QString::fromLatin1(AppointmentStore::kRejectedFileName));
    FuzzWorkDir::write(QString::fromLatin1(AppointmentStore::kFileName), bytes);

    // Day 7 gives even an input without records a day to load; up to three more come from the
    // records.
    std::set<int> days{7};
    qint64 malformed = 0;
    for (const RefLine& line : lines) {
        malformed += line.kind == RefLine::Malformed;
        if (line.kind == RefLine::Record && days.size() < 4)
            days.insert(int(line.day));
    }
    for (const int day : days) {
        const auto read = AppointmentStore::LoadDay(day);
        expect(!read.unreadable() && read.malformedLines == malformed);
        expectDay(lines, day, read.texts, kSlotCount);
        // Two days are printed, so the day after each chosen one is checked too.
        const auto printed = AppointmentStore::ReadForPrinting(day, 2);
        expect(printed.malformedLines == malformed && printed.days.size() == 2);
        expectDay(lines, day, printed.days[0], AppointmentStore::kPrintedSlots);
        expectDay(lines, day + 1, printed.days[1], AppointmentStore::kPrintedSlots);
    }

    // The middle of the sorted days lets a purge both drop and keep. With days 7 and 46376 the
    // index is 1, so today is 46376 and records of day 7 go.
    const int today = *std::next(days.begin(), qsizetype(days.size()) / 2);
    QByteArray kept, rejected;
    for (const RefLine& line : lines) {
        // Kept records are expected in one normal form: 007, 4, Pills becomes 7,4,"Pills" with
        // CRLF. Blank lines disappear.
        if (line.kind == RefLine::Record && line.day >= today)
            kept += QByteArray::number(line.day) + ',' + QByteArray::number(line.slot) + ",\"" + line.text +
                    "\"\r\n";
        if (line.kind == RefLine::Malformed)
            rejected += line.raw.endsWith('\n') ? line.raw : line.raw + "\r\n";
    }
    const auto purge = AppointmentStore::Purge(today);
    expect(purge.result.ok && purge.malformedLines == malformed);
    expect(FuzzWorkDir::read(QString::fromLatin1(AppointmentStore::kFileName)) == kept);
    const QString rejectedName = QString::fromLatin1(AppointmentStore::kRejectedFileName);
    // Existence is tested separately, since reading a missing file also gives empty bytes.
    expect(QFile::exists(rejectedName) == (malformed > 0));
    expect(FuzzWorkDir::read(rejectedName) == rejected);

    const auto again = AppointmentStore::Purge(today);
    expect(again.result.ok && again.malformedLines == 0 && again.droppedLines == 0);
    expect(FuzzWorkDir::read(QString::fromLatin1(AppointmentStore::kFileName)) == kept);
    // The second purge must leave the lines already rejected in place, neither emptied nor
    // doubled.
    expect(FuzzWorkDir::read(rejectedName) == rejected);
}

} // namespace

// Each input on every kernel the scan has here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first call creates the folder and makes it current; the relative file names used later
    // depend on that.
    FuzzWorkDir::instance();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Parsed once, so every kernel is held to the same expectation.
    const std::vector<RefLine> lines = referenceRead(bytes);
    for (const JournalScanner::Kernel kernel : JournalScanner::kernels()) {
        JournalScanner::useKernel(kernel);
        checkJournal(bytes, lines);
    }
    return 0;
}
