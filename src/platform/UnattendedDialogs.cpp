/*
 * Answers each box at once without opening a window, so the caller is not held up waiting for a
 * user.
 */
#include "platform/UnattendedDialogs.h"

#include <cstdio>

namespace quillo {

MsgResult UnattendedDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                        MsgIcon /*icon*/, MsgResult defaultButton) {
    std::fprintf(stderr, "quillo: %s%s\n", title.isEmpty() ? "" : qPrintable(title + QStringLiteral(": ")),
                 qPrintable(text));
    // An Ok box has a single answer, whatever default the caller passed.
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return defaultButton;
}

QString UnattendedDialogs::inputBox(const QString& /*prompt*/, const QString& /*title*/,
                                    const QString& /*defaultText*/) {
    // The same empty text that a cancelled box returns.
    return {};
}

} // namespace quillo
