/*
 * Drives a shown PictureBox and checks its pixels, its mouse signals and what it tells a screen
 * reader. Each test makes its own Panel, so no drawing, scale or signal count carries over.
 * Drawing calls put lines, text and bevels in, the auto-redraw setting of the moment decides
 * whether they outlive a repaint, and test::shownImage reads the result back. Drawing positions
 * are twips unless a test switches the scale to pixels; image positions are pixels.
 */
#include "common/ColorTable.h"
#include "common/Frames.h"
#include "common/PictureBox.h"
#include "support/WidgetPaint.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace quillo;

namespace {

const QColor kRed{255, 0, 0};

// A 3000 x 1200 twips panel, shown, so repaints behave as on screen.
struct Panel {
    PictureBox box;
    Panel() {
        // At 15 twips to the pixel, 200 x 80 pixels are 3000 x 1200 twips. The edge pixels 199 and
        // 79 and the inner sizes expected below depend on it.
        box.resize(200, 80);
        QVERIFY(test::showExposed(box));
    }
    QColor at(int x, int y) { return test::shownImage(box).pixelColor(x, y); }
};

} // namespace

class tst_PictureBox : public QObject {
    Q_OBJECT

private slots:
    void persistentImageSurvivesRepaints();
    void otherDrawingLastsOneRepaint();
    void coordinates_data();
    void coordinates();
    void textStaysInItsMeasuredBox();
    void pictureOverBackColor();
    void mouseSignals();
    void buttonForAssistiveTechnology();
};

void tst_PictureBox::persistentImageSurvivesRepaints() {
    Panel panel;
    panel.box.setAutoRedraw(true);
    SinkBox(panel.box, 1);
    panel.box.setAutoRedraw(false);

    const QImage before = test::shownImage(panel.box);
    const QImage after = test::coverAndUncover(panel.box);
    // Shows only that the picture did not change; the pixel list after it shows that it was right.
    // The shared corners count too: (0, 79) is dark and (199, 0) white.
    QCOMPARE(after, before);

    // Sunken: dark gray above and left, white below and right, the panel's gray inside.
    QCOMPARE(test::pixelMismatches(after, {{{0, 0}, kShadowColor},
                                           {{100, 0}, kShadowColor},
                                           {{0, 40}, kShadowColor},
                                           {{0, 79}, kShadowColor},
                                           {{199, 0}, kHighlightColor},
                                           {{199, 40}, kHighlightColor},
                                           {{100, 79}, kHighlightColor},
                                           {{100, 40}, standardColor(kLightGray)}}),
             QString());
}

void tst_PictureBox::otherDrawingLastsOneRepaint() {
    Panel panel;
    panel.box.setAutoRedraw(true);
    // 300 / 15 is pixel row 20 and 600 / 15 is row 40; both lines run to x = 100, so column 50
    // crosses them.
    panel.box.drawLine({0, 300}, {1500, 300}, kShadowColor);
    panel.box.setAutoRedraw(false);
    panel.box.drawLine({0, 600}, {1500, 600}, kRed);

    // These reads must come before update(), whose repaint gives row 40 back to the gray and
    // leaves row 20 as it was.
    QCOMPARE(panel.at(50, 40), kRed);
    QCOMPARE(panel.at(50, 20), kShadowColor);
    panel.box.update();
    QCOMPARE(panel.at(50, 40), standardColor(kLightGray));
    QCOMPARE(panel.at(50, 20), kShadowColor);
}

void tst_PictureBox::coordinates_data() {
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("innerSize");

    // Each line lands on pixels (10, 5) to (20, 5), both ends included.
    QTest::newRow("twips") << false << QPoint() << QPoint(150, 75) << QPoint(300, 75) << QSize(3000, 1200);
    // 143 / 15 = 9.53 and 307 / 15 = 20.47 round to 10 and 20; 82 / 15 = 5.47 and 68 / 15 = 4.53
    // both round to 5. Cutting off the fraction would start the line at 9 and slant it to row 4.
    QTest::newRow("twips, rounded") << false << QPoint() << QPoint(143, 82) << QPoint(307, 68)
                                    << QSize(3000, 1200);
    QTest::newRow("pixels") << true << QPoint() << QPoint(10, 5) << QPoint(20, 5) << QSize(200, 80);
    // The origin is subtracted first: (0 + 150) / 15 = 10, (150 + 150) / 15 = 20 and (375 - 300) /
    // 15 = 5. It shifts positions and leaves the inner size alone.
    QTest::newRow("twips from an origin")
        << false << QPoint(-150, 300) << QPoint(0, 375) << QPoint(150, 375) << QSize(3000, 1200);
}

