#pragma once

#include "common/WidgetSurface.h"

#include <QColor>
#include <QKeySequence>
#include <QPixmap>
#include <QWidget>

namespace quillo {

// A picture box: a plain area with a background colour and an optional picture shown from its
// top-left corner, used as a panel, as an icon button and as a hidden holder of images. It is a
// drawing surface whose persistent image (frames drawn at load) survives repaints.
class PictureBox : public QWidget, public WidgetSurface {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    // Makes the box an image button: it shows the picture of `pressed` while the left button is
    // held on it and that of `released` otherwise (both usually hidden picture boxes of the window).
    void setPressedLooks(const PictureBox* pressed, const PictureBox* released);

    // Makes the box a button for assistive technology: a push button named by what it opens or
    // does ("Open Quick Notes"), pressed by its action. A shortcut given also presses it from
    // anywhere in its window and is added to its tooltip.
    void actAsButton(const QString& accessibleName, const QKeySequence& shortcut = {});
    bool actsAsButton() const { return actsAsButton_; }
    QKeySequence buttonShortcut() const { return shortcut_; }

signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    // A left-button press and release both on the box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor backColor_;
    QPixmap picture_;
    bool actsAsButton_ = false;
    QKeySequence shortcut_;
};

} // namespace quillo
