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
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c);
    }
    return result.toCaseFolded();
}

} // namespace quillo
