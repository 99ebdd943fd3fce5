/*
 * Shows a module's help topics, which arrive in the shared arrays HelpTitles and HelpTexts, with
 * HelpCount as the last index in use. The constructor builds and connects the controls; Form_Load
 * then fills the list through howtoButton_Click, and a change of row leads to DetailList_Click,
 * which puts that topic's text into the display. The arrays must be filled before Form_Load and
 * stay so while the viewer is open, since a text is looked up when its row is chosen. Leaving goes
 * through WindowRegistry::unload, and Form_Unload empties the arrays.
 */
#include "help/HelpViewer.h"

#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillo {

HelpViewer::HelpViewer(const QString& caption, QWidget* parent)
    : ModuleWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Detail"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption(caption);
    // Measures are in twips, 1440 to the inch. The list, the display and the pair of buttons all
    // span 120 to 5535 (120 + 5415, or 3720 + 1815 for the right button).
    setFixedSize(twipsToPixels(5685), twipsToPixels(4695));
    ControlColors::setBackColor(*this, kLightGray);
    ControlColors::setForeColor(*this, Qt::black);

    DetailList = new QComboBox(this);
    DetailList->setObjectName(QStringLiteral("DetailList"));
    DetailList->setEditable(false);
    placeByTwips(*DetailList, 120, 120, 5415, 345);
    ControlColors::setBackColor(*DetailList, Qt::white);
    ControlColors::setForeColor(*DetailList, standardColor(kDarkRed));

    DetailDisplay = new QPlainTextEdit(this);
    DetailDisplay->setObjectName(QStringLiteral("DetailDisplay"));
    DetailDisplay->setReadOnly(true);
    DetailDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DetailDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DetailDisplay->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    placeByTwips(*DetailDisplay, 120, 600, 5415, 3255);
    ControlColors::setBackColor(*DetailDisplay, kDarkBlue);
    ControlColors::setForeColor(*DetailDisplay, Qt::white);

    howtoButton = new QPushButton(QStringLiteral("&How To's"), this);
    howtoButton->setObjectName(QStringLiteral("howtoButton"));
    placeByTwips(*howtoButton, 120, 3960, 1815, 375);

    Command2 = new QPushButton(QStringLiteral("Put Awa&y "), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeByTwips(*Command2, 3720, 3960, 1815, 375);

    Label1 = new QLabel(QStringLiteral("Use Down Arrow Key to step through all instruction"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeByTwips(*Label1, 480, 4440, 5055, 255);

    // The list has the focus so that the arrow keys step through the topics at once.
    howtoButton->setAutoDefault(false);
    Command2->setAutoDefault(false);
    setFocusProxy(DetailList);
    AccessibleNames::name(DetailList, QStringLiteral("Help topics"));
    AccessibleNames::name(DetailDisplay, QStringLiteral("Help text"));

    connect(DetailList, &QComboBox::currentIndexChanged, this, &HelpViewer::DetailList_Click);
    connect(howtoButton, &QPushButton::clicked, this, &HelpViewer::howtoButton_Click);
    connect(Command2, &QPushButton::clicked, this, &HelpViewer::Command2_Click);
}

void HelpViewer::setCaption(const QString& caption) {
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Help") : caption);
}

HelpViewer::Load HelpViewer::Form_Load() {
    move(twipsToPixels(1755), twipsToPixels(1545));
    howtoButton_Click();
    return Load::GoOn;
}

bool HelpViewer::Form_Unload() {
    // HelpCount is an index, not a count: 3 means four topics, 0 to 3. The second test keeps a
    // larger value within the 21 slots.
    for (int i = 0; i <= HelpCount && i < kHelpEntries; ++i) {
        HelpTitles[i].clear();
        HelpTexts[i].clear();
    }
    return true;
}

void HelpViewer::howtoButton_Click() {
    // Emptying the list first lets the button be pressed again without doubling the titles.
    DetailList->clear();
    for (int i = 0; i <= HelpCount && i < kHelpEntries; ++i)
        DetailList->addItem(HelpTitles[i]);
    DetailList->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when row 0 is already current, as it
    // is once the first title has gone into an empty list.
    DetailList_Click(DetailList->currentIndex());
}

void HelpViewer::DetailList_Click(int index) {
    // An emptied list reports index -1, which shows an empty text instead of reading outside the
    // array.
    const QString text = index >= 0 && index < kHelpEntries ? HelpTexts[index] : QString();
    // Each CR LF becomes one line feed, so the two that part paragraphs show as a single empty
    // line.
    DetailDisplay->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void HelpViewer::Command2_Click() {
    setResult(QDialog::Accepted);
    WindowRegistry::unload(this);
}

void HelpViewer::reject() {
    WindowRegistry::unload(this);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Escape would close a dialog; this one is left only through Put Away.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quillo
