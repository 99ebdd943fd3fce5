/*
 * Draws 3-D borders and captions from light and dark lines: a rectangle has one colour on its top
 * and left edges and the other on its right and bottom. The public routines switch the surface to
 * twips through TwipsMode, work out coordinates from its scale values or a control's pixel
 * geometry, and pass them to the rectangle helpers. Caption routines measure the text first, then
 * print it through printWithEffect.
 */
#include "common/Frames.h"

#include "common/Twips.h"

#include <QWidget>

namespace quillo {

namespace {

constexpr int kShadowOffset = 15; // one pixel, the depth of every 3-D effect

// Switches the surface to twips for the routine's lifetime and then puts back the caller's mode.
class TwipsMode {
public:
    // saved_ has to be read before the body switches the mode, or the destructor would put back
    // twips instead of the caller's mode.
    explicit TwipsMode(DrawSurface& surface) : surface_(surface), saved_(surface.scaleMode()) {
        surface_.setScaleMode(ScaleMode::Twips);
    }
    ~TwipsMode() { surface_.setScaleMode(saved_); }
    TwipsMode(const TwipsMode&) = delete;
    TwipsMode& operator=(const TwipsMode&) = delete;

private:
    DrawSurface& surface_;
    ScaleMode saved_;
};

struct EdgeColors {
    QColor topLeft;
    QColor bottomRight;
};

EdgeColors edgeColors(bool raised) {
    return raised ? EdgeColors{kHighlightColor, kShadowColor} : EdgeColors{kShadowColor, kHighlightColor};
}

// The right edge downwards, the bottom edge leftwards, the left edge upwards.
void drawEdgesAfterTop(DrawSurface& surface, int left, int top, int right, int bottom,
                       const EdgeColors& colors) {
    surface.drawLine({right, top}, {right, bottom}, colors.bottomRight);
    surface.drawLine({right, bottom}, {left, bottom}, colors.bottomRight);
    surface.drawLine({left, bottom}, {left, top}, colors.topLeft);
}

void drawRectangle(DrawSurface& surface, int x, int y, int width, int height, bool raised) {
    const EdgeColors colors = edgeColors(raised);
    surface.drawLine({x, y}, {x + width, y}, colors.topLeft);
    drawEdgesAfterTop(surface, x, y, x + width, y + height, colors);
}

// A rectangle whose top edge is broken between gapStart and gapEnd.
void drawBrokenRectangle(DrawSurface& surface, int left, int top, int right, int bottom, int gapStart,
                         int gapEnd, bool raised) {
    const EdgeColors colors = edgeColors(raised);
    surface.drawLine({left, top}, {gapStart, top}, colors.topLeft);
    surface.drawLine({gapEnd, top}, {right, top}, colors.topLeft);
    drawEdgesAfterTop(surface, left, top, right, bottom, colors);
}

void drawBoxRings(DrawSurface& surface, int style, bool raised) {
    TwipsMode twips(surface);
    const int left = surface.scaleLeft();
    const int top = surface.scaleTop();
    const int width = surface.scaleWidth();
    const int height = surface.scaleHeight();
    // The far edges are pulled in by 15 twips to lie within the surface. With left 0 and width
    // 3000 the outer ring spans 0 to 2985, and the second, from 15 to 2970, lies 15 twips inside
    // it.
    drawRectangle(surface, left, top, width - 15, height - 15, raised);
    if (style == kDoubleRing)
        drawRectangle(surface, left + 15, top + 15, width - 45, height - 45, raised);
}

// Prints the shadow copies the effect asks for, then the text itself in its colour.
void printWithEffect(DrawSurface& surface, const QString& text, int x, int y, const QColor& color,
                     int effect) {
    // The copies are printed first so that the text itself covers them where they overlap. Setting
    // its colour last also leaves that colour as the fore colour.
    if (effect == kInsetEffect) {
        surface.setForeColor(kHighlightColor);
        surface.printText({x + kShadowOffset, y + kShadowOffset}, text);
    } else if (effect == kRaisedEffect) {
        surface.setForeColor(kHighlightColor);
        surface.printText({x - kShadowOffset, y - kShadowOffset}, text);
        surface.setForeColor(kShadowColor);
        surface.printText({x + kShadowOffset, y + kShadowOffset}, text);
    }
    surface.setForeColor(color);
    surface.printText({x, y}, text);
}

} // namespace

void FrameControl(const QWidget& control, DrawSurface& surface, int style) {
    TwipsMode twips(surface);
    const int left = pixelsToTwips(control.x());
    const int top = pixelsToTwips(control.y());
    const int width = pixelsToTwips(control.width());
    const int height = pixelsToTwips(control.height());
    // A control at left 150 with width 1500 ends at 1650. This ring runs from 135 to 1655 and the
    // second from 120 to 1670, so both clear it.
    drawRectangle(surface, left - 15, top - 15, width + 20, height + 15, false);
    if (style == kDoubleRing)
        drawRectangle(surface, left - 30, top - 30, width + 50, height + 40, false);
}

void SinkBox(DrawSurface& surface, int style) {
    drawBoxRings(surface, style, false);
}

void RaiseBox(DrawSurface& surface, int style) {
    drawBoxRings(surface, style, true);
}

void FrameWindow(DrawSurface& window) {
    TwipsMode twips(window);
    const int left = window.scaleLeft();
    const int top = window.scaleTop();
    // For a window 6000 wide with left 0, the sunken ring runs from 20 to 5960 and the raised one
    // from 0 to 5980.
    drawRectangle(window, left + 20, top + 20, window.scaleWidth() - 60, window.scaleHeight() - 60, false);
    drawRectangle(window, left, top, window.scaleWidth() - 20, window.scaleHeight() - 20, true);
}

void FrameWithCaption(DrawSurface& surface, const QString& caption, int alignment, const QColor& captionColor,
                      int effect) {
    TwipsMode twips(surface);
    surface.setForeColor(captionColor);
    const int captionWidth = surface.textWidth(caption);
    // Half a text line, rounded up: 195 gives 98. The caption is printed at y 0, so a top edge
    // about this far down meets it at mid-height. Measuring "I" keeps the result independent of
    // the caption's wording.
    const int half = (surface.textHeight(QStringLiteral("I")) + 1) / 2;
    const int gap = captionWidth + 240;

    // Rectangle A is the raised one, B the sunken one just outside it.
    const int x1 = surface.scaleLeft() + 10;
    const int y1 = surface.scaleTop() + half;
    const int x2 = surface.scaleWidth() - 30;
    const int y2 = surface.scaleHeight() - 30;
    const int x3 = surface.scaleLeft();
    const int y3 = surface.scaleTop() + half - 10;
    const int x4 = surface.scaleWidth() - 15;
    const int y4 = surface.scaleHeight() - 10;

    // With a caption 1000 wide, gap is 1240: ring A breaks from 120 to 1360 and the text fills 240
    // to 1240, 120 clear on both sides. An alignment value other than right or centre keeps these
    // numbers.
    int gapStartA = 120;
    int gapEndA = 120 + gap;
    int gapStartB = 110;
    int gapEndB = 110 + gap;
    int captionX = 240;
    if (alignment == kAlignRight) {
        gapStartA = x2 - captionWidth - 350;
        gapEndA = x2 - 120;
        gapStartB = x4 - captionWidth - 350;
        gapEndB = x4 - 130;
        captionX = gapStartA + 120;
    } else if (alignment == kAlignCentre) {
        // Equal stretches of edge remain on both sides of the gap: x2 5970 and gap 1240 give g
        // 2365, so A breaks from 2365 to 3605 and the text starts at 2485.
        const int g = (x2 - gap) / 2;
        const int h = (x4 - gap) / 2;
        gapStartA = g;
        gapEndA = x2 - g;
        gapStartB = h;
        gapEndB = x4 - h;
        captionX = g + 120;
    }

    printWithEffect(surface, caption, captionX, 0, captionColor, effect);
    drawBrokenRectangle(surface, x1, y1, x2, y2, gapStartA, gapEndA, true);
    drawBrokenRectangle(surface, x3, y3, x4, y4, gapStartB, gapEndB, false);
}

void PrintCaption(DrawSurface& surface, const QString& text, int horizontalAlignment, int verticalAlignment,
                  const QColor& color, int effect) {
    TwipsMode twips(surface);
    const int width = surface.textWidth(text);
    const int height = surface.textHeight(QStringLiteral("I"));

    // 90 twips is the margin kept from the edges. A text 800 wide in a box 3000 wide starts at 90,
    // at 2110 when right-aligned and at 1100 when centred.
    int x = 90;
    if (horizontalAlignment == kAlignRight)
        x = surface.scaleWidth() - width - 90;
    else if (horizontalAlignment == kAlignCentre)
        x = (surface.scaleWidth() - width) / 2;

    int y = 90;
    if (verticalAlignment == kAlignMiddle)
        y = (surface.scaleHeight() - height) / 2;
    else if (verticalAlignment == kAlignBottom)
        y = surface.scaleHeight() - (height + 90);

    printWithEffect(surface, text, x, y, color, effect);
}

} // namespace quillo
