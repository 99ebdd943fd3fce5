#pragma once

#include "common/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <limits>
#include <memory>
#include <type_traits>

namespace quillo {

// Makes every control of a window the same way: its object name (what tests find it by), its place
// on the container in twips and its caption. Labels show their caption as plain text and text boxes
// take texts of any length, since both show stored or typed text.
class ControlFactory {
public:
    template <class Control>
    static Control* make(QWidget* parent, const QString& name, const TwipsRect& place,
                         const QString& caption = QString()) {
        auto* control = new Control(parent);
        control->setObjectName(name);
        placeByTwips(*control, place);
        if constexpr (std::is_base_of_v<QLabel, Control>)
            control->setTextFormat(Qt::PlainText);
        if constexpr (std::is_base_of_v<QLineEdit, Control>) {
            control->setMaxLength(kUnlimitedLength);
            showStartWhenFilled(*control);
        }
        if constexpr (requires { control->setText(caption); }) {
            if (!caption.isNull())
                control->setText(caption);
        }
        return control;
    }

    // A button that Enter in a box of its window does not press: only a click or its access key does.
    static QPushButton* button(QWidget* parent, const QString& name, const TwipsRect& place,
                               const QString& caption) {
        auto* made = make<QPushButton>(parent, name, place, caption);
        made->setAutoDefault(false);
        return made;
    }

    // A box the program fills shows the start of its text, not its end; the box the user types in
    // (or pastes, drops into) keeps its cursor where the user has it.
    static void showStartWhenFilled(QLineEdit& box) {
        auto typed = std::make_shared<bool>(false);
        QObject::connect(&box, &QLineEdit::textEdited, &box, [&box, typed] {
            *typed = true;
            QTimer::singleShot(0, &box, [typed] { *typed = false; });
        });
        QObject::connect(&box, &QLineEdit::textChanged, &box, [&box, typed] {
            if (!*typed && !box.hasFocus())
                box.setCursorPosition(0);
        });
    }

    // The object name of element `index` of a control array: "Text1_3".
    static QString indexedName(const char* array, int index) {
        return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
    }

    // A line edit's own limit is 32,767 characters; the planner's boxes impose none.
    static constexpr int kUnlimitedLength = std::numeric_limits<int>::max();
};

} // namespace quillo
