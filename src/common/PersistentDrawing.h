#pragma once

#include "common/DrawSurface.h"

namespace quillo {

// Switches a surface's persistent image on for one scope (frames drawn at load, so that they
// survive repaints) and puts back what was set before, on every path out of the scope.
class PersistentDrawing {
public:
    explicit PersistentDrawing(DrawSurface& surface) : surface_(surface), was_(surface.autoRedraw()) {
        surface_.setAutoRedraw(true);
    }
    ~PersistentDrawing() { surface_.setAutoRedraw(was_); }
    PersistentDrawing(const PersistentDrawing&) = delete;
    PersistentDrawing& operator=(const PersistentDrawing&) = delete;

private:
    DrawSurface& surface_;
    bool was_;
};

} // namespace quillo
