#pragma once

#include <QLineEdit>

namespace quillo {

// A borderless single-line box of a window's panels: its background is one of the standard
// colours, it reports focus moves and key presses to the panel that owns it, and, since its text is
// stored between double quotes, a typed double quote becomes an apostrophe. It takes no dropped text
// unless its panel makes it a drop target. It takes a text of any length.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget* parent = nullptr);

    // The standard colour number of the background.
    int backColor() const { return backColor_; }
    void setBackColor(int colorNumber);

    bool struckThrough() const { return font().strikeOut(); }
    void setStruckThrough(bool on);

signals:
    void gotFocus();
    void lostFocus();
    // Every key press, before the box handles it; the box itself does nothing with Up and Down.
    void keyDown(int key);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int backColor_ = -1;
    bool hasBoxFocus_ = false; // the box is the focused one of its window, even while a box is up
};

} // namespace quillo
