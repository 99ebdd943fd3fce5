#include "common/QuotedFields.h"

#include "common/TextCodec.h"

namespace quillo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The text with each double quote as an apostrophe and each line break (CR LF, CR or LF) as
// lineBreak, in one pass that copies the runs between them whole.
QString cleanMultiline(QStringView value, QStringView lineBreak) {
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
            safe.append(lineBreak);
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
    data_.append('"').append(TextCodec::encode(cleanMultiline(value, u"\r\n"))).append('"');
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
    return cleanMultiline(value, u"\n");
}

void QuotedFieldWriter::separate() {
    if (lineOpen_)
        data_.append(',');
    lineOpen_ = true;
}

} // namespace quillo
