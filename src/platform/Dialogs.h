#pragma once

#include <QString>

namespace quillo {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Exclamation, Information, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

// Modal message and input boxes. An empty title means the application's default title.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult messageBox(const QString& text, const QString& title = {},
                                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                                 MsgResult defaultButton = MsgResult::Ok) = 0;
    // Returns the empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title = {},
                             const QString& defaultText = {}) = 0;
};

} // namespace quillo
