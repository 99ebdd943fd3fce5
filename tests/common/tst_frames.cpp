/*
 * Checks the lines and texts that the frame and caption routines draw, down to the twip, the
 * colour and the order. A RecordingSurface takes the place of a real one and logs each drawing
 * call as a string. The helpers at the top build the expected strings in the same form, so a test
 * is mostly a comparison of two lists. The coordinates follow from 15 twips to a pixel. A last
 * test runs the six routines in two scale modes and expects the same log from both.
 */
#include "common/Frames.h"
#include "support/RecordingSurface.h"

#include <QTest>
#include <QWidget>

using namespace quillo;
using quillo::test::RecordingSurface;

namespace {

// Colours appear in the log as lower-case hex names, so the expected ones must be spelled that
// way. kBlueColor is the same blue as kBlue, in the form the routines take.
const QString kDark = QStringLiteral("#808080");
const QString kWhite = QStringLiteral("#ffffff");
const QString kBlue = QStringLiteral("#0000ff");
const QColor kBlueColor{0, 0, 255};

QString line(int x1, int y1, int x2, int y2, const QString& color) {
    return QStringLiteral("line %1,%2 %3,%4 %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(color);
}

QString text(int x, int y, const QString& color, const QString& what) {
    // Passing both strings to one arg() call fills them in together, so a percent sign in the
    // colour or the text could not be taken for another placeholder.
    return QStringLiteral("text %1,%2 %3 %4").arg(x).arg(y).arg(color, what);
}

// The four edges from the top-left corner, clockwise: top, right, bottom, left.
QStringList rectangle(int left, int top, int right, int bottom, bool raised) {
    // The light comes from the top left: a raised box has white top and left edges and dark right
    // and bottom ones, a sunken box the reverse.
    const QString& topLeft = raised ? kWhite : kDark;
    const QString& bottomRight = raised ? kDark : kWhite;
    return {line(left, top, right, top, topLeft), line(right, top, right, bottom, bottomRight),
            line(right, bottom, left, bottom, bottomRight), line(left, bottom, left, top, topLeft)};
}

// The etched frame of a 3000 x 1200 surface with a caption of 600 x 240 twips: only the gaps in
// the two top edges depend on the alignment.
QStringList etchedFrame(int gapStartA, int gapEndA, int gapStartB, int gapEndB) {
    // Two rectangles make the groove. The first, A, runs from 10,120 to 2970,1170 in raised
    // colours; the second, B, from 0,110 to 2985,1190 in sunken ones. Each has five lines instead
    // of four because the caption's gap splits its top edge. A's top lies at 120, half the
    // caption's height of 240, so the frame runs through the middle of the text.
    return {line(10, 120, gapStartA, 120, kWhite), line(gapEndA, 120, 2970, 120, kWhite),
            line(2970, 120, 2970, 1170, kDark),    line(2970, 1170, 10, 1170, kDark),
            line(10, 1170, 10, 120, kWhite),       line(0, 110, gapStartB, 110, kDark),
            line(gapEndB, 110, 2985, 110, kDark),  line(2985, 110, 2985, 1190, kWhite),
            line(2985, 1190, 0, 1190, kWhite),     line(0, 1190, 0, 110, kDark)};
}

enum class Routine { FrameControl, SinkBox, RaiseBox, FrameWindow, FrameWithCaption, PrintCaption };

void draw(Routine routine, DrawSurface& surface) {
    // The container is declared first so that the control is destroyed before it. In the other
    // order the parent would try to delete a child that lives on the stack.
    QWidget container;
    QWidget control(&container);
    control.setGeometry(34, 12, 19, 19);
    switch (routine) {
    case Routine::FrameControl:
        FrameControl(control, surface, 2);
        break;
    case Routine::SinkBox:
        SinkBox(surface, 2);
        break;
    case Routine::RaiseBox:
        RaiseBox(surface, 2);
        break;
    case Routine::FrameWindow:
        FrameWindow(surface);
        break;
    case Routine::FrameWithCaption:
        FrameWithCaption(surface, QStringLiteral("INDEX"), kAlignCentre, kBlueColor, kRaisedEffect);
        break;
    case Routine::PrintCaption:
        PrintCaption(surface, QStringLiteral("REMINDERS"), kAlignRight, kAlignBottom, kBlueColor,
                     kInsetEffect);
        break;
    }
}

} // namespace

// The macro specialises a template in Qt's global scope, so it has to stand outside the unnamed
// namespace that holds Routine.
Q_DECLARE_METATYPE(Routine)

class tst_Frames : public QObject {
    Q_OBJECT

private slots:
    void frameControl_data();
    void frameControl();
    void boxRings_data();
    void boxRings();
    void frameWindow();
    void frameWithCaption_data();
    void frameWithCaption();
    void printCaption_data();
    void printCaption();
    void modeRestored_data();
    void modeRestored();
};

void tst_Frames::frameControl_data() {
    QTest::addColumn<QRect>("pixels"); // the control on its container
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("expected");

    // In twips the control runs from 15,15 to 315,300. The ring starts one pixel up and left, at
    // 0,0, and ends at 320,300.
    QTest::newRow("corner at the container's origin")
        << QRect(1, 1, 20, 19) << 1 << rectangle(0, 0, 320, 300, false);
    // Ring 1 ends 5 twips right of the control and level with its bottom; ring 2 surrounds it.
    QTest::newRow("style 2 adds an outer ring")
        << QRect(34, 12, 19, 19) << 2
        << (rectangle(495, 165, 800, 465, false) + rectangle(480, 150, 815, 475, false));
    // The second ring belongs to style 2 alone; 7 gives the same single ring as 1.
    QTest::newRow("other styles draw one ring")
        << QRect(34, 12, 19, 19) << 7 << rectangle(495, 165, 800, 465, false);
}

void tst_Frames::frameControl() {
    QFETCH(QRect, pixels);
    QFETCH(int, style);
    QFETCH(QStringList, expected);
    QWidget container;
    QWidget control(&container);
    control.setGeometry(pixels);
    RecordingSurface surface(4440, 5640);
    FrameControl(control, surface, style);
    QCOMPARE(surface.log, expected);
}

void tst_Frames::boxRings_data() {
    QTest::addColumn<bool>("raise");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QStringList>("expected");

    // The far edges are at 3000 - 15 and 1200 - 15, one pixel in, so that the lines still fall on
    // the surface.
    QTest::newRow("sunken, one ring") << false << 1 << QPoint() << rectangle(0, 0, 2985, 1185, false);
    QTest::newRow("sunken, inner ring 15 inside and 30 smaller")
        << false << 2 << QPoint()
        << (rectangle(0, 0, 2985, 1185, false) + rectangle(15, 15, 2970, 1170, false));
    QTest::newRow("raised reverses the colours")
        << true << 2 << QPoint() << (rectangle(0, 0, 2985, 1185, true) + rectangle(15, 15, 2970, 1170, true));
    // An origin of 150,90 shifts all corners: 150 + 2985 = 3135 and 90 + 1185 = 1275. Drawing from
    // a fixed 0,0 would put the ring off the surface's corner.
    QTest::newRow("from the scale origin")
        << false << 1 << QPoint(150, 90) << rectangle(150, 90, 3135, 1275, false);
}

void tst_Frames::boxRings() {
    QFETCH(bool, raise);
    QFETCH(int, style);
    QFETCH(QPoint, origin);
    QFETCH(QStringList, expected);
    RecordingSurface surface(3000, 1200, origin.x(), origin.y());
    if (raise)
        RaiseBox(surface, style);
    else
        SinkBox(surface, style);
    QCOMPARE(surface.log, expected);
}

void tst_Frames::frameWindow() {
    RecordingSurface surface(4875, 3420);
    FrameWindow(surface);
    // The sunken inner ring is drawn first and ends 40 short of the surface on both axes; the
    // raised outer one ends 20 short, at 4855,3400.
    QCOMPARE(surface.log, rectangle(20, 20, 4835, 3380, false) + rectangle(0, 0, 4855, 3400, true));
}

void tst_Frames::frameWithCaption_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("captionX");
    QTest::addColumn<QStringList>("frame");

