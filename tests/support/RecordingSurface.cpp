/*
 * Writes each drawing call into log as one line of text, with its points converted by the scale
 * mode in force at that call.
 */
#include "support/RecordingSurface.h"

namespace quillo::test {

RecordingSurface::RecordingSurface(int width, int height, int left, int top)
    : width_(width), height_(height), left_(left), top_(top) {}

// In a mode other than Twips, 16,2 comes out as 240,30.
QString RecordingSurface::point(QPoint p) const {
    return QStringLiteral("%1,%2").arg(toTwips(p.x())).arg(toTwips(p.y()));
}

void RecordingSurface::drawLine(QPoint from, QPoint to, const QColor& color) {
    log << QStringLiteral("line %1 %2 %3").arg(point(from), point(to), color.name());
}

void RecordingSurface::printText(QPoint at, const QString& text) {
    log << QStringLiteral("text %1 %2 %3").arg(point(at), foreColor_.name(), text);
}

} // namespace quillo::test
