#include "platform/Printer.h"

namespace quillo {

namespace {

// The longest start of text no wider than room, never ending between the halves of a surrogate
// pair. The whole text is wider than room.
qsizetype fittingLength(const Printer& printer, QStringView text, int room) {
    const auto fits = [&](qsizetype n) { return printer.textWidth(text.left(n).toString()) <= room; };
    qsizetype lo = 0;
    qsizetype hi = 1;
    while (hi < text.size() && fits(hi)) {
        lo = hi;
        hi *= 2;
    }
    hi = qMin(hi, text.size());
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    if (lo > 0 && text[lo - 1].isHighSurrogate())
        --lo;
    return lo;
}

} // namespace

void Printer::printWrapped(const QString& lead, const QString& text) {
    const int right = pageWidth();
    const int textX = currentX() + textWidth(lead);
    // Text that begins close to the margin goes on at the left edge, so that its lines hold words.
    const int nextLinesX = textX <= right - right / 4 ? textX : 0;
    QString pending = lead;
    QStringView rest(text);
    int x = textX;
    for (;;) {
        qsizetype take = rest.size();
        qsizetype skip = take;
        if (textWidth(rest.toString()) > right - x) {
            const qsizetype fit = fittingLength(*this, rest, right - x);
            qsizetype blank = qMin(fit, rest.size() - 1);
            while (blank > 0 && rest[blank] != u' ')
                --blank;
            if (blank > 0) {
                take = blank;
                while (take > 0 && rest[take - 1] == u' ')
                    --take;
                skip = blank;
                while (skip < rest.size() && rest[skip] == u' ')
                    ++skip;
            } else {
                // A word longer than the line is broken where the line ends; one character at
                // least, so that even a page narrower than a letter ends.
                take = skip =
                    fit > 0 || x > nextLinesX
                        ? fit
                        : qMin<qsizetype>(rest.size(), rest[0].isHighSurrogate() && rest.size() > 1 ? 2 : 1);
            }
        }
        const QString piece = pending + rest.left(take).toString();
        if (!piece.isEmpty())
            print(piece);
        rest = rest.mid(skip);
        if (rest.isEmpty())
            return;
        newLine();
        setCurrentX(nextLinesX);
        x = nextLinesX;
        pending.clear();
    }
}

} // namespace quillo
