/*
 * Checks that the application's windows keep their look whatever palette and font the desktop
 * sets, and that their captions fit the controls that carry them. windows() holds one row per
 * window type, with pointers to two function templates instantiated for that type. The _data slots
 * pass these pointers to the test slots, which call them and judge the images or messages that
 * come back. Images are compared pixel by pixel, so the cursor is kept from blinking before the
 * first test. Palette and font belong to the whole application, so the function that changes them
 * also puts them back.
 */
#include "calendar/CalendarWindow.h"
#include "calendar/QuickCalendarWindow.h"
#include "calendar/RecurDialog.h"
#include "common/WindowLook.h"
#include "contacts/ContactTrackerWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "crystalball/CrystalBallWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "help/HelpViewer.h"
#include "notes/QuickNotesWindow.h"
#include "projects/ProjectPlannerWindow.h"
#include "support/ApcalDat.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

using namespace quillo;

namespace {

// What a desktop with a dark theme and an 11-point font gives the application.
void takeDarkLargeDesktop() {
    // The nine brushes stand for window text, button, light, dark, mid, text, bright text, base
    // and window, in that order.
    QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53), QColor(90, 90, 90), QColor(20, 20, 20),
                  QColor(40, 40, 40), QColor(238, 238, 236), Qt::white, QColor(30, 30, 30),
                  QColor(46, 46, 46));
    // The constructor above takes no highlight colour, so it is set on its own.
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 11, QFont::Bold));
}

// Queued events run first, so that a repaint or layout pass set off by a palette or font change is
// done before the picture is taken.
QImage grabbed(QWidget& window) {
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// The window as it first shows, after the desktop changed under it, and shown afresh on the
// changed desktop.
template <class W> QList<QImage> grabsAcrossDesktops() {
    // Saved before anything changes. Without the restore at the end, the next row would take its
    // first picture on the dark desktop, and the comparison would prove nothing.
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    QList<QImage> grabs;
    {
        // The block ends this fixture before the second one opens a window of the same type.
        test::WindowFixture<W> f;
        W* window = f.open();
        grabs << grabbed(*window);
        takeDarkLargeDesktop();
        grabs << grabbed(*window);
    }
    {
        // The desktop is still the dark one here, so this window meets it from its first moment.
        test::WindowFixture<W> f;
        grabs << grabbed(*f.open());
    }
    QApplication::setPalette(palette);
    QApplication::setFont(font);
    return grabs;
}

// A caption that does not fit its control: "name: caption needs N of M pixels".
QString misfit(const QWidget& control, const QString& caption, QSize needed, QSize room) {
    // A caption that fits gives a null string, which captionMisfits() drops. One that needs 120x13
    // in a room of 100x15 fails on its width alone.
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3x%4 of %5x%6 pixels")
        .arg(control.objectName(), caption)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// A rich text label is passed over, because its text holds markup and measuring that would not
// give the size shown.
QString misfitOf(const QLabel& label) {
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return {};
    const QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // With the mnemonic flag an ampersand that marks a shortcut takes no width: "&File" is
    // measured as "File".
    const int flags = Qt::TextShowMnemonic | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // Wrapped text breaks at the width of the room, but the height found may be greater than the
    // room's. That is how too many lines show up.
    QSize needed = label.fontMetrics().boundingRect(room, flags, label.text()).size();
    // A label one line high shows its line whatever the room left for the font's descent.
    if (!label.wordWrap())
        needed.setHeight(qMin(needed.height(), room.height()));
    return misfit(label, label.text(), needed, room.size());
}

QString misfitOf(const QAbstractButton& button) {
    if (button.text().isEmpty())
        return {};
    // The style is asked for its own measures, so the sum holds for whichever style draws the
    // button.
    const QStyle* style = button.style();
    // A push button's caption stays inside its bevel; a check box's beside its mark.
    int taken = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // A check box or radio button gives up the width of its mark and the gap after it, in place of
    // the two frame edges assumed above.
    if (qobject_cast<const QCheckBox*>(&button))
        taken = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    else if (qobject_cast<const QRadioButton*>(&button))
        taken = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    // With a frame of 2 pixels, an 80-pixel push button leaves 76 for its caption.
    const QSize room(button.width() - taken, button.height());
    // A caption with line breaks is measured as its widest line by the height of all its lines.
    QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // Only the lines count, not the room under the last one.
    if (!button.text().contains(u'\n'))
        needed.setHeight(qMin(needed.height(), room.height()));
    return misfit(button, button.text(), needed, room);
}

template <class W> QStringList captionMisfits() {
    test::WindowFixture<W> f;
    W* window = f.open();
    QStringList misfits;
    // The search goes down through all descendants and takes hidden ones too, so captions that
    // appear only later are measured as well.
    for (const QLabel* label : window->template findChildren<QLabel*>())
        misfits << misfitOf(*label);
    for (const QAbstractButton* button : window->template findChildren<QAbstractButton*>())
        misfits << misfitOf(*button);
    // Controls that fit added empty strings; once these are gone, an empty list means that
    // everything fits.
    misfits.removeAll(QString());
    return misfits;
}

using Grabs = QList<QImage> (*)();
using Misfits = QStringList (*)();

// The window types share no type the table could hold, but the functions made from them have the
// same signatures, so plain pointers fit in one list. The name is not copied and must outlive the
// list, as a string literal does.
struct WindowCase {
    const char* name;
    Grabs grabs;
    Misfits misfits;
};

template <class W> WindowCase windowCase(const char* name) {
    return {name, &grabsAcrossDesktops<W>, &captionMisfits<W>};
}

const QList<WindowCase>& windows() {
    static const QList<WindowCase> all = {
        windowCase<DayPlannerWindow>("Day Planner"),
        windowCase<ProjectPlannerWindow>("Project Planner"),
        windowCase<ContactTrackerWindow>("Contact Tracker"),
        windowCase<CalendarWindow>("Appointment Calendar"),
        windowCase<QuickNotesWindow>("Quick Notes"),
        windowCase<QuickCalendarWindow>("quick calendar"),
        windowCase<TodayCallsWindow>("calls planned"),
        windowCase<HelpViewer>("help viewer"),
        windowCase<CrystalBallWindow>("Crystal Ball"),
        windowCase<RecurDialog>("recurring entry"),
    };
    return all;
}

} // namespace

// Lets the test table store the function pointers as column values. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Grabs)
Q_DECLARE_METATYPE(Misfits)

class tst_WindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopChangesNothing_data();
    void desktopChangesNothing();
    void captionsFit_data();
    void captionsFit();
    void oneWidthFamily();
    void loadedBoxesShowStart();
};

