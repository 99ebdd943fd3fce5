/*
 * Builds the texts that the help viewer shows when the user presses Help in the Contact Tracker.
 * topics() puts together a fresh list at every call, passing the title and paragraphs of each
 * topic through the local topic function to helpTopic, and keeps no state between calls. The
 * wording follows the window's behaviour and quotes its button captions, so a change to a handler
 * or caption in ContactTrackerWindow.cpp may need a change here too.
 */
#include "contacts/ContactTrackerHelp.h"

#include <QStringList>

namespace quillo {

// The spaces at both ends belong to the caption. As a global with a constructor, it must not be
// read while the globals of another source file are being initialised, since the order between
// files is not fixed; helps_Click reads it long after that.
const QString ContactTrackerHelp::kCaption = QStringLiteral(" Contact Tracker Functions ");

namespace {

// Lets the list below give its titles as plain literals. fromLatin1 turns each byte into one
// character, so a title must stay within Latin-1: an accented e saved as the two UTF-8 bytes C3 A9
// would appear as two characters.
HelpTopic topic(const char* title, const QStringList& paragraphs) {
    return helpTopic(QString::fromLatin1(title), paragraphs);
}

} // namespace

// Several topics hold only while the window's code behaves as they say. "view/edit contact data"
// offers Add New as a way to copy a contact, because AddButton_Click takes whatever the boxes
// hold. "delete a record" says the data stays on screen, because DeleteButton_Click empties the
// history box but does not call emptyBoxes. "exit" names Alt+Y, which comes from the & in the
// caption "Da&y ".
HelpTopicList ContactTrackerHelp::topics() {
    // The heading is written directly as a title with a null text and does not go through topic().
    // In the topics each QStringLiteral is one paragraph; the compiler joins the quoted pieces
    // inside it with nothing between them, so a piece must end in a space where a new word
    // follows. Adding or removing a topic changes the count of 17 given in the header.
    return {
        {QStringLiteral("How to ...(click on arrow to see list -->)"), QString()},
        topic("add new contact name and data",
              {QStringLiteral("First save or add the contact on screen, then press Blank to empty the boxes. "
                              "Type the new contact's name, address, telephone numbers and quick facts."),
               QStringLiteral("Each box holds a limited number of characters; when a box is full, a message "
                              "says how many it takes."),
               QStringLiteral("Press Add New: the name goes into the index in alphabetical order. The Next "
                              "Contact date and its Purpose are saved with Add New as well.")}),
        topic("IMPORTANT - please read this",
              {QStringLiteral("Changes in the boxes are kept only when you press Update (for the contact "
                              "shown) or Add New (for a new one)."),
               QStringLiteral("Blanking the boxes or picking another name in the index before that loses "
                              "the changes.")}),
        topic("view/edit contact data",
              {QStringLiteral("Pick a name in the index with the mouse, or move through the index with the "
                              "arrow keys: each contact is shown as you reach it."),
               QStringLiteral("Change what you like and press Update to save the changes. Add New instead "
                              "saves the boxes as a new contact, a copy of the one shown: the quick way to "
                              "enter a second person of the same company.")}),
        topic("view/edit contact history",
              {QStringLiteral("Add Hist. opens the history panel with today's date and time. Click the "
                              "stamps on the left to put their words into the box on the right, type the "
                              "details, and press Save / Exit."),
               QStringLiteral("View Hist. shows the contact's entries, oldest first. Clear in the HISTORY "
                              "panel deletes the whole history of the person."),
               QStringLiteral("The Next Contact date and its Purpose are not saved by the history panel: "
                              "save them with Update or Add New.")}),
        topic("paste name and address to clipboard",
              {QStringLiteral("Pick the name in the index and press To Clipboard: the name, the company and "
                              "the address are copied."),
               QStringLiteral("Paste them into a letter in your word processor with Shift+Insert.")}),
        topic("delete a field",
              {QStringLiteral("Select the text in the box and press Delete, then press Update to save the "
                              "contact without it.")}),
        topic("delete a record",
              {QStringLiteral("Select the name in the index and press Del. You are asked whether the "
                              "contact's history goes too."),
               QStringLiteral("The data stays on screen after the deletion, so Add New brings the contact "
                              "back if you change your mind.")}),
        topic("list records in index by Company or Names",
              {QStringLiteral("Select a line of the index and press List by Company: the index lists the "
                              "contacts by company. The button then reads List by Name and takes you "
                              "back.")}),
        topic("print out your contact list",
              {QStringLiteral("Press Print to open the printing options: the full report, the phone book, "
                              "labels for every contact, or the label of the contact selected in the "
                              "index. Exit closes the options.")}),
        topic("print out your Contact Histories",
              {QStringLiteral("Select the name in the index and press Print in the HISTORY panel: the "
                              "contact's history goes to the printer."),
               QStringLiteral("Long lines may be cut off at the edge of the paper. To avoid that, copy the "
                              "text of the history box to the clipboard and print it from a text editor.")}),
        topic("see the Quick Calendar", {QStringLiteral("Press Cal. to open the pop-up calendar.")}),
        topic("see/use your Project Planner",
              {QStringLiteral("Click the Project Planner icon. The Contact Tracker closes and the Project "
                              "Planner opens.")}),
        topic("see/use your Contact Tracker",
              {QStringLiteral("Click the Contact Tracker icon in the Day Planner, the Project Planner or "
                              "the Appointment Calendar to come here.")}),
        topic("make/review/delete quick notes",
              {QStringLiteral("Click the note icon to open Quick Notes, where you write, read and delete "
                              "short notes with its buttons. The icon is there in every module.")}),
        topic("review calls to be made today",
              {QStringLiteral("Click the telephone icon to see the contacts whose Next Contact date is "
                              "today, with the purpose and the office number. The icon is there in every "
                              "module.")}),
        topic("save data",
              {QStringLiteral("A contact is written to the file when you press Add New or Update, and "
                              "removed when you press Del. A history entry is written when you press Save "
                              "/ Exit in the history panel.")}),
        topic("exit", {QStringLiteral("Press Day (Alt+Y) to return to the Day Planner.")}),
    };
}

} // namespace quillo
