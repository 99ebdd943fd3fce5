/*
 * Maps slots to button keys and back by position in one string of 30 characters; it has no Y, so "
 * z " gives slot 24 and "y" gives -1.
 */
#include "projects/ProjectSlotButtons.h"

namespace quillo {

namespace {
const QString& keys() {
    static const QString keys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXZ01234");
    return keys;
}
} // namespace

QString ProjectSlotButtons::caption(int slot) {
    if (slot < 0 || slot >= keys().size())
        return {};
    return QLatin1Char('&') + keys()[slot];
}

int ProjectSlotButtons::slotOfKey(const QString& typed) {
    const QString key = typed.trimmed().toUpper();
    return key.size() == 1 ? int(keys().indexOf(key[0])) : -1;
}

} // namespace quillo
