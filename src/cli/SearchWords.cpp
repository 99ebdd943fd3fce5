#include "cli/SearchWords.h"

#include <QRegularExpression>

namespace quillo {

SearchWords::SearchWords(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // An argument may hold several words ("quillo --search 'dentist lee'").
        for (const QString& word :
             folded(argument).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            words_ << word;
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
