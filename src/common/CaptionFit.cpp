/*
 * Shrinks a caption's font until the measured text fits the room inside its control or the
 * smallest size is reached. Both overloads work out that room and leave the search to fitted. Each
 * call starts from the usual size, so a shortened text grows back.
 */
#include "common/CaptionFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace quillo {

QFont CaptionFit::fitted(QFont font, const QString& text, int room, double usualPoints, double smallestPoints,
                         double step) {
    double points = usualPoints;
    font.setPointSizeF(points);
    while (points > smallestPoints && QFontMetricsF(font).horizontalAdvance(text) > room) {
        // From 8.1 points towards 8 in steps of 0.25, the next size would be 7.85, so it stops at
        // 8.
        points = qMax(smallestPoints, points - step);
        font.setPointSizeF(points);
    }
    return font;
}

void CaptionFit::fitToWidth(QPushButton& button, int usualPoints, int smallestPoints) {
    const QStyle* style = button.style();
    const int room = button.width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    button.setFont(fitted(button.font(), button.text(), room, usualPoints, smallestPoints, 1));
}

void CaptionFit::fitToWidth(QLabel& label, double usualPoints, double smallestPoints) {
    // A negative indent, QLabel's default, counts as none.
    const int room = label.contentsRect().width() - 2 * label.margin() - qMax(0, label.indent());
    label.setFont(fitted(label.font(), label.text(), room, usualPoints, smallestPoints, 0.25));
}

} // namespace quillo
