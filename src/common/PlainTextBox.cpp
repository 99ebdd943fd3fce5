#include "common/PlainTextBox.h"

#include <QKeyEvent>
#include <QMimeData>

#include <vector>

namespace quillo {

namespace {

bool endsBlock(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Where each character of the document's raw text starts in the given text, one more entry for
// the end; empty when the two do not line up (the document made more of the text than block ends).
std::vector<qsizetype> rawStarts(const QString& given, const QString& raw) {
    std::vector<qsizetype> starts;
    starts.reserve(std::size_t(raw.size()) + 1);
    qsizetype g = 0;
    for (const QChar r : raw) {
        if (g >= given.size())
            return {};
        starts.push_back(g);
        if (r == QChar::ParagraphSeparator && endsBlock(given[g])) {
            // A CR LF pair is one block end.
            g += given[g] == u'\r' && g + 1 < given.size() && given[g + 1] == u'\n' ? 2 : 1;
        } else if (r == given[g]) {
            ++g;
        } else {
            return {};
        }
    }
    if (g != given.size())
        return {};
    starts.push_back(g);
    return starts;
}

QString withLineBreaks(QString raw) {
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

} // namespace

PlainTextBox::PlainTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void PlainTextBox::setText(const QString& text) {
    given_ = text;
    setPlainText(text);
    shownRaw_ = document()->toRawText();
}

QString PlainTextBox::text() const {
    if (!document()->isModified())
        return given_;
    return keptText(given_, shownRaw_, document()->toRawText());
}

QString PlainTextBox::keptText(const QString& given, const QString& shownRaw, const QString& nowRaw) {
    if (nowRaw == shownRaw)
        return given;
    const std::vector<qsizetype> starts = rawStarts(given, shownRaw);
    if (starts.empty())
        return withLineBreaks(nowRaw);
    const qsizetype shortest = qMin(shownRaw.size(), nowRaw.size());
    qsizetype prefix = 0;
    while (prefix < shortest && shownRaw[prefix] == nowRaw[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix &&
           shownRaw[shownRaw.size() - 1 - suffix] == nowRaw[nowRaw.size() - 1 - suffix])
        ++suffix;
    const qsizetype keptTail = starts[std::size_t(shownRaw.size() - suffix)];
    return given.left(starts[std::size_t(prefix)]) +
           withLineBreaks(nowRaw.mid(prefix, nowRaw.size() - prefix - suffix)) + given.mid(keptTail);
}

void PlainTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("\"")) {
        insertPlainText(QStringLiteral("'"));
        event->accept();
        return;
    }
    // Shift+Enter would put a line separator into the text where the user means a line break.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers().testFlag(Qt::ShiftModifier)) {
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText())
        insertPlainText(pasted(source->text()));
}

QString PlainTextBox::pasted(const QString& text) const {
    QString kept = text;
    kept.replace(u'"', u'\'');
    return kept;
}

} // namespace quillo
