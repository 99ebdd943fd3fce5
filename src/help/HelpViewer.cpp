#include "help/HelpViewer.h"

#include "app/Globals.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillo {

namespace {

int px(int twips) {
    return twips / 15;
}

void placeByTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

void setColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                QPalette::ColorRole textRole, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, background);
    palette.setColor(textRole, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

const QColor kLightGray(192, 192, 192);
const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 128);

} // namespace

HelpViewer::HelpViewer(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Detail"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption(caption);
    setFixedSize(px(5685), px(4695));
    setColours(this, QPalette::Window, kLightGray, QPalette::WindowText, Qt::black);

    DetailList = new QComboBox(this);
    DetailList->setObjectName(QStringLiteral("DetailList"));
    DetailList->setEditable(false);
    placeByTwips(DetailList, 120, 120, 5415, 345);
    {
        QPalette palette = DetailList->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, Qt::white);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, kDarkRed);
        DetailList->setPalette(palette);
    }

    DetailDisplay = new QPlainTextEdit(this);
    DetailDisplay->setObjectName(QStringLiteral("DetailDisplay"));
    DetailDisplay->setReadOnly(true);
    DetailDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DetailDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DetailDisplay->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    placeByTwips(DetailDisplay, 120, 600, 5415, 3255);
    setColours(DetailDisplay, QPalette::Base, kDarkBlue, QPalette::Text, Qt::white);

    howtoButton = new QPushButton(QStringLiteral("&How To's"), this);
    howtoButton->setObjectName(QStringLiteral("howtoButton"));
    placeByTwips(howtoButton, 120, 3960, 1815, 375);

    Command2 = new QPushButton(QStringLiteral("Put Awa&y "), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeByTwips(Command2, 3720, 3960, 1815, 375);

    Label1 = new QLabel(QStringLiteral("Use Down Arrow Key to step through all instruction"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeByTwips(Label1, 480, 4440, 5055, 255);

    // The list has the focus so that the arrow keys step through the topics at once.
    howtoButton->setAutoDefault(false);
    Command2->setAutoDefault(false);
    setFocusProxy(DetailList);

    connect(DetailList, &QComboBox::currentIndexChanged, this, &HelpViewer::DetailList_Click);
    connect(howtoButton, &QPushButton::clicked, this, &HelpViewer::howtoButton_Click);
    connect(Command2, &QPushButton::clicked, this, &HelpViewer::Command2_Click);

    Form_Load();
}

void HelpViewer::setCaption(const QString& caption) {
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Help") : caption);
}

void HelpViewer::showModal() {
    howtoButton_Click();
    exec();
}

void HelpViewer::showModeless() {
    howtoButton_Click();
    show();
    raise();
    activateWindow();
}

void HelpViewer::Form_Load() {
    move(px(1755), px(1545));
    howtoButton_Click();
}

void HelpViewer::howtoButton_Click() {
    DetailList->clear();
    for (int i = 0; i <= HelpCount && i < kHelpEntries; ++i)
        DetailList->addItem(HelpTitles[i]);
    DetailList->setCurrentIndex(0);
    DetailList_Click(DetailList->currentIndex());
}

void HelpViewer::DetailList_Click(int index) {
    const QString text = index >= 0 && index < kHelpEntries ? HelpTexts[index] : QString();
    DetailDisplay->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void HelpViewer::Command2_Click() {
    for (int i = 0; i <= HelpCount && i < kHelpEntries; ++i) {
        HelpTitles[i].clear();
        HelpTexts[i].clear();
    }
    done(QDialog::Accepted);
}

void HelpViewer::reject() {
    Command2_Click();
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
