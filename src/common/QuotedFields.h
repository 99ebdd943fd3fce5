#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillo {

// The quoted-field notation of the data files: items separated by commas, lines ended by CR LF
// (a bare LF is accepted when reading); a text item stands between double quotes and has no
// escape, a number is its decimal digits without quotes.

// One item as read: its text, and whether it stood between double quotes.
struct FieldItem {
    QString text;
    bool quoted = false;
};

// Reads items one by one across line ends (after a byte-order mark that begins the data): blanks
// before an item are skipped, a quoted item runs to
// the next double quote, an unquoted item ends at a comma or a line end.
class QuotedFieldReader {
public:
    explicit QuotedFieldReader(QByteArray data);

    bool atEnd() const; // nothing but blanks and line ends left
    // The next item; nullopt at the end, and for a quoted item whose closing quote is missing
    // (a torn file), which ends the reading.
    std::optional<FieldItem> next();
    // The next item's text, quoted or not; nullopt at the end.
    std::optional<QString> nextText();
    // The next item as a whole number (unquoted decimal digits, optional sign); nullopt at the end
    // or when the item is not a number (the item is consumed either way).
    std::optional<qint64> nextNumber();

private:
    QString decode(qsizetype start, qsizetype end);

    QByteArray data_;
    qsizetype pos_ = 0;
    // The lines last checked for UTF-8, so that the items of one line decode alike.
    qsizetype checkedFrom_ = 0;
    qsizetype checkedTo_ = 0;
    bool checkedUtf8_ = true;
};

// Writes lines in the notation. Texts are made safe for it: a double quote becomes an apostrophe
// and a line break becomes a blank, whatever reached the writer.
class QuotedFieldWriter {
public:
    QuotedFieldWriter& text(const QString& value);
    // A text that keeps its line breaks between its quotes, each written as CR LF.
    QuotedFieldWriter& multilineText(const QString& value);
    QuotedFieldWriter& number(qint64 value);
    QuotedFieldWriter& endLine(); // CR LF
    const QByteArray& data() const { return data_; }

    static QString sanitize(const QString& value);
    // The same for a text that keeps its line breaks: each (CR LF, CR or LF) becomes one LF.
    static QString sanitizeMultiline(const QString& value);

private:
    void separate();
    QByteArray data_;
    bool lineOpen_ = false;
};

} // namespace quillo
