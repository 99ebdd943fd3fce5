/*
 * Lays out the add-history panel and turns clicks on its stamp labels into words at the end of the
 * entry box. The constructor builds the labels from kStamps and makes the panel the event filter
 * of the labels and the entry box; eventFilter() passes a label's click to Label16_Click() and
 * holds Enter back. The owner calls open() to start an entry, waits for saveAndExit and reads
 * entry(); nothing is written to a file here.
 */
#include "contacts/AddHistoryPanel.h"

#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "common/TabMovesFocus.h"
#include "contacts/HistoryTexts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <QPushButton>

namespace quillo {

namespace {

struct Stamp {
    int index;
    int left;
    int top;
    const char* caption;
};

// Places are in twips, and stamps with the same top form a row. Each index is unique and below
// kStampCount, since it is the label's slot in Label16; a new stamp must keep to both.
constexpr Stamp kStamps[] = {
    {0, 75, 885, "phone call"},
    {12, 1050, 885, "meeting"},
    {3, 1830, 885, "letter"},
    {1, 2370, 885, "fax"},
    {2, 2790, 885, "memo"},
    {25, 90, 1200, "overnight del."},
    {26, 1230, 1200, "proposal"},
    {33, 2070, 1200, "bid"},
    {27, 2580, 1200, "contract"},
    {21, 90, 1635, "no answer"},
    {14, 1020, 1635, "left messge"},
    {10, 2040, 1635, "gave info about"},
    {5, 90, 1935, "reminded about"},
    {11, 1320, 1935, "got info about"},
    {29, 2460, 1935, "requested"},
    {4, 90, 2235, "asked about"},
    {9, 1110, 2235, "discussed"},
    {32, 1950, 2235, "made presentation"},
    {13, 120, 2670, "decided/agreed to"},
    {31, 1530, 2670, "need to send"},
    {23, 2580, 2670, "next step"},
    {24, 120, 2970, "will reply by"},
    {30, 1140, 2970, "will meet on:"},
    {22, 2190, 2970, "contact again"},
};
constexpr int kStampHeight = 255;
constexpr int kStampGap = 30;
constexpr int kStampsRight = 3390 - 45; // the entry box and its frame

QLineEdit* stampedBox(QWidget* parent, const QString& name, const TwipsRect& place) {
    auto* box = ControlFactory::make<QLineEdit>(parent, name, place);
    box->setFrame(false);
    box->setReadOnly(true);
    ControlColors::setBackColor(*box, kLightGray);
    return box;
}

} // namespace

AddHistoryPanel::AddHistoryPanel(QWidget* parent) : PictureBox(parent) {
    setObjectName(QStringLiteral("historypic"));
    setBackColor(standardColor(kLightGray));
    historyName = stampedBox(this, QStringLiteral("historyName"), {330, 270, 3270, 210});
    histdate = stampedBox(this, QStringLiteral("histdate"), {3720, 270, 3000, 210});
    hint = ControlFactory::make<QLabel>(
        this, QStringLiteral("hint"), {120, 540, 6645, 240},
        QStringLiteral("Click on \"stamps\" at left and enter details in box at right."));
    hint->setAlignment(Qt::AlignCenter);

    QFont small = font();
    small.setPointSizeF(7);
    for (const Stamp& stamp : kStamps) {
        const QString caption = QString::fromLatin1(stamp.caption);
        // As wide as its words, but never over the next stamp of its row or the entry box.
        int room = kStampsRight - stamp.left;
        // Finds the nearest stamp to the right in the same row, whatever the order of the table.
        // For "phone call" the room starts as 3345 - 75 = 3270 and "meeting" cuts it to 1050 - 75
        // - 30 = 945 twips; "memo", last in its row, keeps 3345 - 2790 = 555.
        for (const Stamp& other : kStamps) {
            if (other.top == stamp.top && other.left > stamp.left)
                room = qMin(room, other.left - stamp.left - kStampGap);
        }
        auto* label = ControlFactory::make<QLabel>(this, ControlFactory::indexedName("Label16", stamp.index),
                                                   {stamp.left, stamp.top, room, kStampHeight}, caption);
        label->setFont(small);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        // The label is made as wide as its room and then shrunk to its words plus 8 pixels. The
        // small font has to be set before this, or the words would be measured in the wrong type.
        label->resize(qMin(label->fontMetrics().horizontalAdvance(caption) + 8, label->width()),
                      label->height());
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so its mouse releases are caught in eventFilter().
        label->installEventFilter(this);
        Label16[std::size_t(stamp.index)] = label;
    }

    historyinput =
        ControlFactory::make<QPlainTextEdit>(this, QStringLiteral("historyinput"), {3390, 840, 3420, 2100});
    historyinput->setFrameShape(QFrame::NoFrame);
    historyinput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    historyinput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    historyinput->installEventFilter(this);
    TabMovesFocus::install(historyinput, TabMovesFocus::CtrlTab::TypesTab);
    AccessibleNames::name(historyName, QStringLiteral("Contact"));
    AccessibleNames::name(histdate, QStringLiteral("Date and time"));
    AccessibleNames::name(historyinput, QStringLiteral("New history entry"));

    ClearsAddHist = ControlFactory::make<QPushButton>(this, QStringLiteral("ClearsAddHist"),
                                                      {3390, 3000, 1000, 285}, QStringLiteral("C&lear"));
    exitss = ControlFactory::make<QPushButton>(this, QStringLiteral("exitss"), {5310, 3000, 1500, 285},
                                               QStringLiteral("Save / E&xit"));
    connect(ClearsAddHist, &QPushButton::clicked, this, &AddHistoryPanel::ClearsAddHist_Click);
    // One signal sets off the other: the panel itself does nothing on the click, and the receiver
    // has to fetch the text with entry().
    connect(exitss, &QPushButton::clicked, this, &AddHistoryPanel::saveAndExit);
}

// The constructor does not call this, so the owner must. The name, date and entry boxes have their
// own frames turned off; the rings drawn here take their place.
void AddHistoryPanel::drawFrames() {
    PersistentDrawing persistent(*this);
    FrameWithCaption(*this, QStringLiteral(" Add to Contact History"), kAlignLeft, QColor(0, 0, 255),
                     kInsetEffect);
    FrameControl(*historyinput, *this, kSingleRing);
    FrameControl(*historyName, *this, kSingleRing);
    FrameControl(*histdate, *this, kSingleRing);
}

void AddHistoryPanel::open(const QString& name, const QDateTime& now) {
    historyName->setText(name);
    histdate->setText(HistoryTexts::stamp(now));
    historyinput->clear();
    historyinput->setFocus(Qt::OtherFocusReason);
}

QString AddHistoryPanel::entry() const {
    // An entry is one line of history.dat, whatever a paste brought in.
    QString text = historyinput->toPlainText();
    // "called" and "no answer" on two lines become "called no answer". Nothing is trimmed, so the
    // space after a last stamp stays in the entry.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void AddHistoryPanel::Label16_Click(int i) {
    if (i < 0 || i >= kStampCount || !Label16[std::size_t(i)])
        return;
    // Moving to the end also drops any selection, which insertPlainText() would otherwise replace.
    // Clicking "phone call" and then "no answer" in an empty box gives "phone call no answer ",
    // with the space ready for the next words.
    historyinput->moveCursor(QTextCursor::End);
    historyinput->insertPlainText(Label16[std::size_t(i)]->text() + QLatin1Char(' '));
    historyinput->setFocus(Qt::OtherFocusReason);
}

void AddHistoryPanel::ClearsAddHist_Click() {
    // The undo history goes with the text, so the entry cannot be brought back.
    historyinput->clear();
}

bool AddHistoryPanel::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key, so Enter starts no new line; other keys get false and reach
    // the box.
    if (watched == historyinput && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < kStampCount; ++i) {
            if (Label16[std::size_t(i)] == watched) {
                Label16_Click(i);
                return true;
            }
        }
    }
    return PictureBox::eventFilter(watched, event);
}

} // namespace quillo
