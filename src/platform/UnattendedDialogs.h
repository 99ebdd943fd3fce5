#pragma once

#include "platform/Dialogs.h"

namespace quillo {

// The boxes while the desktop ends the session and nobody is there to answer them: each message is
// written to standard error instead, and each question takes its default answer, the one the
// planner's questions give for keeping the user's data (the diary saved, a window whose save
// failed kept rather than closed without it).
class UnattendedDialogs : public Dialogs {
public:
    MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                         MsgResult defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

} // namespace quillo
