#include "contacts/HistoryFile.h"

#include "common/DataFile.h"
#include "common/DataFileAppender.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace quillo {

const QString HistoryFile::kFileName = QStringLiteral("history.dat");
const QString HistoryFile::kRejectedFileName = QStringLiteral("history.dat.rejected");

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr qsizetype kStampSize = 21;     // #yyyy-MM-dd hh:mm:ss#
constexpr qsizetype kDateStampSize = 12; // #yyyy-MM-dd#, how the notation writes a midnight

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView withoutBlanks(QByteArrayView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return line.sliced(begin, end - begin);
}

QString withoutOuterSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// The text between the quotes of a line that holds one quoted item and nothing else but blanks.
std::optional<QByteArrayView> quotedContent(QByteArrayView line) {
    const QByteArrayView item = withoutBlanks(line);
    if (item.size() < 2 || item.front() != '"' || item.back() != '"')
        return std::nullopt;
    const QByteArrayView inner = item.sliced(1, item.size() - 2);
    if (inner.contains('"'))
        return std::nullopt;
    return inner;
}

struct StampParts {
    int year, month, day, hour, minute, second;
};

std::optional<StampParts> stampParts(QByteArrayView line) {
    const QByteArrayView s = withoutBlanks(line);
    const bool dateOnly = s.size() == kDateStampSize;
    if ((!dateOnly && s.size() != kStampSize) || s[0] != '#' || s.back() != '#' || s[5] != '-' ||
        s[8] != '-' || (!dateOnly && (s[11] != ' ' || s[14] != ':' || s[17] != ':')))
        return std::nullopt;
    bool digits = true;
    const auto number = [&](qsizetype at, qsizetype count) {
        int value = 0;
        for (qsizetype i = at; i < at + count; ++i) {
            digits = digits && s[i] >= '0' && s[i] <= '9';
            value = value * 10 + (s[i] - '0');
        }
        return value;
    };
    const auto timePart = [&](qsizetype at) { return dateOnly ? 0 : number(at, 2); };
    const StampParts parts{number(1, 4), number(6, 2), number(9, 2),
                           timePart(12), timePart(15), timePart(18)};
    if (!digits || !QDate::isValid(parts.year, parts.month, parts.day) ||
        !QTime::isValid(parts.hour, parts.minute, parts.second))
        return std::nullopt;
    return parts;
}

struct Line {
    qsizetype raw = 0; // where the line begins, before any byte-order mark
    qsizetype start = 0;
    qsizetype end = 0;  // before the line end
    qsizetype next = 0; // start of the next line
};

// One history file read: its bytes, walked entry by entry.
class HistoryScan {
public:
    explicit HistoryScan(QByteArray data) : data_(std::move(data)) {
        if (QByteArrayView(data_).startsWith(kByteOrderMark))
            from_ = kByteOrderMark.size();
    }

    QByteArrayView view(const Line& line) const {
        return QByteArrayView(data_).sliced(line.start, line.end - line.start);
    }
    // The line as it stands in the file, its line end included.
    QByteArrayView raw(const Line& line) const {
        return QByteArrayView(data_).sliced(line.raw, line.next - line.raw);
    }

