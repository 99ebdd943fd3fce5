/*
 * Builds the how-to texts that the Help command shows. DayPlannerWindow::totu_Click fetches the
 * caption and a newly built list and hands both to ModuleLinks::openHelp, so no state is kept
 * between openings. The texts are plain literals with no link to the code they describe: limits,
 * key names and button captions must be changed here by hand when the planner changes. Position is
 * meaningful, because the header promises the heading at entry 0 and the topics at 1 to 18.
 */
#include "dayplanner/DayPlannerHelp.h"

#include <QStringList>

namespace quillo {

// The blank at the front belongs to the string and is passed on with it.
const QString DayPlannerHelp::kCaption = QStringLiteral(" Day Planner Information");

// The order of the calls below is the order of the entries: the first call makes entry 0 and the
// nineteenth entry 18. A topic added, removed or moved shifts the numbers after it, and the range
// in the header must follow.
HelpTopicList DayPlannerHelp::topics() {
    HelpTopicList topics;
    // Holds the local list by reference, so it must not outlive this function. The empty default
    // lets an entry be a title alone, as the heading is.
    auto topic = [&](const QString& title, const QStringList& paragraphs = {}) {
        topics.append(helpTopic(title, paragraphs));
    };
    topic(QStringLiteral("How to ...(click on arrow to see list)--->"));
    topic(QStringLiteral("use the TASK LIST"),
          {QStringLiteral(
               "The TASK LIST on the left holds up to 14 tasks or goals for the day. Click a task box "
               "and type. The Down arrow key takes you to the next row, and Tab to the small priority "
               "box beside the task."),
           QStringLiteral(
               "When a task is done, click the --- button at the left of its row: the task is struck "
               "through and the button shows C. Click the button once more to delete the task.")});
    topic(
        QStringLiteral("use the Schedule"),
        {QStringLiteral("The Schedule on the right holds the day's half hours from 7:00 AM to 9:30 PM, 18 of "
                        "them at a time. Type an appointment or a note straight into its slot."),
         QStringLiteral(
             "The Bot. button jumps to the end of the day, 1:00 PM to 9:30 PM; the planner does the "
             "same by itself at 1 PM. The Top button brings back the start of the day. The arrow "
             "buttons /\\ and \\/ move the list one half hour at a time, and so do the Up and Down "
             "arrow keys on the first and last rows."),
         QStringLiteral(
             "To plan a task, drag it from the TASK LIST and drop it on a slot; the task stays in the "
             "list. Drag an entry from one slot to another to move it."),
         QStringLiteral("With the Diary switched on, the schedule becomes a record of your working day. At "
                        "midnight the date and the schedule move on to the next day by themselves.")});
    topic(
        QStringLiteral("set and sort Priorities"),
        {QStringLiteral("Each task has a priority box to its left. It takes 1, 2 or 3, with 1 the most "
                        "important; anything else brings up an error message and the box is emptied."),
         QStringLiteral("The Sort button puts the list in order: the tasks of priority 1 first, then 2, then "
                        "3, each group in the order you wrote it. A task without a priority is lost when you "
                        "sort, so give every task you want to keep its number first.")});
    topic(
        QStringLiteral("delete items"),
        {QStringLiteral("To delete an entry of the schedule, drag it onto the arrow icon in the lower right "
                        "corner of the schedule and let go."),
         QStringLiteral("To delete a task, click the --- button of its row twice: the first click marks the "
                        "task done, the second removes it.")});
    // File, Clear All Entries is trash_Click: any answer but Yes ends it there, otherwise the task
    // list's clear step runs before the schedule's. Reminders sit in the four slots after the half
    // hours, which is why the text can treat them apart.
    topic(QStringLiteral("deleting sections"),
          {QStringLiteral("The Clear button above the TASK LIST empties the whole task list once you have "
                          "confirmed that you mean it."),
           QStringLiteral(
               "The Clear button above the schedule empties all of today's half hours, again after a "
               "question. The day's reminders stay."),
           QStringLiteral(
               "File, Clear All Entries does both: after a first question it asks about the task list "
               "and about the schedule, one at a time.")});
    // The caption of that button is the plan's day as set by LoadDayPlan, so it changes with the
    // roll-over and not merely with the system date.
    topic(
        QStringLiteral("see the Quick Calendar"),
        {QStringLiteral("Click the date bar above the task list, the button that shows today's date. A small "
                        "calendar opens that you can page by month and by year.")});
    // The plan that SaveDayPlan fills holds the diary mode, the Tools commands and the task rows,
    // with no field for an alarm.
    topic(
        QStringLiteral("set/turn off the alarm"),
        {QStringLiteral("Click the clock display to set the alarm. Type the time the way the clock shows it: "
                        "the hour, a colon, the two minute digits, a blank and then am or pm, for example "
                        "1:09 pm or 11:11 am. Leave out a leading zero in the hour; for the hour after "
                        "midnight write 0, as in 0:30 am."),
         QStringLiteral(
             "At the alarm time the planner beeps and a watch icon appears beside the clock. Click "
             "the watch icon to turn the alarm off. Left alone, the ringing stops by itself once "
             "the minute has passed."),
         QStringLiteral("The alarm is not kept when you close the planner.")});
    // Both windows can show the same day because edits to today's slots are passed on through
    // TodaySchedule.
    topic(
        QStringLiteral("see/use your Appointment Calendar"),
        {QStringLiteral("Open the Appointment Calendar with the Appointments menu or with its icon, the open "
                        "diary page at the left of the top strip. It shows a whole month; click a day to see "
                        "and change its appointments and reminders. Today's schedule is the same in both "
                        "windows.")});
    topic(QStringLiteral("see/use your Project Planner"),
          {QStringLiteral(
              "Open the Project Planner with the Projects menu or with its icon, the organisation "
              "chart. It keeps up to 30 projects, each with an end date, notes and ten dated tasks, "
              "and it can send a task to today's TASK LIST.")});
    topic(QStringLiteral("see/use your Contact Tracker"),
          {QStringLiteral(
              "Open the Contact Tracker with the Contacts menu or with its icon, the card stack. It "
              "keeps addresses and phone numbers, a dated history of your dealings with each contact "
              "and the day of the next call you plan.")});
    topic(QStringLiteral("make/review/delete quick notes"),
          {QStringLiteral(
               "Click the pencil icon, or press Ctrl+N, to open Quick Notes, a small box of up to 16 "
               "notes."),
           QStringLiteral("Add Note starts a new note. Click a note's number to read it, and its D button to "
                          "delete it. Put Away hides the box again; your notes are kept."),
           QStringLiteral("Quick Notes is at hand in every module, not only in the Day Planner.")});
    topic(QStringLiteral("review calls to be made today"),
          {QStringLiteral(
              "Click the telephone icon above the schedule, or press Ctrl+L, to see the contacts you "
              "planned to call today, as set in the Contact Tracker. Every module has the same icon.")});
    // The limit of 12 is stated again in the next topic; change both together.
    topic(QStringLiteral("launch tools, programs, utilities"),
          {QStringLiteral(
               "Open the Tools menu and click the program you want, or press its underlined letter or "
               "number. Your own programs are numbered 1 to 12 between the first two lines of the "
               "menu."),
           QStringLiteral(
               "The programs below the third line (a text editor, a calculator, the printer settings, "
               "the file manager, the system settings and a terminal) are small "
               "programs of your Linux desktop. They start only when they are installed on your "
               "system; when one is missing, the planner tells you so.")});
    topic(QStringLiteral("add/edit/del. tools list programs and utilities"),
          {QStringLiteral(
               "Add an Application asks for the program to add. Type its name, or its full path when "
               "it is not in one of the folders of your PATH, followed by any file names or options "
               "it should be given, for example: gedit /home/you/letters/todo.txt. The list holds up "
               "to 12 programs."),
           QStringLiteral(
               "Edit an application asks for the number of the entry and then shows the entry for you "
               "to change. Cancel leaves it as it was."),
           QStringLiteral(
               "Delete an Application asks for the number of the entry to remove; the entries below it "
               "move up one number."),
           QStringLiteral("The list is saved together with your tasks.")});
    // Worded for a menu that may grow, so a further aid needs no change here.
    topic(QStringLiteral("use the Decision Aids"),
          {QStringLiteral(
              "Open the Decision Aids menu and choose the aid you want, such as the Crystal Ball. Each "
              "aid shows its own instructions when it opens.")});
    // The diary step comes last in SaveDayPlan, after the plan and today's slots were written, and
    // is skipped when either fails. The midnight roll-over saves through the same function.
    topic(
        QStringLiteral("implement the Diary"),
        {QStringLiteral("The Diary menu turns your schedule into a work record. The entries above its line "
                        "choose what happens when the plan is saved: No diary, Always save diary (the day's "
                        "schedule is added to the diary at every save), or Prompt to save (the planner asks "
                        "you each time, on Save and on Exit)."),
         QStringLiteral(
             "The diary is the plain text file dpdiary.txt in the planner's data folder. View (Print, "
             "Edit) opens it in your desktop's text editor, where you can read, print or change it. "
             "The latest entry is at the bottom.")});
    topic(QStringLiteral("save for security"),
          {QStringLiteral("File, Save writes the day's tasks and schedule to disk at once. Save now and then "
                          "during the day, so that a crash or a power cut cannot take your work with it.")});
    // Both ways out lead to Form_Unload, which lets the other windows save first and then saves
    // the plan. If a save fails, the user is asked whether to quit anyway, except when the desktop
    // session is ending.
    topic(QStringLiteral("exit"),
          {QStringLiteral(
               "Close the Day Planner window with the close button of its title bar, or choose File, "
               "Exit."),
           QStringLiteral(
               "Your tasks, schedule and Tools list are saved on the way out. The diary is written only "
               "when the Diary menu says so.")});
    return topics;
}

} // namespace quillo
