#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quillo {

// Text files are written in UTF-8. A line that is not valid UTF-8 comes from an older
// single-byte version of the program and is read as Windows-1252.
class TextCodec {
public:
    static QString decodeLine(QByteArrayView line);
    // UTF-8 as it stands: a U+FEFF that begins the bytes is a character of the text.
    static QString decodeUtf8(QByteArrayView bytes);
    // 3 when data begins with the UTF-8 byte-order mark that some editors put before a file,
    // else 0; a reader skips it and no writer puts it back.
    static qsizetype byteOrderMarkLength(QByteArrayView data);
    static QByteArray encode(const QString& text); // UTF-8
    static bool isValidUtf8(QByteArrayView bytes);
    static QString decodeWindows1252(QByteArrayView bytes);
    // False when text holds a character Windows-1252 cannot represent.
    static bool fitsWindows1252(const QString& text);
    static QByteArray encodeWindows1252(const QString& text); // unrepresentable characters become '?'
};

} // namespace quillo
