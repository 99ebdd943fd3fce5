#pragma once

#include "cli/SearchWords.h"

#include <QStringList>

namespace quillo {

// Every stored text of the planner that holds all the words of a search, one line each, where it
// lives first: the appointments (newest days first, then by time), the Day Planner's tasks, the
// quick notes, the project rows and the contacts.
//     Appointments  2026-12-20 7:00 AM  Dentist, Dr. Lee
//     Appointments  2026-12-20 reminder  Take the pills
//     Day Planner  task 3  Call the dentist
//     Quick Notes  note 2  Dentist's card is in the drawer
//     Project Planner  Garden, task 4  Ask the dentist  04-15  his hedge
//     Contact Tracker  Anna Lee  Dentist  Lee Dental Care  555-0100
class PlannerSearch {
public:
    struct Result {
        QStringList lines;
        QStringList warnings; // a file that could not be read (completely): searched as far as read
    };
    static Result run(const SearchWords& words);
};

} // namespace quillo
