/*
 * Pushes a wait cursor onto Qt's override stack and pops it again, so nested guards unwind
 * correctly.
 */
#include "platform/HourglassGuard.h"

#include <QCursor>
#include <QGuiApplication>

namespace quillo {

HourglassGuard::HourglassGuard() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassGuard::~HourglassGuard() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace quillo
