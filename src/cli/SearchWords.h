#pragma once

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

    // The text with its letters case-folded and its accents taken off.
    static QString folded(const QString& text);

private:
    QStringList words_;
};

} // namespace quillo
