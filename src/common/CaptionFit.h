#pragma once

class QPushButton;

namespace quillo {

// A button's caption shown whole: in its usual size, stepped down a point at a time only where this
// desktop's font would clip it. The caption's text is never cut.
class CaptionFit {
public:
    static void fitToWidth(QPushButton& button, int usualPoints, int smallestPoints);
};

} // namespace quillo
