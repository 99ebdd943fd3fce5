// history.dat meets arbitrary bytes: reading always succeeds, clearing one key takes exactly that
// key's entries and leaves every other entry as it read, and an entry appended reads back the same.
// It works in a temporary working directory of its own, so corpus and artifact paths must be absolute.

#include "contacts/HistoryFile.h"
#include "contacts/HistoryTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace quillo;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first quoted line's item: a key the file likely holds entries of.
QString firstQuotedItem(const QByteArray& input) {
    const qsizetype open = input.indexOf('"');
    const qsizetype close = open < 0 ? -1 : input.indexOf('"', open + 1);
    if (close < 0)
        return QStringLiteral("AbcXyz");
    return QString::fromUtf8(input.mid(open + 1, close - open - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const bool entered = QDir::setCurrent(dir.path());
    check(entered);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(HistoryFile::kFileName);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size());
    }

    const QString key = firstQuotedItem(input);
    const QString other =
        QStringLiteral("AbcXyz") == key ? QStringLiteral("DefUvw") : QStringLiteral("AbcXyz");
    const HistoryFile::Entries mine = HistoryFile::historyOf(key);
    const HistoryFile::Entries theirs = HistoryFile::historyOf(other);
    check(mine.status.ok && theirs.status.ok && mine.damaged == theirs.damaged);
    HistoryTexts::view(mine.entries);
    HistoryTexts::summary(mine.entries, QDate(2026, 12, 20));

    // Clearing takes exactly the key's entries; a second clearing finds none and writes nothing.
    const HistoryFile::Cleared cleared = HistoryFile::clear(key);
    check(cleared.status.ok && cleared.removed == mine.entries.size() && cleared.damaged == mine.damaged);
    check(HistoryFile::historyOf(key).entries.isEmpty());
    check(HistoryFile::historyOf(other).entries == theirs.entries);
    const QByteArray afterClear = readFile(HistoryFile::kFileName);
    check(HistoryFile::clear(key).removed == 0 && readFile(HistoryFile::kFileName) == afterClear);

    // An entry appended after whatever the file holds reads back as written.
    const QDateTime stamp(QDate(2026, 12, 20), QTime(9, 30, 15));
    check(HistoryFile::append(other, key, stamp).ok);
    const HistoryFile::Entries appended = HistoryFile::historyOf(other);
    check(appended.status.ok && appended.entries.size() == theirs.entries.size() + 1);
    check(appended.entries.back().stamp == stamp);
    check(appended.entries.mid(0, theirs.entries.size()) == theirs.entries);

    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        QFile::remove(name);
    return 0;
}
