#include "dayplanner/LastStartFile.h"

#include "common/DataFile.h"

#include <algorithm>

namespace quillo {

const QString LastStartFile::kFileName = QStringLiteral("laststart.dat");

namespace {
// A day number with more digits is years beyond any calendar the planner shows.
constexpr qint64 kMaxBytes = 64;
constexpr qsizetype kMaxDigits = 7;
} // namespace

LastStartFile::ReadResult LastStartFile::read() {
    const DataFile::ReadResult file = DataFile::readAll(kFileName, kMaxBytes);
    ReadResult result;
    static_cast<ReadOutcome&>(result) = file;
    if (!file.ok())
        return result;
    QByteArray text = file.data;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // The line break may be CR LF or a bare LF, or missing where an editor left it out.
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    const bool digitsOnly =
        !text.isEmpty() && text.size() <= kMaxDigits &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) {
        result.status = ReadStatus::Damaged;
        result.error = kFileName + QStringLiteral(" does not hold a day number");
        return result;
    }
    result.day = text.toInt();
    return result;
}

FileResult LastStartFile::write(int day) {
    return DataFile::replace(kFileName, QByteArray::number(day) + "\r\n");
}

} // namespace quillo
