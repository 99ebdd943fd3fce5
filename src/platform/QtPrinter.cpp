/*
 * Paints text onto a QPrinter through a painter that opens with the first output and closes in
 * endDoc(). The position is kept in twips and converted to device units when text is drawn;
 * measuring uses the same device and font, so widths agree with what is painted. Once the painter
 * fails to begin, output calls draw nothing until endDoc() resets the state.
 */
#include "platform/QtPrinter.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace quillo {

QtPrinter::QtPrinter(Target target) : requested_(target), font_(QStringLiteral("Arial"), 10) {}

QtPrinter::~QtPrinter() {
    if (painter_)
        painter_->end();
}

// Measuring can get here before anything is printed, so the choice between printer and PDF, and
// the file name, are fixed at that moment for the whole document.
QPrinter& QtPrinter::device() const {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        auto* self = const_cast<QtPrinter*>(this);
        self->toPdf_ = requested_ == Target::PdfFile || QPrinterInfo::defaultPrinter().isNull();
        if (self->toPdf_) {
            self->pdfPath_ = nextPdfName();
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(self->pdfPath_);
        } else {
            printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
        }
        printer_->setDocName(QStringLiteral("Quillo Planner"));
    }
    return *printer_;
}

QString QtPrinter::nextPdfName() const {
    const QString stamp = clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("printout-%1.pdf").arg(stamp);
    // A second printout within the same second gets the suffix -2, then -3, so an existing file is
    // not overwritten.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QStringLiteral("printout-%1-%2.pdf").arg(stamp).arg(n);
    return QDir::current().absoluteFilePath(name);
}

bool QtPrinter::beginPainting() {
    if (painter_)
        return true;
    if (failed_)
        return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&device())) {
        painter_.reset();
        failed_ = true;
        return false;
    }
    // x_ is left as it is, since setCurrentX() may have been called before the first print.
    y_ = 0;
    return true;
}

// 1440 twips make an inch: at 600 dots per inch, 720 twips give 300 device units.
double QtPrinter::toDevice(int twips) const {
    return twips * device().resolution() / 1440.0;
}

int QtPrinter::toTwips(double deviceUnits) const {
    return qRound(deviceUnits * 1440.0 / device().resolution());
}

int QtPrinter::textWidth(const QString& text) const {
    return toTwips(QFontMetricsF(font_, &device()).horizontalAdvance(text));
}

int QtPrinter::textHeight(const QString&) const {
    return lineHeight();
}

int QtPrinter::lineHeight() const {
    return toTwips(QFontMetricsF(font_, &device()).lineSpacing());
}

int QtPrinter::pageWidth() const {
    return toTwips(device().width());
}

int QtPrinter::pageHeight() const {
    return toTwips(device().height());
}

void QtPrinter::print(const QString& text) {
    if (!beginPainting())
        return;
    if (y_ + lineHeight() > pageHeight())
        newPage();
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    QFontMetricsF metrics(font_, &device());
    // drawText() takes the baseline, so the ascent is added to the top of the line.
    painter_->drawText(QPointF(toDevice(x_), toDevice(y_) + metrics.ascent()), text);
    x_ += toTwips(metrics.horizontalAdvance(text));
}

void QtPrinter::printAtColumn(int column, const QString& text) {
    QFontMetricsF metrics(font_, &device());
    // Column 1 is x 0; with an average character width of 100 twips, column 11 starts at 1000.
    const int columnX = toTwips(metrics.averageCharWidth() * qMax(0, column - 1));
    if (x_ > columnX)
        newLine();
    setCurrentX(columnX);
    print(text);
}

void QtPrinter::newLine() {
    if (!beginPainting())
        return;
    x_ = 0;
    y_ += lineHeight();
    if (y_ + lineHeight() > pageHeight())
        newPage();
}

void QtPrinter::newPage() {
    if (!beginPainting())
        return;
    device().newPage();
    x_ = 0;
    y_ = 0;
}

bool QtPrinter::endDoc() {
    // With nothing printed there is no painter, and the result is false.
    bool ok = !failed_ && painter_ && painter_->end();
    // The painter goes before the printer it paints on; dropping the printer makes the next
    // document choose its device and file name afresh.
    painter_.reset();
    const bool wasPdf = toPdf_;
    const QString path = pdfPath_;
    printer_.reset();
    failed_ = false;
    x_ = y_ = 0;
    if (ok && wasPdf) {
        lastPdfPath_ = path;
        if (announcePdf_)
            dialogs().messageBox(QStringLiteral("No printer is set up on this computer, so the printout was "
                                                "saved as the file %1 in %2.")
                                     .arg(QFileInfo(path).fileName(), QFileInfo(path).absolutePath()),
                                 QStringLiteral("Printout saved"));
    }
    return ok;
}

} // namespace quillo
