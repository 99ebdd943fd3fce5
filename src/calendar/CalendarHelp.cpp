/*
 * Builds the calendar's help: a caption and a list of topics, each a title with its paragraphs as
 * separate strings. The list is made afresh on each call and filled in source order, so the order
 * of the calls is the order of the entries. The text sits in literals and no state is kept between
 * calls. The calendar window hands the caption and the list to ModuleLinks::openHelp when its Help
 * button is clicked.
 */
#include "calendar/CalendarHelp.h"

#include <QStringList>

namespace quillo {

// Built during static initialisation, so a static initialiser in another source file must not rely
// on it being filled yet.
const QString CalendarHelp::kCaption = QStringLiteral("Appointment Calander Functions ");

namespace {

// Closes the topics on quick notes and on today's calls, the two that pass it as their last
// paragraph; rewording it here changes both.
const QString kEveryModule =
    QStringLiteral("NOTE: This feature is available in all modules. Just click on the same icon.");

} // namespace

// A topic's index is its place in this sequence: "enter appointments" is entry 1 and "exit" is
// entry 13. A topic put in between moves up the index of those after it.
HelpTopicList CalendarHelp::topics() {
    HelpTopicList topics;
    // Captures the list by reference, so each call appends straight to the list that is returned.
    // The paragraphs default to none, which lets the heading be added with a title alone.
    auto topic = [&](const QString& title, const QStringList& paragraphs = {}) {
        topics.append(helpTopic(title, paragraphs));
    };
    // The titles that follow start in lower case because they finish this phrase, as in "How to
    // ... delete items".
    topic(QStringLiteral("How to ..."));
    topic(QStringLiteral("enter appointments, events, reminders"),
          {QStringLiteral(
               "Click on or Tab to the slot you want to fill and type in the data. You can type beyond "
               "the visible end of the slot. You can also use the up and down arrow keys to move to "
               "another slot."),
           QStringLiteral("Use the cursor or End keys to see the rest of your line if you do. The home key "
                          "restores the beginning of the line to the visible portion of the slot."),
           QStringLiteral("You can also drag and drop items from one slot to another.")});
    // The frame is recurpic in the calendar window; a drop there opens RecurDialog with the shown
    // day, the slot and its text.
    topic(QStringLiteral("set recurring appointments/events"),
          {QStringLiteral(
              "Drag and drop the appointment onto the 'Recurring' frame below the control cluster. A "
              "dialog box will ask you for the particulars of recurrence.")});
    topic(
        QStringLiteral("set 'wake-up' reminders"),
        {QStringLiteral("Go to the day you wish to set a reminder for. Type in the reminder in an available "
                        "slot. This note will greet you upon program start-up on that day.")});
    // The three sample dates use a slash, a comma and a hyphen to show that the separator is free.
    // Typed dates are read by GoToDate::parse, so a change in what it accepts has to be carried
    // into this text.
    topic(
        QStringLiteral("view/edit another date"),
        {QStringLiteral("The double arrow keys(>>) take you forward or backward one year; the single arrow "
                        "keys(>) provide monthly increments."),
         QStringLiteral(
             "You can click directly on the day box of the month shown to select a particular day."),
         QStringLiteral("You can also go to a day directly by using the 'Go To' button which prompts you for "
                        "the date you want."),
         QStringLiteral("You can use 1 or 2 digits for the month but you MUST use 2 digits each for day and "
                        "year; any separator will do. Thus the following would be valid entries: 9/09/93; "
                        "9,24,92; 09-04-94.")});
    // The marker is the clock's date because PurgeFile_Click passes clock().today() to the store
    // and not the day on screen.
    topic(QStringLiteral("speed up program operation"),
          {QStringLiteral("Clicking on Purge (Alt +P) will streamline your appointment file bydeleting all "
                          "appointments BEFORE the present day. "),
           QStringLiteral("All past data relative to the current system date will be erased. "),
           QStringLiteral(
               "Remember it's the ACTUAL date that your system (computer) clock is set to, not the date "
               "shown in the Appointment Calender that is used as the marker.")});
    // The count starts at the shown day because the window passes ShownDay as the report's first
    // day.
    topic(QStringLiteral("print out your future appointments"),
          {QStringLiteral(
               "Click on 'Print' or press Alt + P. This will bring up an input panel that asks for the "
               "number of days you want to print. These are counted forward from the date currently "
               "on screen. "),
           QStringLiteral("Make sure your printer is hooked up and ready before clicking 'OK'")});
    topic(QStringLiteral("delete items"),
          {QStringLiteral(
              "Drag and drop the item onto the arrow in the lower right corner of the screen to delete "
              "it.")});
    topic(
        QStringLiteral("see/use your Project Planner"),
        {QStringLiteral("Click on the Project Planner icon (box-tree diagram). Help on using it is available "
                        "from that screen.")});
    topic(QStringLiteral("see/use your Contact Tracker"),
          {QStringLiteral("Click Contacts Tracker icon (card-file). Help on using it is available from that "
                          "screen.")});
    topic(QStringLiteral("make/review/delete quick notes"),
          {QStringLiteral(
               "Click on the note icon at the far right of the screen. To add a note click on 'Add "
               "Note'; to view a note click on its number; to delete, click on it's 'D' button. Click "
               "'Put Away' to hide the note box"),
           kEveryModule});
    topic(QStringLiteral("review calls to be made today"),
          {QStringLiteral(
               "Click on the telephone icon above the Reminders to view calls planned for today in your "
               "Contact Tracker. "),
           kEveryModule});
    // The automatic save comes from the window's moveTo and Form_Unload; the Save button calls the
    // same SaveDay at once.
    topic(QStringLiteral("save"),
          {QStringLiteral(
              "Your data is saved automatically as you exit and move around this module. If you are "
              "concerned about a system failure for any reason you can click on 'Save' or press Alt "
              "+ A to save all your project data instantly.")});
    // The key named here follows from the "Da&y" caption of the window's button, so a new mnemonic
    // there needs a new text here.
    topic(QStringLiteral("exit"),
          {QStringLiteral(
              "Click 'Day Plan' or press Alt + y. This exits from this module back to The Day Plan. You "
              "can exit the program from there.")});
    return topics;
}

} // namespace quillo
