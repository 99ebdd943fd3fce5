#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

namespace quillo {

// The names a screen reader says for the planner's controls: a box is named by the label a
// sighted user reads beside it, or by its row's caption where no label stands beside it ("Task 3",
// "Schedule 9:30"); a button whose caption is a symbol is named by what it does now.
class AccessibleNames {
public:
    // Sets the name; an unchanged name is left alone, so a screen reader hears of real changes only.
    static void name(QWidget* control, const QString& name);

    // Names each element of a control array by its index.
    template <class Control, std::size_t N, class Namer>
    static void nameEach(const std::array<Control*, N>& controls, Namer&& namer) {
        for (std::size_t i = 0; i < N; ++i)
            if (controls[i])
                name(controls[i], namer(int(i)));
    }

    // The label stands beside the box and names it (and its access key, where it has one, moves
    // the focus there).
    static void label(QLabel* label, QWidget* box) { label->setBuddy(box); }

    // A caption as a name: without its access-key marks and the blanks around it.
    static QString fromCaption(const QString& caption);
};

} // namespace quillo
