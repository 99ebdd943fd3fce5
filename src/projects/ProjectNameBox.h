#pragma once

#include "common/PlainTextBox.h"

namespace quillo {

// The project name `ITEM` 0: a box of several lines in which a long name wraps, yet the name stays
// one line of text, since "#" links find a project by its exact name: Enter adds no line break,
// and a pasted line break becomes a blank. Up and Down move between the boxes, not the lines.
class ProjectNameBox : public PlainTextBox {
    Q_OBJECT

public:
    explicit ProjectNameBox(QWidget* parent = nullptr);

    // Room at the box's left for the "<--" button that stands over it, so that no letter hides
    // beneath the button.
    void setLeftRoom(int pixels);

signals:
    // Every key press, before the box handles it.
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QString pasted(const QString& text) const override;
};

} // namespace quillo