void tst_WindowLook::initTestCase() {
    // A blinking cursor would make two grabs differ.
    QApplication::setCursorFlashTime(0);
}

void tst_WindowLook::desktopChangesNothing_data() {
    QTest::addColumn<Grabs>("grabs");
    for (const WindowCase& window : windows())
        QTest::newRow(window.name) << window.grabs;
}

void tst_WindowLook::desktopChangesNothing() {
    QFETCH(Grabs, grabs);
    // The order is the window as first shown, the same window after the change, and a new window
    // on the changed desktop.
    const QList<QImage> images = grabs();
    // Two null images would compare equal, so the first must be a real picture.
    QVERIFY(!images[0].isNull());
    QVERIFY2(images[1] == images[0], "the open window changed with the desktop");
    QVERIFY2(images[2] == images[0], "the window opened on the changed desktop looks different");
}

void tst_WindowLook::captionsFit_data() {
    QTest::addColumn<Misfits>("misfits");
    for (const WindowCase& window : windows())
        QTest::newRow(window.name) << window.misfits;
}

void tst_WindowLook::captionsFit() {
    QFETCH(Misfits, misfits);
    const QStringList found = misfits();
    // The messages are joined, so one failure names every caption that does not fit.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void tst_WindowLook::oneWidthFamily() {
    QVERIFY(WindowLook::lettersAreOneWidth(WindowLook::fixedPitchFamily()));
    // A proportional font must be refused, or a check that accepts every family would pass the
    // line above.
    QVERIFY(!WindowLook::lettersAreOneWidth(QStringLiteral("DejaVu Sans")));
}

// A task and a schedule row longer than their boxes show their first words after loading.
void tst_WindowLook::loadedBoxesShowStart() {
    const QString longText =
        QStringLiteral("Breakfast with Zoë and the whole team at the harbour, then the drive north");
    // The clock and both files have to be in place before open(), which loads the day and the
    // tasks.
    test::WindowFixture<DayPlannerWindow> f;
    f.platform.clock.set(QDate(2026, 12, 20), QTime(9, 0));
    f.dir.write("TODO.dat", test::TodoDat().task(QStringLiteral("first"), "1").task(longText, "2").bytes());
    f.dir.write("apcal.dat", test::ApcalDat().line(QDate(2026, 12, 20), 4, longText).bytes());
    f.open();
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means that the start of the
    // text shows. The long task is the second one, hence index 1.
    QCOMPARE(f.control<QLineEdit>("Text2", 1)->cursorPosition(), 0);
    QCOMPARE(f.control<QLineEdit>("sked", 4)->cursorPosition(), 0);
}

QTEST_MAIN(tst_WindowLook)
#include "tst_windowlook.moc"
