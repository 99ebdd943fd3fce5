#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <utility>

class QWidget;

namespace quillo::test {

// Shows the widget and waits until it is on screen; false when it never got there.
bool showExposed(QWidget& widget);

// Shows the window and makes it the active one, so focus and key events reach its controls; false
// when it never became active.
bool showActive(QWidget& window);

// Hides and shows the widget again, as when another window covers and uncovers it, and returns
// what it then shows; a null image when it did not come back on screen.
QImage coverAndUncover(QWidget& widget);

// What the widget shows now, painted afresh.
QImage shownImage(QWidget& widget);

using PixelList = QList<std::pair<QPoint, QColor>>;

// The pixels of the image that differ from the expected colours, as "at 100,0: #ffffff, not
// #808080" lines; empty when all match.
QString pixelMismatches(const QImage& image, const PixelList& expected);

} // namespace quillo::test