    // Calls entry(key, stamp, text) for every whole entry and other(line) for every line outside
    // one; returns how many of those lines were damage (a blank line is none).
    template <typename OnEntry, typename OnOther> int walk(OnEntry entry, OnOther other) const {
        int damaged = 0;
        qsizetype pos = from_;
        while (pos < data_.size()) {
            const Line first = lineAt(pos);
            const Line second = lineAt(first.next);
            const Line third = lineAt(second.next);
            if (isEntry(first, second, third)) {
                entry(first, second, third);
                pos = third.next;
                continue;
            }
            if (!withoutBlanks(view(first)).isEmpty())
                ++damaged;
            other(first);
            pos = first.next;
        }
        return damaged;
    }

private:
    Line lineAt(qsizetype pos) const {
        if (pos >= data_.size())
            return {pos, pos, pos, pos};
        const qsizetype lineFeed = data_.indexOf('\n', pos);
        Line line{pos, pos, lineFeed < 0 ? data_.size() : lineFeed,
                  lineFeed < 0 ? data_.size() : lineFeed + 1};
        if (line.end > line.start && data_[line.end - 1] == '\r')
            --line.end;
        // A byte-order mark is nothing wherever a line starts (files joined end to end), so a line
        // reads the same before and after a rewrite puts it first in the file.
        if (QByteArrayView(data_).sliced(line.start, line.end - line.start).startsWith(kByteOrderMark))
            line.start += kByteOrderMark.size();
        return line;
    }

    bool fits(const Line& line) const {
        return line.start < data_.size() && line.end - line.start <= HistoryFile::kMaxLine;
    }

    bool isEntry(const Line& key, const Line& stamp, const Line& text) const {
        return fits(key) && fits(stamp) && fits(text) && quotedContent(view(key)) &&
               stampParts(view(stamp)) && quotedContent(view(text));
    }

    QByteArray data_;
    qsizetype from_ = 0;
};

// Whether a key line's item is the key (its UTF-8 bytes, or an old single-byte line's text).
class KeyMatch {
public:
    explicit KeyMatch(const QString& key) : key_(QuotedFieldWriter::sanitize(key)), utf8_(key_.toUtf8()) {}

    bool operator()(QByteArrayView item) const {
        if (item == QByteArrayView(utf8_))
            return true;
        const bool ascii = std::all_of(item.begin(), item.end(), [](char c) { return uchar(c) < 0x80; });
        return !ascii && !TextCodec::isValidUtf8(item) && TextCodec::decodeWindows1252(item) == key_;
    }

private:
    QString key_;
    QByteArray utf8_;
};

// The file's bytes; nullopt when it is missing or cannot be read (read says which).
std::optional<HistoryScan> readFile(ReadOutcome& read) {
    DataFile::ReadResult file = DataFile::readAll(HistoryFile::kFileName, HistoryFile::kMaxSize);
    read = file;
    if (!file.ok())
        return std::nullopt;
    return HistoryScan(std::move(file.data));
}

void noteDamage(ReadOutcome& read, bool damaged) {
    if (!damaged)
        return;
    read.status = ReadStatus::Damaged;
    read.error = HistoryFile::kFileName + QStringLiteral(": lines that are no whole entry");
}

// Whether the file's last line is a stamp line, the sign of an entry torn before its text.
bool endsInStamp() {
    QFile file;
    QString error;
    if (DataFile::openForReading(HistoryFile::kFileName, file, error) != ReadStatus::Ok)
        return false;
    const qint64 tail = kStampSize + 64; // the stamp, blanks around it and its line end
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    QByteArray end = file.readAll();
    while (end.endsWith('\n') || end.endsWith('\r'))
        end.chop(1);
    return stampParts(QByteArrayView(end).sliced(end.lastIndexOf('\n') + 1)).has_value();
}

} // namespace

QString HistoryFile::keyFor(const QString& firstName, const QString& lastName) {
    return QuotedFieldWriter::sanitize(withoutOuterSpaces(firstName) + withoutOuterSpaces(lastName));
}

QByteArray HistoryFile::stampItem(const QDateTime& stamp) {
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    return QString::asprintf("#%04d-%02d-%02d %02d:%02d:%02d#", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second())
        .toLatin1();
}

QDateTime HistoryFile::readStamp(QByteArrayView line) {
    const auto parts = stampParts(line);
    if (!parts)
        return {};
    return QDateTime(QDate(parts->year, parts->month, parts->day),
                     QTime(parts->hour, parts->minute, parts->second));
}

