/*
 * Builds the one palette and the one font the windows are given, and shrinks captions that are too
 * wide for their controls. Each font here comes from completeFont(), the proportional and the
 * fixed-pitch one alike. pin() hands palette and font to a window; fitCaptions() measures the font
 * the controls have by then, so it has to run after pin() and once sizes and texts are final. Of
 * the measurements, only the choice of the fixed-pitch family is kept between calls.
 */
#include "common/WindowLook.h"

#include "common/ColorTable.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace quillo {

namespace {
constexpr int kPixelSize = 12;
const QString kFamily = QStringLiteral("DejaVu Sans");

// Every attribute set, so nothing of the application's font (a desktop's bold, its hinting) shows
// through.
QFont completeFont(const QString& family, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(kPixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setOverline(false);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setKerning(true);
    font.setFixedPitch(hint == QFont::Monospace);
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}
} // namespace

QPalette WindowLook::palette() {
    const QColor black = standardColor(kBlack);
    const QColor white = standardColor(kBrightWhite);
    const QColor grey = standardColor(kLightGray);
    const QColor darkGrey = standardColor(kDarkGray);
    QPalette palette(black, grey, white, darkGrey, QColor(160, 160, 160), black, white, white, grey);
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto cg = QPalette::ColorGroup(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // Setting each brush again marks it as the window's own, so none is inherited.
            const auto cr = QPalette::ColorRole(role);
            palette.setBrush(cg, cr, palette.brush(cg, cr));
        }
        palette.setColor(cg, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(cg, QPalette::Shadow, black);
        palette.setColor(cg, QPalette::AlternateBase, white);
        palette.setColor(cg, QPalette::Highlight, standardColor(kDarkBlue));
        palette.setColor(cg, QPalette::HighlightedText, white);
        palette.setColor(cg, QPalette::ToolTipBase, white);
        palette.setColor(cg, QPalette::ToolTipText, black);
        palette.setColor(cg, QPalette::Link, standardColor(kDarkBlue));
        palette.setColor(cg, QPalette::LinkVisited, standardColor(kDarkMagenta));
        palette.setColor(cg, QPalette::PlaceholderText, darkGrey);
    }
    // The constructor gave the disabled group the same black text as the others, so a disabled
    // control would look enabled without this.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, darkGrey);
    return palette;
}

QFont WindowLook::font() {
    return completeFont(kFamily, QFont::SansSerif);
}

// A family that is not installed is measured by the font Qt puts in its place. The test for i > 0
// is needed because two zero widths would compare as equal.
bool WindowLook::lettersAreOneWidth(const QString& family) {
    const QFontMetricsF metrics(completeFont(family, QFont::Monospace));
    const qreal i = metrics.horizontalAdvance(QLatin1Char('i'));
    return i > 0 && qFuzzyCompare(i, metrics.horizontalAdvance(QLatin1Char('W'))) &&
           qFuzzyCompare(i, metrics.horizontalAdvance(QLatin1Char('0')));
}

QString WindowLook::fixedPitchFamily() {
    // Measured once, on the first call, which must come after the application object exists
    // because fonts need it. The first candidate that passes wins; if none does, the first name is
    // returned all the same, and columns may then not line up.
    static const QString chosen = [] {
        const QStringList candidates = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace"),
                                        QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                                        QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono")};
        for (const QString& family : candidates)
            if (lettersAreOneWidth(family))
                return family;
        return candidates.front();
    }();
    return chosen;
}

QFont WindowLook::fixedPitchFont() {
    return completeFont(fixedPitchFamily(), QFont::Monospace);
}

void WindowLook::pin(QWidget& window) {
    window.setPalette(palette());
    window.setFont(font());
}

namespace {
constexpr qreal kSmallestCaptionPoints = 6;

// The room a caption has inside its control: within a button's bevel, beside a check box's mark.
QSize captionRoom(const QWidget& control) {
    const QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0).size();
    // A push button 80 pixels wide with a frame width of 2 leaves 80 - 2 * 2 = 76 for its caption;
    // the height is not reduced.
    int taken = 0;
    if (qobject_cast<const QCheckBox*>(&control))
        taken = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    else if (qobject_cast<const QRadioButton*>(&control))
        taken = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    else
        taken = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    return {control.width() - taken, control.height()};
}

// Wrapped text is laid out in the room's width and judged by its height; other text is judged by
// width alone. With TextShowMnemonic the & of a shortcut is not counted as a letter.
bool captionFits(const QString& caption, const QFont& font, QSize room, bool wraps) {
    const QFontMetrics metrics(font);
    if (wraps)
        return metrics.boundingRect(QRect(QPoint(), room), Qt::TextWordWrap | Qt::TextShowMnemonic, caption)
                   .height() <= room.height();
    return metrics.size(Qt::TextShowMnemonic, caption).width() <= room.width();
}

void fitCaption(QWidget& control, const QString& caption, bool wraps) {
    if (caption.isEmpty())
        return;
    const QSize room = captionRoom(control);
    QFont font = control.font();
    // A caption that fits returns here without setFont(), so its control goes on following the
    // window's font.
    if (captionFits(caption, font, room, wraps))
        return;
    // The pinned font is set in pixels, for which QFont::pointSizeF() gives -1, so the size comes
    // from QFontInfo. At 96 dpi 12 pixels are 9 points, followed by 8.5, 8 and so on; the loop
    // ends at 6 even if the caption is still too wide.
    qreal points = QFontInfo(font).pointSizeF();
    while (points > kSmallestCaptionPoints && !captionFits(caption, font, room, wraps)) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    control.setFont(font);
}
} // namespace

void WindowLook::fitCaptions(QWidget& window) {
    // Rich text is left alone because text() would give its markup, not the words shown.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->textFormat() != Qt::RichText)
            fitCaption(*label, label->text(), label->wordWrap());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        fitCaption(*button, button->text(), false);
}

void WindowLook::pinMenus(QWidget& window) {
    // Finds only the menus that exist now, so one added later needs another call.
    for (QMenu* menu : window.findChildren<QMenu*>())
        pin(*menu);
}

} // namespace quillo
