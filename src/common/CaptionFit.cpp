#include "common/CaptionFit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace quillo {

void CaptionFit::fitToWidth(QPushButton& button, int usualPoints, int smallestPoints) {
    const QStyle* style = button.style();
    const int room = button.width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    QFont font = button.font();
    int points = usualPoints;
    font.setPointSize(points);
    while (points > smallestPoints && QFontMetrics(font).horizontalAdvance(button.text()) > room)
        font.setPointSize(--points);
    button.setFont(font);
}

} // namespace quillo
