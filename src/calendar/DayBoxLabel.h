#pragma once

#include <QLabel>

namespace quillo {

// A day box of the month view: its caption as plain text, background and number colours by
// standard colour number, and a click.
class DayBoxLabel : public QLabel {
    Q_OBJECT

public:
    explicit DayBoxLabel(QWidget* parent = nullptr);

    int backColor() const { return backColor_; }
    int foreColor() const { return foreColor_; }
    void setColors(int backColorNumber, int foreColorNumber);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int backColor_ = -1;
    int foreColor_ = -1;
};

} // namespace quillo
