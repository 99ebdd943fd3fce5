#pragma once

#include <QRect>
#include <QWidget>

namespace quillo {

// Layouts are given in twips; Qt places widgets in device-independent pixels and scales those on
// high-density screens itself.
constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel, halves away from zero, so a 20-twip offset lands on pixel 1 and 23 on 2.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A control's place on its container as a layout gives it.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Places a control on its container (or a window on the screen) by its layout in twips.
inline void placeByTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(twipsRect(left, top, width, height));
}

inline void placeByTwips(QWidget& widget, const TwipsRect& place) {
    placeByTwips(widget, place.left, place.top, place.width, place.height);
}

} // namespace quillo
