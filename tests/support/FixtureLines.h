#pragma once

#include <QByteArray>
#include <QString>

namespace quillo::test {

// The bytes of a data file in the quoted-field notation, built a value at a time: texts between
// double quotes, numbers as digits, items separated by commas, every line ended by CR LF. The
// builders of the single files (TodoDat, ApcalDat, ...) write through it; a test that needs a
// damaged file appends raw bytes.
class FixtureLines {
public:
    FixtureLines& text(const QString& value) { return item('"' + value.toUtf8() + '"'); }
    FixtureLines& number(long long value) { return item(QByteArray::number(value)); }
    FixtureLines& raw(const QByteArray& bytes) {
        bytes_ += bytes;
        return *this;
    }
    // Ends the current line.
    FixtureLines& end() {
        bytes_ += "\r\n";
        startOfLine_ = true;
        return *this;
    }
    QByteArray bytes() const { return bytes_; }

private:
    FixtureLines& item(const QByteArray& value) {
        if (!startOfLine_)
            bytes_ += ',';
        bytes_ += value;
        startOfLine_ = false;
        return *this;
    }

    QByteArray bytes_;
    bool startOfLine_ = true;
};

} // namespace quillo::test
