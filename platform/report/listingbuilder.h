#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace skorv::report {

class Pipeline;
class Report;

/// One column of a listing, as a grid shows it.
struct ListingColumn {
    QString caption;
    QString field;
    int width = 64; ///< screen pixels (96 to the inch), as grids measure
    Qt::Alignment alignment = Qt::AlignLeft;      ///< of the data
    Qt::Alignment titleAlignment = Qt::AlignLeft; ///< of the column head
    QString displayFormat;                        ///< picture for numbers, empty for the data set's text
};

/// Builds a listing report from a data set and a column list at run time, so
/// that any grid can print what it shows: the page frame without its rules
/// (logo and title; product line, emission date and time and page number), a
/// silver column header with one bold head per column, and one detail line
/// per row.
///
/// Columns are laid side by side, the first 1 pixel from the left, each next
/// one 10 pixels right of the previous. A column that does not fit a portrait
/// page turns the page to landscape; a column that does not fit even then is
/// left out, the others keep their order.
///
/// Element names of the result: "QRImage1" (logo), "QRLabel1" (title),
/// "QRLabel4" (product line), "QRLabel5" ("Emissão:"), "QRSysData1" (date and
/// time), "QRLabel6" ("Página:"), "QRSysData2" (page number); bands
/// "ColumnHeaderBand1" and "DetailBand1"; per column "Head_" and "Data_"
/// followed by the field name.
class ListingBuilder {
public:
    explicit ListingBuilder(Pipeline* data);

    void setTitle(const QString& title) { title_ = title; }
    void setProductLine(const QString& text) { productLine_ = text; }
    /// Logo bytes as stored (PNG, JPEG, BMP); none leaves the logo empty.
    void setLogo(const QByteArray& bytes) { logo_ = bytes; }
    /// True prints the headers and footer also for an empty data set.
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }
    void addColumn(const ListingColumn& column) { columns_ << column; }

    std::unique_ptr<Report> build();

    /// After build(): the columns printed and those left out for want of room.
    const QList<ListingColumn>& printedColumns() const { return printed_; }
    const QList<ListingColumn>& droppedColumns() const { return dropped_; }

private:
    void buildColumns(Report& report);

    Pipeline* data_;
    QString title_ = QStringLiteral("Título do Relatório");
    QString productLine_;
    QByteArray logo_;
    bool printIfEmpty_ = false;
    QList<ListingColumn> columns_;
    QList<ListingColumn> printed_;
    QList<ListingColumn> dropped_;
};

} // namespace skorv::report
