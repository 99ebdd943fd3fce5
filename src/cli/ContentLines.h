#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quillo {

// The content lines of iCalendar and vCard text (RFC 5545, RFC 6350): each ends in CR LF and is at
// most 75 octets long; a longer one is folded, its continuation lines beginning with a blank, and a
// fold never splits a UTF-8 character.
class ContentLines {
public:
    static constexpr qsizetype kMaxOctets = 75;

    // One line ("NAME:value", no line end) appended folded, with its CR LF.
    static void appendFolded(QByteArray& out, QByteArrayView line);
    // Text of CR LF lines, folded or not, appended with every line folded anew. Folds made
    // elsewhere (a CR LF and a blank, even one put between a line's CR and its LF) are undone first.
    static void appendRefolded(QByteArray& out, QByteArrayView text);
};

} // namespace quillo
