#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillo {

// The words of a search, matched ignoring letter case and accents: "cafe" finds "Café", "MULLER"
// finds "Müller". A text matches when it contains every word.
class SearchWords {
public:
    explicit SearchWords(const QStringList& arguments);

    bool isEmpty() const { return words_.isEmpty(); }
    bool matches(const QString& text) const;
    // The same for a stored line's undecoded text (UTF-8, or Windows-1252 where it is not UTF-8).
    // Text all in ASCII, as most is, folds to its lower case without being decoded.
    bool matchesStored(QByteArrayView text) const;

    // The text with its letters case-folded and its accents taken off.
    static QString folded(const QString& text);

private:
    QStringList words_;
    bool matchesDecoded(QByteArrayView text) const;

    QList<QByteArray> asciiWords_; // the words, when all of them are ASCII
    bool allAscii_ = true;
    // What the last texts beyond ASCII gave: a journal repeats its texts, and folding them anew is
    // most of a search's time.
    mutable QHash<QByteArray, bool> decodedMatches_;
};

} // namespace quillo
