#pragma once

#include "common/DrawSurface.h"

#include <QFont>

#include <vector>

class QPainter;
class QWidget;

namespace quillo {

// The drawing surface of a widget (a picture box or a window). Qt paints a widget only in its
// paint event, so what is drawn is recorded and replayed there: strokes made with the persistent
// image on are kept for every later repaint, the others are shown by the next repaint only.
// The widget calls paintSurface() from its paintEvent, over its background and picture.
class WidgetSurface : public DrawSurface {
public:
    explicit WidgetSurface(QWidget& owner);

    ScaleMode scaleMode() const override { return mode_; }
    void setScaleMode(ScaleMode mode) override { mode_ = mode; }
    int scaleLeft() const override { return fromTwips(originLeft_); }
    int scaleTop() const override { return fromTwips(originTop_); }
    int scaleWidth() const override;
    int scaleHeight() const override;
    // Gives the inner top-left corner the coordinates (left, top) in the current mode.
    void setScaleOrigin(int left, int top);

    void drawLine(QPoint from, QPoint to, const QColor& color) override;
    void printText(QPoint at, const QString& text) override;
    QColor foreColor() const override { return foreColor_; }
    void setForeColor(const QColor& color) override { foreColor_ = color; }
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;

    bool autoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }

    void paintSurface(QPainter& painter);

private:
    // A line from `at` to `to`, or (with text) printed text whose top-left is `at`; in pixels.
    struct Stroke {
        QPoint at;
        QPoint to;
        QColor color;
        QString text;
        QFont font;
    };

    int toTwips(int value) const;
    int fromTwips(int twips) const;
    QPoint toPixels(QPoint point) const;
    void record(Stroke stroke);
    static void paintStroke(QPainter& painter, const Stroke& stroke);

    QWidget& owner_;
    ScaleMode mode_ = ScaleMode::Twips;
    int originLeft_ = 0; // twips
    int originTop_ = 0;  // twips
    QColor foreColor_{Qt::black};
    bool autoRedraw_ = false;
    std::vector<Stroke> persistent_;
    std::vector<Stroke> untilRepaint_;
};

} // namespace quillo