void tst_PictureBox::coordinates() {
    QFETCH(bool, pixels);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QSize, innerSize);
    Panel panel;
    panel.box.setScaleMode(pixels ? ScaleMode::Pixels : ScaleMode::Twips);
    panel.box.setScaleOrigin(origin.x(), origin.y());
    QCOMPARE(QPoint(panel.box.scaleLeft(), panel.box.scaleTop()), origin);
    QCOMPARE(QSize(panel.box.scaleWidth(), panel.box.scaleHeight()), innerSize);

    panel.box.setAutoRedraw(true);
    panel.box.drawLine(from, to, kRed);
    const QImage image = test::shownImage(panel.box);
    const QColor gray = standardColor(kLightGray);
    // Gray at 9 and 21 rules out a line one pixel too long, gray at (15, 4) one that spills into
    // the row above.
    QCOMPARE(test::pixelMismatches(
                 image, {{{10, 5}, kRed}, {{20, 5}, kRed}, {{9, 5}, gray}, {{21, 5}, gray}, {{15, 4}, gray}}),
             QString());
}

// Text is printed from its top-left corner in the fore colour and covers no more than the size
// the surface measures for it.
void tst_PictureBox::textStaysInItsMeasuredBox() {
    Panel panel;
    panel.box.setScaleMode(ScaleMode::Pixels);
    panel.box.setForeColor(standardColor(kBlue));
    panel.box.setAutoRedraw(true);
    const QString text = QStringLiteral("Wq");
    panel.box.printText({10, 10}, text);
    const QRect measured(10, 10, panel.box.textWidth(text), panel.box.textHeight(text));
    QVERIFY(measured.width() > 0 && measured.height() > 0);

    const QImage image = test::shownImage(panel.box);
    int inside = 0;
    int bluish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == standardColor(kLightGray))
                continue;
            QVERIFY2(measured.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            ++inside;
            // Smoothing can mix the fore colour with the gray, so a pixel near to blue is enough.
            if (c.blue() > 200 && c.red() < 100)
                ++bluish;
        }
    // An image without any ink would pass the loop; these counts make it fail.
    QVERIFY(inside > 0);
    QVERIFY(bluish > 0);
}

void tst_PictureBox::pictureOverBackColor() {
    Panel panel;
    QPixmap picture(4, 3);
    picture.fill(kRed);
    panel.box.setPicture(picture);
    // Set after the picture, yet it must stay behind it. The picture covers x 0 to 3 and y 0 to 2,
    // so (4, 2) and (3, 3) lie just outside.
    panel.box.setBackColor(standardColor(kYellow));
    const QColor yellow = standardColor(kYellow);
    QCOMPARE(test::pixelMismatches(test::shownImage(panel.box),
                                   {{{0, 0}, kRed}, {{3, 2}, kRed}, {{4, 2}, yellow}, {{3, 3}, yellow}}),
             QString());
}

void tst_PictureBox::mouseSignals() {
    Panel panel;
    QSignalSpy pressed(&panel.box, &PictureBox::mousePressed);
    QSignalSpy released(&panel.box, &PictureBox::mouseReleased);
    QSignalSpy clicked(&panel.box, &PictureBox::clicked);

    QTest::mousePress(&panel.box, Qt::LeftButton, {}, QPoint(5, 6));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(pressed.first().at(1).toPoint(), QPoint(5, 6));
    QCOMPARE(released.size(), 0);
    QTest::mouseRelease(&panel.box, Qt::LeftButton, {}, QPoint(7, 8));
    QCOMPARE(released.size(), 1);
    QCOMPARE(released.first().at(1).toPoint(), QPoint(7, 8));
    QCOMPARE(clicked.size(), 1);

    // Let go outside the box, or with another button: no click.
    QTest::mousePress(&panel.box, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&panel.box, Qt::LeftButton, {}, QPoint(250, 6));
    QTest::mouseClick(&panel.box, Qt::RightButton, {}, QPoint(5, 6));
    // The box is 200 wide, so x = 250 is outside. Both releases are still reported, 1 + 2 = 3, but
    // neither adds a click.
    QCOMPARE(released.size(), 3);
    QCOMPARE(clicked.size(), 1);
}

void tst_PictureBox::buttonForAssistiveTechnology() {
    Panel panel;
    QSignalSpy clicked(&panel.box, &PictureBox::clicked);
    // Fetched once, before the box becomes a button, so the same interface must report the new
    // role and name later. Qt's accessibility cache owns it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&panel.box);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Client); // a panel until it is made a button
    QVERIFY(!face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    panel.box.setToolTip(QStringLiteral("Quick Notes"));
    // The shortcut is appended in brackets to the tool tip set just before, while the accessible
    // name stays without it.
    panel.box.actAsButton(QStringLiteral("Open Quick Notes"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Open Quick Notes"));
    QCOMPARE(panel.box.toolTip(), QStringLiteral("Quick Notes (Ctrl+N)"));
    QCOMPARE(face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{"Ctrl+N"});

    // A screen reader's press and the key each press it once.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);
    // A shortcut works only in the active window, so the key press has to wait for activation.
    panel.box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel.box));
    QTest::keyClick(&panel.box, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(clicked.size(), 2);
    panel.box.setEnabled(false);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 2);
}

QTEST_MAIN(tst_PictureBox)
#include "tst_picturebox.moc"
