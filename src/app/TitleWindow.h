#pragma once

#include "app/ModuleWindow.h"
#include "common/WidgetSurface.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>

class QTimer;

namespace quillo {

// The title screen QORTITLE: a small borderless window with the title artwork and two blinking
// shapes. After five seconds it shows the main window and unloads itself.
class TitleWindow : public ModuleWindow<QWidget>, public WidgetSurface {
    Q_OBJECT

public:
    // showMainWindow shows the main window, modeless, under the hourglass pointer; by default the
    // Day Planner through the window registry.
    explicit TitleWindow(std::function<void()> showMainWindow = {}, QWidget* parent = nullptr);

    // Draws the border and starts the blinking and the five seconds.
    Load Form_Load() override;
    // The title leaves by itself; until then the user cannot close it, so the main window
    // always follows.
    bool Form_Unload() override { return handedOver_; }

    QColor shape1Color() const { return Shape1.fill; }
    QColor shape2Color() const { return Shape2.fill; }

    // Blinks the shapes: white and light red, then yellow and light cyan, and so on.
    void Timer2_Timer();
    // Shows the main window and unloads the title.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shape {
        QRect place;
        QColor fill;
    };

    QPixmap titlePicture_;
    Shape Shape1;              // the blinking circle, the lamp on the dot of the "i"
    Shape Shape2;              // the blinking bar under the title
    QTimer* Timer2;            // blinks the shapes every 500 ms
    QTimer* Timer1;            // ends the title after 5000 ms
    qint16 blinkCounter_ = 15; // standard colour number of the circle's next fill
    std::function<void()> showMainWindow_;
    bool handedOver_ = false;
};

} // namespace quillo