    // The caption starts 120 after A's gap begins in all three rows: 120 + 120 = 240 on the left,
    // 2020 + 120 = 2140 on the right. On the right the gaps are slightly narrower, 830 in A and
    // 820 in B, against 840 on the left.
    QTest::newRow("left") << 0 << 240 << etchedFrame(120, 960, 110, 950);
    QTest::newRow("right") << 1 << 2140 << etchedFrame(2020, 2850, 2035, 2855);
    // A gap of 600 + 240 centred in A's top edge; the caption starts 120 into it.
    QTest::newRow("centre") << 2 << 1185 << etchedFrame(1065, 1905, 1072, 1913);
}

void tst_Frames::frameWithCaption() {
    QFETCH(int, alignment);
    QFETCH(int, captionX);
    QFETCH(QStringList, frame);
    RecordingSurface surface(3000, 1200);
    FrameWithCaption(surface, QStringLiteral("INDEX"), alignment, kBlueColor, kInsetEffect);
    // The inset effect is a white copy 15 to the right and 15 down, with the coloured text drawn
    // over it. The caption comes before the frame in the log.
    const QStringList caption{text(captionX + 15, 15, kWhite, QStringLiteral("INDEX")),
                              text(captionX, 0, kBlue, QStringLiteral("INDEX"))};
    QCOMPARE(surface.log, caption + frame);
    // Shadows and edges change the drawing colour on the way, yet the surface must end up with the
    // caption's colour.
    QCOMPARE(surface.foreColor(), kBlueColor);
}

