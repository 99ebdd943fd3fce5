#pragma once

#include <QAccessibleWidget>

namespace quillo {

// What a screen reader sees of a planner window: a frame named by its title, or a dialog while it
// is shown modally (a message or input box, the help viewer opened from a module). Without this a
// window built on a plain widget would be an unnamed filler.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

    // Installed once, before the first window is asked for its interface.
    static void install();

private:
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

} // namespace quillo