HistoryFile::Entries HistoryFile::historyOf(const QString& key) {
    Entries result;
    const std::optional<HistoryScan> file = readFile(result);
    if (!file)
        return result;
    const HistoryScan& scan = *file;
    const KeyMatch matches(key);
    result.unreadLines = scan.walk(
        [&](const Line& keyLine, const Line& stampLine, const Line& textLine) {
            if (!matches(*quotedContent(scan.view(keyLine))))
                return;
            const QByteArrayView text = scan.view(textLine);
            result.entries.append({readStamp(scan.view(stampLine)),
                                   TextCodec::decodeLine(*quotedContent(text)), TextCodec::decodeLine(text)});
        },
        [](const Line&) {});
    noteDamage(result, result.unreadLines > 0);
    return result;
}

FileResult HistoryFile::append(const QString& key, const QString& text, const QDateTime& stamp) {
    QuotedFieldWriter keyLine;
    keyLine.text(key).endLine();
    QuotedFieldWriter textLine;
    textLine.text(text).endLine();
    // The reader's bounds are the only limits: a text whose line, or whose entry on top of the
    // file, would pass them is refused before anything is written.
    const qsizetype frame =
        textLine.data().size() - TextCodec::encode(QuotedFieldWriter::sanitize(text)).size();
    if (textLine.data().size() > kMaxLine)
        return FileResult::textTooLong(text.size(), kMaxLine - frame);
    const qint64 sizeNow = QFileInfo(DataFile::resolve(kFileName)).size();
    const qint64 entrySize = keyLine.data().size() + kStampSize + 2 + textLine.data().size() + 2;
    if (sizeNow + entrySize > kMaxSize)
        return FileResult::textTooLong(
            text.size(), qMax<qint64>(0, kMaxSize - sizeNow - (entrySize - textLine.data().size()) - frame));
    // An entry torn after its stamp would take the new key line for its text: a blank line
    // between them keeps the torn entry apart.
    const QByteArray separator = endsInStamp() ? QByteArray("\r\n") : QByteArray();
    return DataFile::append(kFileName,
                            separator + keyLine.data() + stampItem(stamp) + "\r\n" + textLine.data());
}

HistoryFile::Cleared HistoryFile::clear(const QString& key) {
    Cleared result;
    ReadOutcome read;
    const std::optional<HistoryScan> file = readFile(read);
    if (!file) {
        if (read.damaged())
            result.status = FileResult::failure(read.error);
        return result;
    }
    const HistoryScan& scan = *file;
    const KeyMatch matches(key);
    QByteArray kept;
    QByteArray rejected;
    const auto keep = [&](const Line& line) { kept.append(scan.view(line)).append("\r\n"); };
    result.damaged = scan.walk(
        [&](const Line& keyLine, const Line& stampLine, const Line& textLine) {
            if (matches(*quotedContent(scan.view(keyLine)))) {
                ++result.removed;
                return;
            }
            keep(keyLine);
            keep(stampLine);
            keep(textLine);
        },
        [&](const Line& line) {
            // A line outside an entry would join the lines around it into an entry of someone
            // else once the entries beside it are gone: it leaves the file as it stood.
            if (withoutBlanks(scan.view(line)).isEmpty())
                return;
            rejected.append(scan.raw(line));
            if (!rejected.endsWith('\n'))
                rejected.append("\r\n");
            ++result.rejectedLines;
        });
    if (result.removed == 0)
        return result;
    // The rejected lines are on the disk before the file without them replaces the old one, so
    // an interrupted clearing can leave them twice but never lose them.
    if (!rejected.isEmpty()) {
        DataFileAppender rejectedFile(kRejectedFileName);
        result.status = rejectedFile.open();
        if (result.status)
            result.status = rejectedFile.write(rejected);
        if (result.status)
            result.status = rejectedFile.sync();
        if (!result.status) {
            rejectedFile.rollBack();
            return result;
        }
    }
    result.status = DataFile::replace(kFileName, kept);
    return result;
}

} // namespace quillo
