/*
 * Forwards the beep to QApplication, which sounds the desktop's alert.
 */
#include "platform/QtBeeper.h"

#include <QApplication>

namespace quillo {

void QtBeeper::beep() {
    QApplication::beep();
}

} // namespace quillo
