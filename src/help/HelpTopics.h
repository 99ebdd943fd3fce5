#pragma once

#include <QString>

#include <array>

namespace quillo {

// The shared help arrays hold this many topics; a module fills them before it opens the viewer.
constexpr int kHelpEntries = 21;

using HelpTextArray = std::array<QString, kHelpEntries>;

} // namespace quillo
