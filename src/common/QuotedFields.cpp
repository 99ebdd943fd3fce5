#include "common/QuotedFields.h"

#include "common/TextCodec.h"

#include <algorithm>

namespace quillo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The text with each double quote as an apostrophe and each line break (CR LF, CR or LF) as LF,
// in one pass that copies the runs between them whole.
QString cleanMultiline(QStringView value) {
    QString safe;
    safe.reserve(value.size());
    qsizetype copied = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'"' && c != u'\r' && c != u'\n')
            continue;
        safe.append(value.sliced(copied, i - copied));
        if (c == u'"') {
            safe.append(u'\'');
        } else {
            safe.append(u'\n');
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
        }
        copied = i + 1;
    }
    safe.append(value.sliced(copied));
    return safe;
}

} // namespace

QuotedFieldReader::QuotedFieldReader(QByteArray data)
    : data_(std::move(data)), pos_(TextCodec::byteOrderMarkLength(data_)) {}

bool QuotedFieldReader::atEnd() const {
    for (qsizetype i = pos_; i < data_.size(); ++i) {
        if (!isBlank(data_[i]) && !isLineEnd(data_[i]))
            return false;
    }
    return true;
}

std::optional<FieldItem> QuotedFieldReader::next() {
    const qsizetype size = data_.size();
    while (pos_ < size && (isBlank(data_[pos_]) || isLineEnd(data_[pos_])))
        ++pos_;
    if (pos_ >= size)
        return std::nullopt;

    FieldItem item;
    qsizetype start = pos_;
    qsizetype end;
    const auto toDelimiter = [&] {
        while (pos_ < size && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
            ++pos_;
    };
    if (data_[pos_] == '"') {
        item.quoted = true;
        start = pos_ + 1;
        end = data_.indexOf('"', start);
        if (end < 0) {
            pos_ = size;
            return std::nullopt;
        }
        pos_ = end + 1;
        toDelimiter(); // whatever stands between the closing quote and the comma belongs to no item
    } else {
        toDelimiter();
        end = pos_;
        while (end > start && isBlank(data_[end - 1]))
            --end;
    }
    if (pos_ < size && data_[pos_] == ',')
        ++pos_;
    item.text = decode(start, end);
    return item;
}

std::optional<QString> QuotedFieldReader::nextText() {
    auto item = next();
    if (!item)
        return std::nullopt;
    return std::move(item->text);
}

std::optional<qint64> QuotedFieldReader::nextNumber() {
    const auto item = next();
    if (!item || item->quoted)
        return std::nullopt;
    bool ok = false;
    const qint64 value = item->text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString QuotedFieldReader::decode(qsizetype start, qsizetype end) {
    // The encoding is a property of the line, so the whole line around the item decides it.
    if (start < checkedFrom_ || end > checkedTo_) {
        checkedFrom_ = start == 0 ? 0 : data_.lastIndexOf('\n', start - 1) + 1;
        checkedTo_ = data_.indexOf('\n', end);
        if (checkedTo_ < 0)
            checkedTo_ = data_.size();
        checkedUtf8_ =
            TextCodec::isValidUtf8(QByteArrayView(data_).sliced(checkedFrom_, checkedTo_ - checkedFrom_));
    }
    const QByteArrayView bytes = QByteArrayView(data_).sliced(start, end - start);
    return checkedUtf8_ ? TextCodec::decodeUtf8(bytes) : TextCodec::decodeWindows1252(bytes);
}

QuotedFieldWriter& QuotedFieldWriter::text(const QString& value) {
    separate();
    data_.append('"').append(TextCodec::encode(sanitize(value))).append('"');
    return *this;
}

QuotedFieldWriter& QuotedFieldWriter::multilineText(const QString& value) {
    separate();
    // One pass straight into the data: ASCII byte by byte, with the quotes and line breaks made
    // safe on the way, and each run of other characters encoded as a whole. No character takes
    // more than three bytes (a surrogate pair takes four for its two), so the room is there.
    const qsizetype start = data_.size();
    data_.resize(start + 3 * value.size() + 2);
    char* out = data_.data() + start;
    *out++ = '"';
    const auto* const text = reinterpret_cast<const char16_t*>(value.utf16());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x80) {
            qsizetype end = i + 1;
            while (end < value.size() && text[end] >= 0x80)
                ++end;
            const QByteArray encoded = TextCodec::encode(value.mid(i, end - i));
            out = std::copy(encoded.begin(), encoded.end(), out);
            i = end - 1;
        } else if (c == u'"') {
            *out++ = '\'';
        } else if (c == u'\r' || c == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
            if (c == u'\r' && i + 1 < value.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            *out++ = char(c);
        }
    }
    *out++ = '"';
    data_.resize(out - data_.constData());
    return *this;
}

QuotedFieldWriter& QuotedFieldWriter::number(qint64 value) {
    separate();
    data_.append(QByteArray::number(value));
    return *this;
}

QuotedFieldWriter& QuotedFieldWriter::endLine() {
    data_.append("\r\n");
    lineOpen_ = false;
    return *this;
}

QString QuotedFieldWriter::sanitize(const QString& value) {
    QString safe = value;
    for (QChar& c : safe) {
        if (c == u'"')
            c = u'\'';
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return safe;
}

QString QuotedFieldWriter::sanitizeMultiline(const QString& value) {
    return cleanMultiline(value);
}

void QuotedFieldWriter::separate() {
    if (lineOpen_)
        data_.append(',');
    lineOpen_ = true;
}

} // namespace quillo
