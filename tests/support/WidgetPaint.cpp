/*
 * Brings widgets onto the screen, captures what they paint and compares single pixels with
 * expected colors.
 */
#include "support/WidgetPaint.h"

#include <QTest>
#include <QWidget>

namespace quillo::test {

bool showExposed(QWidget& widget) {
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QImage coverAndUncover(QWidget& widget) {
    // Hiding first makes the following show a real one, which has to expose the widget again.
    widget.hide();
    if (!showExposed(widget))
        return {};
    // Paints at once instead of leaving it to the event loop.
    widget.repaint();
    return shownImage(widget);
}

QImage shownImage(QWidget& widget) {
    return widget.grab().toImage();
}

// An empty result means that every listed pixel matched.
QString pixelMismatches(const QImage& image, const PixelList& expected) {
    QString out;
    for (const auto& [at, color] : expected) {
        const QColor shown = image.pixelColor(at);
        if (shown != color)
            out += QStringLiteral("at %1,%2: %3, not %4\n")
                       .arg(at.x())
                       .arg(at.y())
                       .arg(shown.name(), color.name());
    }
    return out;
}

} // namespace quillo::test
