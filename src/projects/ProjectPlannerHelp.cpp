/*
 * Supplies the planner's fixed help texts: a caption, one message for the list page and a table of
 * titled how-to texts. topics() builds the table anew at each call and keeps no state: it sets up
 * the text pieces that several entries share, then joins them to each entry's own words, with
 * paragraphs() putting blank lines between the parts. Button captions and access keys are written
 * out in these texts, so a caption changed on a page has to be changed here too.
 */
#include "projects/ProjectPlannerHelp.h"

#include <QStringList>

namespace quillo {

// The blanks at both ends are part of the text. Like kListMessage, this is an object set up during
// static initialization, so the initializer of a static object in another source must not rely on
// it.
const QString ProjectPlannerHelp::kCaption = QStringLiteral(" Project Detail Functions ");

// ProjectListPage::inst_Click shows this text as it stands. The adjoining literals form one
// string, so each piece carries its own blank at the joint, and the two CR LF pairs make the empty
// line between the paragraphs.
const QString ProjectPlannerHelp::kListMessage = QStringLiteral(
    "To get started or to open a new project, click on a button by an empty slot, or click on "
    "the slot with the RIGHT mouse button.\r\n\r\nTo view project details click on the project "
    "button or press Alt + the letter, or click on the slot with the RIGHT mouse button..");

namespace {

// The separator goes between pieces only: two pieces give one empty line and none at the end, a
// single piece comes back unchanged, and an empty list gives an empty text.
QString paragraphs(const QStringList& pieces) {
    return pieces.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

HelpTopicList ProjectPlannerHelp::topics() {
    // Opens both the sub-project topic and the one on today's action list. It breaks off before
    // the area is named, because each topic goes on with its own: yellow on the right or light
    // blue on the left. Rewording the end here means checking both continuations.
    const QString dropPanel = QStringLiteral("First click on 'Drag-Drop' or press Alt + R. This will bring "
                                             "up a drop panel with two colored areas. "
                                             "Drag and dropping an item into the");
    // Used by the same two topics as their second paragraph. Each goes on after the dash with the
    // pointer's shape and the area to drop on, so this piece has to remain an unfinished sentence.
    const QString dragging = QStringLiteral(
        "To drag and drop, put your mouse cursor on the item you wish to use, press and hold the left mouse "
        "button while you move the cursor -");
    // Shared by "to get started" and "create a new project", which both complete the sentence with
    // what the screen is for; the second then adds the way through a sub-project.
    const QString emptySlot = QStringLiteral("Click on an empty slot or use Alt + the letter or number of "
                                             "the button next to it. This will bring up "
                                             "the a blank Project Detail");
    // arg() returns a new string and leaves this template as it is, so it can serve twice, with
    // "here" in topic 11 and "there" in topic 15. A percent sign followed by a digit elsewhere in
    // the text would count as a placeholder too.
    const QString exit = QStringLiteral("Click 'Exit' or press Alt + X. This exits from this module back to "
                                        "The Day Plan. You can exit from %1 "
                                        "in the same manner.");

    // An entry's position is its topic number: "How to ..." is 0 and the closing "exit" is 15,
    // which is kLastTopic, so adding or removing an entry means changing that constant, and
    // inserting one renumbers those after it. The first entry has a title but an empty text.
    // Titles are not unique, since "exit" stands at both 11 and 15, so a title alone does not
    // identify a topic.
    return {
        {QStringLiteral("How to ..."), QString()},
        {QStringLiteral("enter information"),
         paragraphs(
             {QStringLiteral("click on or Tab to the slot you want to fill and type in the data. You can "
                             "type beyond the visible end of the slot."),
              QStringLiteral("Use the cursor or End keys to see the rest of your line if you do. The home "
                             "key restores the beginning of the line to the visible portion of the slot."),
              QStringLiteral("You can move from slot to slot using the up and down arrow keys (vertical "
                             "movement) as well as TAB and Shift TAB (horizontal movement).")})},
        {QStringLiteral("enter and sort deadlines"),
         paragraphs(
             {QStringLiteral("deadline entries must have 4 or 5 character the first one or two are the "
                             "month and the last two are the date. The middle character can be any."),
              QStringLiteral("The following would be 'legal' entries: 9/09; 9,24; 9-24.  Click on 'Sort' "
                             "or Alt + S to sort the list from the nearest to the farthest date")})},
        {QStringLiteral("create a sub-project"),
         paragraphs(
             {dropPanel +
                  QStringLiteral(" yellow area on the right will put that item into the next available "
                                 "slot on your Project Listing. A '#' button will appear next to the") +
                  QStringLiteral(" deadline of that item. Clicking this button will always take you "
                                 "directly to project details for this sub-project."),
              dragging + QStringLiteral("which becomes a pointing finger - to anywhere inside the yellow "
                                        "area. The drop panel will stay on the screen until you click "
                                        "'Done' or press Alt + D.")})},
        {QStringLiteral("send a task to today's action list"),
         paragraphs(
             {dropPanel + QStringLiteral("light blue area on the left will put that item into the next "
                                         "available slot on today's action list."),
              dragging + QStringLiteral("which becomes a pointing finger - to anywhere inside the blue "
                                        "area. The drop panel will stay on the screen until you click "
                                        "'Done' or press Alt + D.")})},
        {QStringLiteral("go to another project"),
         QStringLiteral(
             "Using the buttons in the Project controls frame you can go to the previous project (by "
             "clicking the '<=' button or pressing SHIFT Alt+ <)") +
             QStringLiteral(
                 "the next project (by clicking the '=>' button or pressing SHIFT Alt+ >) or clicking "
                 "on 'List' to return to the Project Listing.")},
        {QStringLiteral("print your projects"),
         QStringLiteral(
             "Clicking 'Print' or pressing Alt + P will bring up a print options menu. Click on the "
             "appropriate button to print just this project or all projects. Make sure your printer "
             "is") +
             QStringLiteral(" hooked up and ready before clicking.")},
        {QStringLiteral("delete an item"),
         QStringLiteral(
             "Drag and drop the item on the arrow in the lower right corner of the screen to delete "
             "it.")},
        {QStringLiteral("delete the project"),
         QStringLiteral("click on the 'delete' button in the Project Controls frame or press Alt+ T.")},
        {QStringLiteral("see a quick calendar"),
         QStringLiteral("Click on the 'Cal' button or press Alt + C.")},
        {QStringLiteral("save"),
         QStringLiteral(
             "Your data is saved automatically as you exit and move around this module. If you are "
             "concerned about a system failure for any reason") +
             QStringLiteral(
                 "you can click on 'Save' or press Alt + A to save all your project data instantly.")},
        {QStringLiteral("exit"), exit.arg(QStringLiteral("here"))},
        {QStringLiteral("to get started"),
         emptySlot + QStringLiteral("screen where you can input the project's name and other information.")},
        {QStringLiteral("see a project"),
         QStringLiteral("Click on the project our use Alt+ the letter or number next to the project.")},
        {QStringLiteral("create a new project"),
         paragraphs(
             {emptySlot + QStringLiteral("screen where you can input the project's name and other "
                                         "information. Another way is to create a sub-project from the "
                                         "Project Detail screen."),
              QStringLiteral("Click on the 'Help' button there for instructions.")})},
        {QStringLiteral("exit"), exit.arg(QStringLiteral("there"))},
    };
}

} // namespace quillo
