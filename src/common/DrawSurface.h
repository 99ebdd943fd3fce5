#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

namespace quillo {

// Units of a surface's coordinates: twips (1440 an inch) or device-independent pixels.
enum class ScaleMode { Twips, Pixels };

// What a window or picture box offers to draw on: lines and printed text in its own coordinate
// system. Every coordinate and size is in the surface's current scale mode.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    virtual ScaleMode scaleMode() const = 0;
    virtual void setScaleMode(ScaleMode mode) = 0;

    // The coordinates of the inner top-left corner, and the inner size.
    virtual int scaleLeft() const = 0;
    virtual int scaleTop() const = 0;
    virtual int scaleWidth() const = 0;
    virtual int scaleHeight() const = 0;

    virtual void drawLine(QPoint from, QPoint to, const QColor& color) = 0;
    // Prints the text in the fore colour with the top-left corner of its first character at `at`.
    virtual void printText(QPoint at, const QString& text) = 0;
    virtual QColor foreColor() const = 0;
    virtual void setForeColor(const QColor& color) = 0;
    // Measured in the surface's current font.
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;

    // While on, what is drawn becomes part of the surface's persistent image and survives being
    // covered and uncovered; while off, it shows until the surface is next repainted.
    virtual bool autoRedraw() const = 0;
    virtual void setAutoRedraw(bool on) = 0;
};

} // namespace quillo
