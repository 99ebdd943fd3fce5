#pragma once

#include "common/DrawSurface.h"

#include <QColor>
#include <QString>

class QWidget;

namespace quillo {

// The 3-D look of every window: frames and captions drawn as plain one-pixel lines and text.
// Each routine draws in twips and leaves the surface in the coordinate mode it found.

inline const QColor kShadowColor{128, 128, 128};
inline const QColor kHighlightColor{255, 255, 255};

constexpr int kInsetEffect = -1; // caption with a white copy below and right of it
constexpr int kRaisedEffect = 1; // white copy above and left, dark gray copy below and right
constexpr int kNoEffect = 0;     // any other value, too

constexpr int kSingleRing = 1;
constexpr int kDoubleRing = 2; // any other style draws a single ring

enum CaptionAlignment : int { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };
enum VerticalAlignment : int { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

// Sunken frame just outside the control, drawn on its container's surface.
void FrameControl(const QWidget& control, DrawSurface& surface, int style);
// Sunken (SinkBox) or raised (RaiseBox) frame at the inner edge of a picture box; the second
// ring of style 2 lies inside the first.
void SinkBox(DrawSurface& surface, int style);
void RaiseBox(DrawSurface& surface, int style);
// Two-ring border at the inner edge of a borderless window: raised outside, sunken inside.
void FrameWindow(DrawSurface& window);
// Etched group frame with the caption set into its top edge; the caption colour stays the
// surface's fore colour.
void FrameWithCaption(DrawSurface& surface, const QString& caption, int alignment, const QColor& captionColor,
                      int effect);
// Text placed in the box with a 3-D effect; the colour stays the surface's fore colour.
void PrintCaption(DrawSurface& surface, const QString& text, int horizontalAlignment, int verticalAlignment,
                  const QColor& color, int effect);

} // namespace quillo
