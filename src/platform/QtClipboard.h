/*
 * Implements the Clipboard interface with the desktop's clipboard, as plain text.
 */
#pragma once

#include "platform/Clipboard.h"

namespace quillo {

class QtClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace quillo
