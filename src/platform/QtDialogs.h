#pragma once

#include "platform/Dialogs.h"

namespace quillo {

// Message and input boxes as Qt's standard dialogs, modal to the active window.
class QtDialogs : public Dialogs {
public:
    MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                         MsgResult defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

} // namespace quillo
