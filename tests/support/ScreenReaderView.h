#pragma once

#include <QAccessible>
#include <QString>
#include <QTest>
#include <QWidget>

namespace quillo::test {

// What a screen reader learns of a widget: its role and its name.
struct ScreenReaderView {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;

    bool operator==(const ScreenReaderView&) const = default;

    static ScreenReaderView of(QWidget* widget) {
        QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (!face)
            return {};
        return {face->role(), face->text(QAccessible::Name)};
    }

    // A picture box as expected: a named button, or (no name) a plain panel or hidden image.
    static ScreenReaderView picture(const QString& buttonName) {
        return {buttonName.isEmpty() ? QAccessible::Client : QAccessible::Button, buttonName};
    }
};

inline char* toString(const ScreenReaderView& view) {
    return QTest::toString(QStringLiteral("role %1, name \"%2\"").arg(int(view.role)).arg(view.name));
}

} // namespace quillo::test
