/*
 * Shows a splash window whose two shapes blink until a second timer hands over to the main window.
 * The constructor only prepares the timers; the load draws the frame and starts both. The blink
 * handler changes the fills and asks for a repaint, and the paint handler draws from those fills.
 * Closing is refused until the hand-over flag is set.
 */
#include "app/TitleWindow.h"

#include "app/WindowRegistry.h"
#include "common/ColorTable.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "common/Twips.h"
#include "dayplanner/DayPlannerWindow.h"
#include "platform/HourglassGuard.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

namespace quillo {

TitleWindow::TitleWindow(std::function<void()> showMainWindow, QWidget* parent)
    : ModuleWindow(parent, Qt::Window | Qt::FramelessWindowHint), WidgetSurface(static_cast<QWidget&>(*this)),
      titlePicture_(QStringLiteral(":/title.png")), Shape1{twipsRect(1725, 900, 240, 255),
                                                           standardColor(kYellow)},
      Shape2{twipsRect(600, 2100, 3615, 75), standardColor(kLightRed)}, Timer2(new QTimer(this)),
      Timer1(new QTimer(this)), showMainWindow_(std::move(showMainWindow)) {
    // An empty function, which is also the default argument, is replaced here, so the hand-over
    // always has something to call.
    if (!showMainWindow_)
        showMainWindow_ = [] { WindowRegistry::show<DayPlannerWindow>(Showing::Maximized); };
    setObjectName(QStringLiteral("QORTITLE"));
    setWindowTitle(QStringLiteral("Quillo!"));
    // A fixed place on the screen, not centred.
    placeByTwips(*this, 2265, 1785, 4875, 3420);
    // Must follow placeByTwips, because it freezes the size the window has at this moment.
    setFixedSize(size());

    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &TitleWindow::Timer2_Timer);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TitleWindow::Timer1_Timer);
}

TitleWindow::Load TitleWindow::Form_Load() {
    {
        PersistentDrawing persistent(*this);
        FrameWindow(*this);
    }
    blinkCounter_ = 15;
    Timer2->start();
    Timer1->start();
    return Load::GoOn;
}

// The counter switches between 15 and 14. At 15 the circle gets colour 15 and the bar 12; at 14
// they get 14 and 11. The counter then stands at 13, which the next tick turns back into 15 before
// any colour is chosen.
void TitleWindow::Timer2_Timer() {
    if (blinkCounter_ == 13)
        blinkCounter_ = 15;
    Shape1.fill = standardColor(blinkCounter_);
    Shape2.fill = standardColor(blinkCounter_ - 3);
    --blinkCounter_;
    update(Shape1.place);
    update(Shape2.place);
}

void TitleWindow::Timer1_Timer() {
    {
        // The main window puts the arrow back at the end of its load; this guard covers the
        // whole showing and lets go of its own hourglass afterwards.
        HourglassGuard hourglass;
        if (showMainWindow_)
            showMainWindow_();
    }
    Timer1->stop();
    Timer2->stop();
    // Must be set before the unload, since Form_Unload returns this flag and a false value would
    // make the close be ignored.
    handedOver_ = true;
    WindowRegistry::unload(this);
}

// Paints from back to front: yellow ground, artwork, the drawing kept by the surface, then the
// shapes.
void TitleWindow::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), standardColor(kYellow));
    painter.drawPixmap(0, 0, titlePicture_);
    paintSurface(painter);
    // Shapes lie above what is drawn on the window; they have no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shape1.fill);
    painter.drawEllipse(Shape1.place);
    painter.fillRect(Shape2.place, Shape2.fill);
}

} // namespace quillo
