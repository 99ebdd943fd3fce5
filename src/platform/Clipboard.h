/*
 * Lets callers set and read the clipboard's text through an interface that implementations fill
 * in.
 */
#pragma once

#include <QString>

namespace quillo {

// Plain-text clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

} // namespace quillo
