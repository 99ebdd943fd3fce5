/*
 * Blanks control characters in a copy, one for one.
 */
#include "cli/OutputText.h"

namespace quillo {

QString OutputText::oneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        // Tab, DEL and U+0080 to U+009F count too.
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return line;
}

} // namespace quillo
