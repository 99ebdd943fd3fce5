#pragma once

#include "common/DrawSurface.h"

#include <QStringList>

namespace quillo::test {

// A drawing surface that writes down what lands on it, in twips whatever mode it was drawn in:
// "line 0,0 320,0 #808080" or "text 240,0 #0000ff INDEX". Every character is 120 twips wide and
// a line of text 240 twips high; a pixel is 15 twips.
class RecordingSurface : public DrawSurface {
public:
    // Inner size and the coordinates of the inner top-left corner, in twips.
    explicit RecordingSurface(int width, int height, int left = 0, int top = 0);

    QStringList log;

    ScaleMode scaleMode() const override { return mode_; }
    void setScaleMode(ScaleMode mode) override { mode_ = mode; }
    int scaleLeft() const override { return fromTwips(left_); }
    int scaleTop() const override { return fromTwips(top_); }
    int scaleWidth() const override { return fromTwips(width_); }
    int scaleHeight() const override { return fromTwips(height_); }

    void drawLine(QPoint from, QPoint to, const QColor& color) override;
    void printText(QPoint at, const QString& text) override;
    QColor foreColor() const override { return foreColor_; }
    void setForeColor(const QColor& color) override { foreColor_ = color; }
    int textWidth(const QString& text) const override { return fromTwips(int(text.size()) * 120); }
    int textHeight(const QString&) const override { return fromTwips(240); }

    bool autoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }

private:
    int fromTwips(int twips) const { return mode_ == ScaleMode::Twips ? twips : twips / 15; }
    int toTwips(int value) const { return mode_ == ScaleMode::Twips ? value : value * 15; }
    QString point(QPoint p) const;

    int width_;
    int height_;
    int left_;
    int top_;
    ScaleMode mode_ = ScaleMode::Twips;
    QColor foreColor_{Qt::black};
    bool autoRedraw_ = false;
};

} // namespace quillo::test
