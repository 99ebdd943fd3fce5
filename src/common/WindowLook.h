#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace quillo {

// The windows' own look, the same on every desktop: their colours and type are set here, so a dark
// theme or a larger desktop font changes nothing inside them. Qt's scaling for dense screens still
// applies (the type is given in device-independent pixels).
class WindowLook {
public:
    // Black text on white boxes, light grey windows and buttons, dark blue selections with white
    // text, dark grey disabled text; every role of every colour group is set.
    static QPalette palette();
    // DejaVu Sans, 12 pixels: 9 points on a 96-dpi screen.
    static QFont font();
    // A family whose letters are all one width (measured, since fontconfig may say otherwise), for
    // lists and printouts whose columns must line up.
    static QString fixedPitchFamily();
    // The fixed-pitch family at the size of font().
    static QFont fixedPitchFont();

    // True when the advances of i, W and 0 are equal in the family.
    static bool lettersAreOneWidth(const QString& family);

    // Gives the window the palette and type; its controls take them from the window.
    static void pin(QWidget& window);
    // Steps the type of each caption (label, button, check box) that the pinned type leaves wider
    // than its control down by half points until it fits; the text is never cut.
    static void fitCaptions(QWidget& window);
    // The window's menus are windows of their own and inherit nothing: they are given the same.
    static void pinMenus(QWidget& window);
};

} // namespace quillo
