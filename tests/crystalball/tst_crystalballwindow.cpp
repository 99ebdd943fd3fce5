/*
 * Opens a real CrystalBallWindow for each test, works it through clicks, keys and the
 * accessibility interface, and checks the answer label, the buttons and the title of the Day
 * Planner. What the window draws is decided beforehand: a test puts values into the platform's
 * random source, and drawing() turns the wanted entry number into such a value. Controls are
 * looked up in the fixture by object name, so those names are part of what is tested. init() must
 * have run first, since the tests use the fixture and window it stores.
 */
#include "app/WindowRegistry.h"
#include "common/PictureBox.h"
#include "crystalball/CrystalBallSayings.h"
#include "crystalball/CrystalBallWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quillo;

namespace {
// The generator value that draws number n of a table of count entries.
double drawing(int n, int count) {
    // Takes the middle of the n-th of count equal parts of 0..1, so rounding cannot tip the draw
    // into a neighbouring entry. Number 19 of 37 gives 18.5 / 37 = 0.5; number 1 gives about
    // 0.0135 and number 37 about 0.986.
    return (n - 0.5) / count;
}
} // namespace

class tst_CrystalBallWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_.reset(); // the old fixture goes first: it puts back what it found
        // Assignment alone would build the new fixture before destroying the old one, so two would
        // exist at once; the reset above prevents that.
        f_ = std::make_unique<test::WindowFixture<CrystalBallWindow>>();
        window_ = f_->open(Showing::Maximized);
        QVERIFY(window_);
    }

    void opensWithNothingShown() {
        QCOMPARE(window_->objectName(), QStringLiteral("COOK"));
        QVERIFY(window_->windowState() & Qt::WindowMaximized);
        // A child of a hidden window also reports itself as not visible, so these checks only mean
        // something because init() has opened the window.
        QVERIFY(!label()->isVisible());
        QVERIFY(!button("flashbar")->isVisible());
        QCOMPARE(button("insbut")->text(), QStringLiteral("&Instructions"));
        QVERIFY(!instructions()->isVisible());
        QCOMPARE(instructions()->toPlainText(), CrystalBallSayings::instructions());
    }

    // Gazing by button or on the ball draws an answer and offers the billboard.
    void gazeDrawsAnAnswer_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("number");
        QTest::newRow("Gaze, first answer") << "opencook" << 1;
        // The first and last numbers guard both ends of the table, where an off-by-one in the draw
        // would show.
        QTest::newRow("Gaze, last answer") << "opencook" << 37;
        QTest::newRow("the ball") << "cokiepan" << 19;
    }
    void gazeDrawsAnAnswer() {
        QFETCH(QString, control);
        QFETCH(int, number);
        // Replaces the whole queue with one value, enough for the single draw the click causes.
        f_->platform.random.values = {drawing(number, CrystalBallSayings::kAnswerCount)};
        auto* target = f_->control<QWidget>(control);
        // On the ball, away from the controls that lie on it.
        const QPoint where = control == "cokiepan" ? QPoint(300, 250) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
        QCOMPARE(label()->text(), CrystalBallSayings::answer(number));
        QVERIFY(label()->isVisible());
        QVERIFY(button("flashbar")->isVisible());
    }

    // An idea shows its text but does not bring up the billboard button; only gazing does. No
    // answer has been drawn in this fresh window, so the button must still be hidden at the end.
    void ideaLeavesTheBillboardButtonAlone() {
        f_->platform.random.values = {drawing(4, CrystalBallSayings::kIdeaCount)};
        QTest::mouseClick(f_->control<PictureBox>("IDEAPIC"), Qt::LeftButton);
        QCOMPARE(label()->text(), QStringLiteral("PERSPECTIVE PREVENTS PANIC"));
        QVERIFY(label()->isVisible());
        QVERIFY(!button("flashbar")->isVisible());
    }

    void ideaIconIsAButtonForScreenReaders() {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(f_->control<PictureBox>("IDEAPIC"));
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Show an idea"));
        // Pressed by a screen reader, it answers as a click does.
        f_->platform.random.values = {drawing(4, CrystalBallSayings::kIdeaCount)};
        // Goes through the accessibility action and not a mouse event, so it fails if the picture
        // handles clicks only.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(label()->text(), QStringLiteral("PERSPECTIVE PREVENTS PANIC"));
    }

    void gazingWithTheInstructionsOpenOnlyClosesThem() {
        QTest::keyClick(window_, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(instructions()->isVisible());
        QCOMPARE(button("insbut")->text(), QStringLiteral("&Put Away"));
        // This value is bait: if the click drew an answer, the queue would no longer hold exactly
        // one entry.
        f_->platform.random.values = {0.5};
        button("opencook")->click();
        QVERIFY(!instructions()->isVisible());
        QCOMPARE(button("insbut")->text(), QStringLiteral("&Instructions"));
        QVERIFY(!label()->isVisible());
        QCOMPARE(f_->platform.random.values.size(), std::size_t(1)); // nothing drawn
    }

    // The billboard takes the message last drawn, hidden or not, line break and all.
    void billboardPutsTheMessageIntoTheDayPlannersTitle() {
        DayPlannerWindow& dayPlanner = *WindowRegistry::show<DayPlannerWindow>(Showing::Maximized);
        // The values are used in order: the gaze takes the first (answer 37), the later click on
        // the idea picture takes the second (idea 6).
        f_->platform.random.values = {drawing(37, CrystalBallSayings::kAnswerCount),
                                      drawing(6, CrystalBallSayings::kIdeaCount)};
        button("opencook")->click();
        // Hides the label but keeps the message, which is why the billboard button stays and still
        // delivers answer 37.
        button("AGAINS")->click();
        QVERIFY(!label()->isVisible());
        QVERIFY(button("flashbar")->isVisible());
        button("flashbar")->click();
        QCOMPARE(dayPlanner.windowTitle(), QStringLiteral("WATCH, WAIT, THINK, THEN DO"));

        // The billboard button is already showing from the gaze, so the idea can be sent too and
        // replaces the earlier message.
        QTest::mouseClick(f_->control<PictureBox>("IDEAPIC"), Qt::LeftButton);
        button("flashbar")->click();
        QCOMPARE(dayPlanner.windowTitle(), CrystalBallSayings::idea(6));
        // Proves that idea 6 really holds a line break; without this the comparison above would
        // not show that breaks survive.
        QVERIFY(dayPlanner.windowTitle().contains(u'\n'));
    }

    // "&Decision Aids" / "&Crystal Ball" of the Day Planner opens it, maximized.
    void decisionAidsOpensIt() {
        // Removes the window init() opened, so the one found below can only come from the menu.
        // From here f_ is null, and label(), button() and instructions() must not be called.
        f_.reset();
        test::WindowFixture<DayPlannerWindow> planner;
        DayPlannerWindow* dayPlanner = planner.open(Showing::Maximized);
        QVERIFY(dayPlanner);
        auto* cookie = dayPlanner->findChild<QAction*>("cookie");
        QVERIFY(cookie);
        QCOMPARE(cookie->text(), QStringLiteral("&Crystal Ball"));
        cookie->trigger();
        auto* ball = WindowRegistry::loaded<CrystalBallWindow>();
        QVERIFY(ball && ball->isVisible());
        QVERIFY(ball->windowState() & Qt::WindowMaximized);
        QVERIFY(planner.platform.dialogs.shown.isEmpty());
    }

    void returnUnloads() {
        QTest::keyClick(window_, Qt::Key_Y, Qt::AltModifier);
        // Asks the fixture, because window_ is a plain pointer that nobody clears when the window
        // goes. The key press may take effect later, hence the waiting form.
        QTRY_COMPARE(f_->window(), nullptr);
    }

private:
    QLabel* label() const { return f_->control<QLabel>("Label1"); }
    QPlainTextEdit* instructions() const { return f_->control<QPlainTextEdit>("cookietxt"); }
    QPushButton* button(const char* name) const { return f_->control<QPushButton>(name); }

    // Replaced by init() before each test, so no test sees controls or queued draws left by
    // another.
    std::unique_ptr<test::WindowFixture<CrystalBallWindow>> f_;
    CrystalBallWindow* window_ = nullptr;
};

QTEST_MAIN(tst_CrystalBallWindow)
#include "tst_crystalballwindow.moc"
