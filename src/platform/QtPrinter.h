#pragma once

#include "platform/Printer.h"

#include <QFont>

#include <memory>

class QPainter;
class QPrinter;

namespace quillo {

// Paints the line-printer calls onto a QPrinter with automatic page breaks: the system's default
// printer, or a PDF file in the working directory when there is none (the user is told its name).
class QtPrinter : public Printer {
public:
    enum class Target { DefaultPrinter, PdfFile };
    explicit QtPrinter(Target target = Target::DefaultPrinter);
    ~QtPrinter() override;

    // The PDF file of the last finished document, when it went to a file.
    QString lastPdfPath() const { return lastPdfPath_; }
    // Whether endDoc() tells the user where a PDF went (tests switch it off).
    void setAnnouncePdf(bool announce) { announcePdf_ = announce; }

    void print(const QString& text) override;
    void newLine() override;
    void setCurrentX(int twips) override { x_ = twips; }
    int currentX() const override { return x_; }
    void printAtColumn(int column, const QString& text) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    int pageWidth() const override;
    int pageHeight() const override;
    void setFontName(const QString& name) override { font_.setFamily(name); }
    void setFontSize(double points) override { font_.setPointSizeF(points); }
    void setFontBold(bool bold) override { font_.setBold(bold); }
    void setFontUnderline(bool underline) override { font_.setUnderline(underline); }
    void newPage() override;
    bool endDoc() override;

private:
    QPrinter& device() const; // created on first use, for measuring and painting
    bool beginPainting();
    int lineHeight() const;
    double toDevice(int twips) const;
    int toTwips(double deviceUnits) const;
    QString nextPdfName() const;

    Target requested_;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    int x_ = 0;
    int y_ = 0;
    bool failed_ = false;
    bool toPdf_ = false;
    bool announcePdf_ = true;
    QString pdfPath_;
    QString lastPdfPath_;
};

} // namespace quillo
