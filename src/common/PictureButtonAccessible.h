#pragma once

#include <QAccessibleWidget>

namespace quillo {

class PictureBox;

// What assistive technology (a screen reader, over AT-SPI) sees of a picture box: a picture that
// works as a button is a push button with its name, its tooltip as description, a "press" action
// and the key that presses it; any other picture box stays a plain panel.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureBox* box);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Installed once, before the first picture box is asked for its interface.
    static void install();

private:
    PictureBox* box() const;
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

} // namespace quillo
