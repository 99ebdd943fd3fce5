#pragma once

class QFont;
class QLabel;
class QPushButton;
class QString;

namespace quillo {

// A caption shown whole: in its usual size, stepped down only where this desktop's font would clip
// it. The caption's text is never cut.
class CaptionFit {
public:
    // A button's caption, a point at a time.
    static void fitToWidth(QPushButton& button, int usualPoints, int smallestPoints);
    // A label's text, a quarter point at a time, since a row of small type has little room to spare.
    static void fitToWidth(QLabel& label, double usualPoints, double smallestPoints);

private:
    static QFont fitted(QFont font, const QString& text, int room, double usualPoints, double smallestPoints,
                        double step);
};

} // namespace quillo
