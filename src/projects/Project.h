#pragma once

#include "projects/ProjectRow.h"

#include <array>

namespace quillo {

// One slot of the project list: the project row and its ten task rows.
struct Project {
    std::array<ProjectRow, kProjectRows> rows;

    const QString& name() const { return rows[0].text; }
    // A slot is in use while its project has a name.
    bool isUsed() const { return !name().isEmpty(); }

    bool operator==(const Project&) const = default;
};

using ProjectList = std::array<Project, kProjectSlots>;

} // namespace quillo
