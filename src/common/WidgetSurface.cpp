/*
 * Records lines and texts as strokes in widget pixels and replays them when the widget paints.
 * Coordinates pass through twips on the way in, whichever scale mode is set, and each new stroke
 * asks the widget for a repaint. A stroke keeps the colour, font and position it was made with, so
 * later changes to the scale, origin or font don't alter it.
 */
#include "common/WidgetSurface.h"

#include "common/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace quillo {

WidgetSurface::WidgetSurface(QWidget& owner) : owner_(owner) {}

int WidgetSurface::toTwips(int value) const {
    return mode_ == ScaleMode::Twips ? value : pixelsToTwips(value);
}

int WidgetSurface::fromTwips(int twips) const {
    return mode_ == ScaleMode::Twips ? twips : twipsToPixels(twips);
}

QPoint WidgetSurface::toPixels(QPoint point) const {
    // The origin is taken off in twips and the result rounded once. With origin 100, a point at
    // 108 is 8 twips in and lands on pixel 1; rounding both first would give 7 - 7 = 0.
    return {twipsToPixels(toTwips(point.x()) - originLeft_), twipsToPixels(toTwips(point.y()) - originTop_)};
}

int WidgetSurface::scaleWidth() const {
    return fromTwips(pixelsToTwips(owner_.width()));
}

int WidgetSurface::scaleHeight() const {
    return fromTwips(pixelsToTwips(owner_.height()));
}

void WidgetSurface::setScaleOrigin(int left, int top) {
    // Kept in twips, so the origin stays in place when the scale mode changes later.
    originLeft_ = toTwips(left);
    originTop_ = toTwips(top);
}

void WidgetSurface::drawLine(QPoint from, QPoint to, const QColor& color) {
    record({toPixels(from), toPixels(to), color, {}, {}});
}

// An empty text is dropped because a stroke without text is painted as a line.
void WidgetSurface::printText(QPoint at, const QString& text) {
    if (!text.isEmpty())
        record({toPixels(at), {}, foreColor_, text, owner_.font()});
}

int WidgetSurface::textWidth(const QString& text) const {
    return fromTwips(pixelsToTwips(owner_.fontMetrics().horizontalAdvance(text)));
}

int WidgetSurface::textHeight(const QString& text) const {
    Q_UNUSED(text); // every line of one font is equally high
    return fromTwips(pixelsToTwips(owner_.fontMetrics().height()));
}

void WidgetSurface::record(Stroke stroke) {
    (autoRedraw_ ? persistent_ : untilRepaint_).push_back(std::move(stroke));
    owner_.update();
}

void WidgetSurface::paintSurface(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Stroke& stroke : persistent_)
        paintStroke(painter, stroke);
    for (const Stroke& stroke : untilRepaint_)
        paintStroke(painter, stroke);
    // These strokes have had their one showing; the next repaint starts without them.
    untilRepaint_.clear();
    painter.restore();
}

void WidgetSurface::paintStroke(QPainter& painter, const Stroke& stroke) {
    painter.setPen(QPen(stroke.color, 1));
    if (stroke.text.isEmpty()) {
        painter.drawLine(stroke.at, stroke.to);
        return;
    }
    painter.setFont(stroke.font);
    // drawText places the baseline, so the ascent is added to make the recorded point the top of
    // the text.
    painter.drawText(stroke.at + QPoint(0, painter.fontMetrics().ascent()), stroke.text);
}

} // namespace quillo