void tst_Frames::printCaption_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QStringList>("expected");

    // The text is 1080 x 240 twips on a 3000 x 1200 surface.
    const QString t = QStringLiteral("REMINDERS");
    // A margin of 90 applies at the edges, so right is 3000 - 1080 - 90 = 1830 and bottom is 1200
    // - 240 - 90 = 870. Centring ignores the margin: (3000 - 1080) / 2 = 960 across and (1200 -
    // 240) / 2 = 480 down.
    QTest::newRow("left top, flat") << 0 << 0 << 0 << QStringList{text(90, 90, kBlue, t)};
    QTest::newRow("right middle, inset")
        << 1 << 1 << -1 << QStringList{text(1845, 495, kWhite, t), text(1830, 480, kBlue, t)};
    // Raised text takes three passes: white 15 up and left, dark 15 down and right, and the
    // coloured text last so that it covers both.
    QTest::newRow("centre bottom, raised")
        << 2 << 2 << 1
        << QStringList{text(945, 855, kWhite, t), text(975, 885, kDark, t), text(960, 870, kBlue, t)};
    // Effects other than -1 and 1 add no shadow, so 5 prints a single text just as 0 does.
    QTest::newRow("other effects print flat") << 2 << 0 << 5 << QStringList{text(960, 90, kBlue, t)};
}

void tst_Frames::printCaption() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, effect);
    QFETCH(QStringList, expected);
    RecordingSurface surface(3000, 1200);
    PrintCaption(surface, QStringLiteral("REMINDERS"), horizontal, vertical, kBlueColor, effect);
    QCOMPARE(surface.log, expected);
    QCOMPARE(surface.foreColor(), kBlueColor);
}

void tst_Frames::modeRestored_data() {
    QTest::addColumn<Routine>("routine");
    QTest::newRow("FrameControl") << Routine::FrameControl;
    QTest::newRow("SinkBox") << Routine::SinkBox;
    QTest::newRow("RaiseBox") << Routine::RaiseBox;
    QTest::newRow("FrameWindow") << Routine::FrameWindow;
    QTest::newRow("FrameWithCaption") << Routine::FrameWithCaption;
    QTest::newRow("PrintCaption") << Routine::PrintCaption;
}

// Whatever mode the caller left the surface in, the routine draws the same twips and hands the
// surface back in that mode.
void tst_Frames::modeRestored() {
    QFETCH(Routine, routine);
    RecordingSurface inTwips(3000, 1200);
    draw(routine, inTwips);
    QCOMPARE(inTwips.scaleMode(), ScaleMode::Twips);

    RecordingSurface inPixels(3000, 1200);
    // The mode is set before drawing. A routine that forgot to switch to twips would give other
    // numbers here than in the first run.
    inPixels.setScaleMode(ScaleMode::Pixels);
    draw(routine, inPixels);
    QCOMPARE(inPixels.scaleMode(), ScaleMode::Pixels);
    // Without this check, a routine that drew nothing at all would pass, since two empty logs are
    // equal.
    QVERIFY(!inPixels.log.isEmpty());
    QCOMPARE(inPixels.log, inTwips.log);
}

// The frames are drawn for real QWidget objects in some tests, so a full QApplication is needed.
QTEST_MAIN(tst_Frames)
#include "tst_frames.moc"
