#pragma once

#include <optional>

namespace quillo {

// Where the Up and Down arrow keys take the focus among the boxes of the detail page: down the task
// column, on into the deadlines, then the notes, and back up the same way.
class DetailNavigation {
public:
    enum class Column { Item, Deadline, Note }; // ITEM, DOBY, NOTES
    struct Box {
        Column column = Column::Item;
        int row = 0; // 0 to 10

        bool operator==(const Box&) const = default;
    };

    // The box that takes the focus (the same box where the key stays); none where the key keeps
    // its usual meaning (the general notes, which are a multi-line text).
    static std::optional<Box> down(Box from);
    static std::optional<Box> up(Box from);
};

} // namespace quillo
