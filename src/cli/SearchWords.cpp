#include "cli/SearchWords.h"

#include "common/TextCodec.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quillo {

SearchWords::SearchWords(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // An argument may hold several words ("quillo --search 'dentist lee'").
        for (const QString& word :
             folded(argument).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            words_ << word;
    }
    for (const QString& word : std::as_const(words_)) {
        allAscii_ = allAscii_ && QtPrivate::isAscii(word);
        asciiWords_ << word.toLatin1();
    }
}

bool SearchWords::matches(const QString& text) const {
    if (words_.isEmpty())
        return false;
    const QString haystack = folded(text);
    for (const QString& word : words_) {
        if (!haystack.contains(word))
            return false;
    }
    return true;
}

namespace {

constexpr quint64 kEveryByte = 0x0101010101010101ULL;

// Eight ASCII bytes in their lower case, without a branch per byte.
quint64 lowerAscii(quint64 bytes) {
    const quint64 atLeastA = bytes + kEveryByte * (0x80 - 'A');
    const quint64 beyondZ = bytes + kEveryByte * (0x80 - 'Z' - 1);
    const quint64 upper = atLeastA & ~beyondZ & (kEveryByte * 0x80);
    return bytes | (upper >> 2);
}

} // namespace

// Remembers short texts only.
bool SearchWords::matchesDecoded(QByteArrayView text) const {
    constexpr qsizetype kRemembered = 4096;
    const QByteArray key = text.toByteArray();
    if (const auto found = decodedMatches_.constFind(key); found != decodedMatches_.cend())
        return found.value();
    if (decodedMatches_.size() >= kRemembered)
        decodedMatches_.clear();
    const bool match = matches(TextCodec::decodeLine(text));
    decodedMatches_.insert(key, match);
    return match;
}

bool SearchWords::matchesStored(QByteArrayView text) const {
    if (words_.isEmpty())
        return false;
    // Folding ASCII is taking its lower case; a text with any other byte takes the whole way.
    constexpr qsizetype kShort = 512;
    if (text.size() > kShort) // rare, and too long to be remembered
        return matches(TextCodec::decodeLine(text));
    alignas(8) char lowered[kShort + 8];
    const char* bytes = text.data();
    const qsizetype size = text.size();
    quint64 highBits = 0;
    for (qsizetype i = 0; i < size; i += 8) {
        quint64 eight = 0;
        std::memcpy(&eight, bytes + i, size_t(std::min<qsizetype>(8, size - i)));
        highBits |= eight;
        std::memcpy(lowered + i, &eight, 8);
    }
    if (highBits & (kEveryByte * 0x80))
        return matchesDecoded(text);
    for (qsizetype i = 0; i < size; i += 8) {
        quint64 eight = 0;
        std::memcpy(&eight, lowered + i, 8);
        eight = lowerAscii(eight);
        std::memcpy(lowered + i, &eight, 8);
    }
    // A word holding a letter beyond ASCII is in no ASCII text.
    if (!allAscii_)
        return false;
    const std::string_view haystack(lowered, size_t(size));
    for (const QByteArray& word : asciiWords_) {
        if (haystack.find(std::string_view(word.constData(), size_t(word.size()))) == std::string_view::npos)
            return false;
    }
    return true;
}

QString SearchWords::folded(const QString& text) {
    // Decomposed, an accented letter is its base letter followed by marks, which are dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    const QString caseFolded = bare.toCaseFolded();
    // Letters that do not decompose but are read as plain ones: "lodz" finds "Łódź".
    QString result;
    result.reserve(caseFolded.size());
    for (const QChar c : caseFolded) {
        switch (c.unicode()) {
        case 0x00DF: // ß
        case 0x1E9E: // ẞ
            result.append(QLatin1String("ss"));
            break;
        case 0x0142: // ł
            result.append(QLatin1Char('l'));
            break;
        case 0x00F8: // ø
            result.append(QLatin1Char('o'));
            break;
        case 0x00E6: // æ
            result.append(QLatin1String("ae"));
            break;
        case 0x0153: // œ
            result.append(QLatin1String("oe"));
            break;
        case 0x0111: // đ
            result.append(QLatin1Char('d'));
            break;
        case 0x00FE: // þ
            result.append(QLatin1String("th"));
            break;
        case 0x0131: // ı
            result.append(QLatin1Char('i'));
            break;
        default:
            result.append(c);
        }
    }
    return result;
}

} // namespace quillo
