#include "common/TextCodec.h"

#include <array>
#include <optional>

namespace quillo {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> toWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

bool TextCodec::isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        int more;
        char32_t value;
        char32_t least;
        if ((lead & 0xE0) == 0xC0) {
            more = 1, value = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, value = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, value = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (end - p < more)
            return false;
        for (; more > 0; --more, ++p) {
            if ((*p & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (*p & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8 a writer produces.
        if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
    }
    return true;
}

QString TextCodec::decodeLine(QByteArrayView line) {
    return isValidUtf8(line) ? decodeUtf8(line) : decodeWindows1252(line);
}

QString TextCodec::decodeUtf8(QByteArrayView bytes) {
    QString text = QString::fromUtf8(bytes);
    // QString::fromUtf8 drops one leading byte-order mark; within a text it is kept.
    if (byteOrderMarkLength(bytes) != 0)
        text.prepend(QChar(0xFEFF));
    return text;
}

qsizetype TextCodec::byteOrderMarkLength(QByteArrayView data) {
    return data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

QByteArray TextCodec::encode(const QString& text) {
    return text.toUtf8();
}

QString TextCodec::decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

bool TextCodec::fitsWindows1252(const QString& text) {
    for (const QChar c : text) {
        if (!toWindows1252(c.unicode()))
            return false;
    }
    return true;
}

QByteArray TextCodec::encodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        bytes.append(toWindows1252(c.unicode()).value_or('?'));
    }
    return bytes;
}

} // namespace quillo
