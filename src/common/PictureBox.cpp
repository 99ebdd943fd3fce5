/*
 * Paints a coloured area with an optional picture and turns mouse events into signals. Setters
 * store the new look and request a repaint; paintEvent then layers background, picture and the
 * surface's drawing, in that order. A mouse click, a shortcut and the accessible press action all
 * end in clicked(), so a handler connected there serves all three.
 */
#include "common/PictureBox.h"

#include "common/ColorTable.h"
#include "common/PictureButtonAccessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace quillo {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), WidgetSurface(static_cast<QWidget&>(*this)), backColor_(standardColor(kLightGray)) {
    PictureButtonAccessible::install();
}

void PictureBox::actAsButton(const QString& accessibleName, const QKeySequence& shortcut) {
    actsAsButton_ = true;
    setAccessibleName(accessibleName);
    if (shortcut.isEmpty())
        return;
    shortcut_ = shortcut;
    auto* key = new QShortcut(shortcut, this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &PictureBox::clicked);
    const QString keyText = shortcut.toString(QKeySequence::NativeText);
    // The tooltip is read here, so it has to be set before this call; a later setToolTip would
    // drop the key text.
    setToolTip(toolTip().isEmpty() ? keyText : QStringLiteral("%1 (%2)").arg(toolTip(), keyText));
}

void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setPressedLooks(const PictureBox* pressed, const PictureBox* released) {
    setPicture(released->picture());
    // The lambdas keep plain pointers and read the picture at each press or release, so both
    // source boxes must live as long as this one can get mouse events.
    connect(this, &PictureBox::mousePressed, this, [this, pressed](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            setPicture(pressed->picture());
    });
    connect(this, &PictureBox::mouseReleased, this,
            [this, released](Qt::MouseButton, QPoint) { setPicture(released->picture()); });
}

void PictureBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
    paintSurface(painter);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Sent before clicked(), so a directly connected handler puts the released picture back before
    // the click's work starts.
    emit mouseReleased(event->button(), position);
    if (event->button() == Qt::LeftButton && rect().contains(position))
        emit clicked();
}

} // namespace quillo
