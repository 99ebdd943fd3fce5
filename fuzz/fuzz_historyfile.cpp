// history.dat meets arbitrary bytes: reading always succeeds, clearing one key takes exactly that
// key's entries, leaves every other key's entries as they read and moves the lines outside entries
// to history.dat.rejected, and an entry appended reads back the same.
// It works in a temporary working directory of its own, so corpus and artifact paths must be absolute.

#include "common/QuotedFields.h"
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

// The items of the quoted lines: the keys the file likely holds entries of (a few, so a large
// input stays quick), and always the two fixed keys.
QStringList quotedItems(const QByteArray& input) {
    QStringList keys;
    qsizetype from = 0;
    while (keys.size() < 8) {
        const qsizetype open = input.indexOf('"', from);
        const qsizetype close = open < 0 ? -1 : input.indexOf('"', open + 1);
        if (close < 0)
            break;
        const QString key = QString::fromUtf8(input.mid(open + 1, close - open - 1));
        if (!keys.contains(key))
            keys << key;
        from = close + 1;
    }
    for (const QString& fixed : {QStringLiteral("AbcXyz"), QStringLiteral("DefUvw")})
        if (!keys.contains(fixed))
            keys << fixed;
    return keys;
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

    const QStringList keys = quotedItems(input);
    const QString key = keys.front();
    const QString other =
        keys.front() == QStringLiteral("AbcXyz") ? QStringLiteral("DefUvw") : QStringLiteral("AbcXyz");
    QList<HistoryFile::Entries> before;
    for (const QString& k : keys)
        before << HistoryFile::historyOf(k);
    const HistoryFile::Entries& mine = before.front();
    const HistoryFile::Entries theirs = HistoryFile::historyOf(other);
    check(!mine.unreadable() && mine.status == theirs.status);
    HistoryTexts::view(mine.entries);
    HistoryTexts::summary(mine.entries, QDate(2026, 12, 20));

    // Clearing takes exactly the key's entries and leaves every other key's; a second clearing
    // finds none and writes nothing.
    const HistoryFile::Cleared cleared = HistoryFile::clear(key);
    check(cleared.status.ok && cleared.removed == mine.entries.size() && cleared.damaged == mine.damaged());
    check(HistoryFile::historyOf(key).entries.isEmpty());
    for (qsizetype i = 1; i < keys.size(); ++i)
        if (QuotedFieldWriter::sanitize(keys[i]) != QuotedFieldWriter::sanitize(key))
            check(HistoryFile::historyOf(keys[i]).entries == before[i].entries);
    // What the rewrite could not read went to the rejected file, so the file left reads whole.
    if (cleared.removed > 0)
        check(HistoryFile::historyOf(other).ok() || HistoryFile::historyOf(other).missing());
    const QByteArray afterClear = readFile(HistoryFile::kFileName);
    check(HistoryFile::clear(key).removed == 0 && readFile(HistoryFile::kFileName) == afterClear);

    // An entry appended after whatever the file holds reads back as written.
    const QDateTime stamp(QDate(2026, 12, 20), QTime(9, 30, 15));
    check(HistoryFile::append(other, key, stamp).ok);
    const HistoryFile::Entries appended = HistoryFile::historyOf(other);
    check(!appended.unreadable() && appended.entries.size() == theirs.entries.size() + 1);
    check(appended.entries.back().stamp == stamp);
    check(appended.entries.mid(0, theirs.entries.size()) == theirs.entries);

    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        QFile::remove(name);
    return 0;
}
