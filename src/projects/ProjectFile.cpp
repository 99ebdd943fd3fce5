/*
 * Turns the project list into the bytes of its data file and back. When reading, parse asks a
 * RecordScanner for one record at a time and puts each finished row into its place; the scanner's
 * methods share one position that only moves forward. The first record that does not fit stops the
 * reading, with a message telling where it stands. serialize walks the projects, rows and fields
 * in the same order, so a change to the format has to be made on both sides.
 */
#include "projects/ProjectFile.h"

#include "common/DataFile.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <optional>

namespace quillo {

const QString ProjectFile::kFileName = QStringLiteral("project.dat");

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Reads the records one by one. Unlike the item reader of the notation, it knows where a record
// ends, so a record with a field too few or too many is found instead of shifting every later one.
class RecordScanner {
public:
    // data_ is a reference, so the bytes must outlive the scanner. A byte order mark is stepped
    // over; left in place it would hide the opening quote of the first text, which would then be
    // read as an unquoted item.
    explicit RecordScanner(const QByteArray& data) : data_(data) {
        if (data_.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    // Reads the next record into row; false, with the reason in error(), when the bytes do not hold
    // one. The notes of a project row keep their line breaks.
    bool record(ProjectRow& row, bool projectRow) {
        // Blank lines before a record are passed over, and start is taken after them.
        skip(true);
        if (pos_ >= data_.size())
            return fail(QStringLiteral("the file ends"));
        const qsizetype start = pos_;
        Field fields[3];
        for (Field& field : fields) {
            if (!textField(field))
                return false;
            if (!at(','))
                return fail(QStringLiteral("the record has fewer than four fields"));
            ++pos_;
        }
        const std::optional<qint16> flag = flagField();
        if (!flag)
            return false;
        // A record ending in `0,7` leaves the position on the comma after the 0, which is how a
        // fifth field shows. The end of the data does as well as a line end here.
        if (pos_ < data_.size() && !isLineEnd(data_[pos_]))
            return fail(QStringLiteral("the record has more than four fields"));
        if (at('\r'))
            ++pos_;
        if (at('\n'))
            ++pos_;

        // The encoding is a property of the lines the record stands on.
        const bool utf8 = TextCodec::isValidUtf8(QByteArrayView(data_).sliced(start, pos_ - start));
        // A single byte that is not valid UTF-8 makes all three texts of the record Windows-1252,
        // while other records are decided on their own.
        const auto decode = [&](const Field& f) {
            const QByteArrayView bytes = QByteArrayView(data_).sliced(f.start, f.end - f.start);
            return utf8 ? TextCodec::decodeUtf8(bytes) : TextCodec::decodeWindows1252(bytes);
        };
        // The row is touched only now, when the whole record has passed.
        row.text = QuotedFieldWriter::sanitize(decode(fields[0]));
        row.date = QuotedFieldWriter::sanitize(decode(fields[1]));
        row.note = projectRow ? QuotedFieldWriter::sanitizeMultiline(decode(fields[2]))
                              : QuotedFieldWriter::sanitize(decode(fields[2]));
        row.flag = *flag;
        return true;
    }

    // Nothing but blanks and line ends left.
    bool atEnd() {
        skip(true);
        return pos_ >= data_.size();
    }

    const QString& error() const { return error_; }

private:
    struct Field {
        qsizetype start = 0;
        qsizetype end = 0;
    };

    bool at(char c) const { return pos_ < data_.size() && data_[pos_] == c; }

    void skip(bool lineEndsToo) {
        while (pos_ < data_.size() && (isBlank(data_[pos_]) || (lineEndsToo && isLineEnd(data_[pos_]))))
            ++pos_;
    }

    // An unquoted item runs to the next comma or line end, without its trailing blanks.
    Field bareItem() {
        const qsizetype start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        // Only the item's end moves back; pos_ stays past the blanks, on the comma, line end or
        // end of data that is tested next.
        while (end > start && isBlank(data_[end - 1]))
            --end;
        return {start, end};
    }

    bool textField(Field& field) {
        // Line ends are not skipped here: after `"a",` and a line end the second field is empty
        // and its missing comma is reported, instead of the next line being taken for the field.
        skip(false);
        if (!at('"')) {
            field = bareItem();
            return true;
        }
        // The next double quote closes the text, as there is no escape for one inside; commas and
        // line breaks before it belong to the field.
        const qsizetype close = data_.indexOf('"', pos_ + 1);
        if (close < 0)
            return fail(QStringLiteral("a quoted text has no closing quote"));
        field = {pos_ + 1, close};
        pos_ = close + 1;
        skip(false);
        if (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
            return fail(QStringLiteral("something stands after a closing quote"));
        return true;
    }

    std::optional<qint16> flagField() {
        skip(false);
        const Field field = bareItem();
        bool ok = false;
        const qint16 value =
            QByteArrayView(data_).sliced(field.start, field.end - field.start).toByteArray().toShort(&ok);
        // A quoted flag fails too, since bareItem keeps its quotes, and so does 40000, which does
        // not fit a qint16.
        if (!ok || field.end == field.start) {
            fail(QStringLiteral("the flag is not a whole number from -32768 to 32767"));
            return std::nullopt;
        }
        return value;
    }

    bool fail(const QString& why) {
        error_ = why;
        return false;
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    QString error_;
};

} // namespace

ProjectFile::ReadResult ProjectFile::parse(const QByteArray& data) {
    ReadResult result;
    result.status = ReadStatus::Ok;
    RecordScanner scanner(data);
    for (int p = 0; p < kProjectSlots; ++p) {
        for (int r = 0; r < kProjectRows; ++r) {
            ProjectRow row;
            if (!scanner.record(row, r == 0)) {
                result.status = ReadStatus::Damaged;
                // Damage at project 2, row 3 comes after 2 * 11 + 3 = 25 good records, so the
                // message says record 26.
                result.error = QStringLiteral("%1: record %2 (project %3, row %4): %5")
                                   .arg(kFileName)
                                   .arg(result.recordsRead + 1)
                                   .arg(p)
                                   .arg(r)
                                   .arg(scanner.error());
                return result;
            }
            result.projects[p].rows[r] = row;
            ++result.recordsRead;
        }
    }
    // Every expected record is in the result by now; further content marks it Damaged but takes
    // none of them away.
    if (!scanner.atEnd()) {
        result.status = ReadStatus::Damaged;
        result.error = QStringLiteral("%1: more than %2 records").arg(kFileName).arg(kRecords);
    }
    return result;
}

ProjectFile::ReadResult ProjectFile::read() {
    const DataFile::ReadResult file = DataFile::readAll(kFileName);
    if (!file.ok()) {
        ReadResult result;
        // Only the outcome is copied, so the projects stay empty.
        static_cast<ReadOutcome&>(result) = file;
        return result;
    }
    return parse(file.data);
}

QByteArray ProjectFile::serialize(const ProjectList& projects) {
    QuotedFieldWriter out;
    for (const Project& project : projects) {
        for (int r = 0; r < kProjectRows; ++r) {
            const ProjectRow& row = project.rows[r];
            out.text(row.text).text(row.date);
            if (r == 0)
                out.multilineText(row.note);
            else
                out.text(row.note);
            out.number(row.flag).endLine();
        }
    }
    return out.data();
}

FileResult ProjectFile::write(const ProjectList& projects) {
    return DataFile::replace(kFileName, serialize(projects));
}

DataFile::Replaced ProjectFile::replaceDamaged(const ProjectList& projects) {
    return DataFile::replaceDamaged(kFileName, serialize(projects));
}

} // namespace quillo
