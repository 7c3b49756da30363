/*
 * Builds the workbook in memory through libxlsxwriter and puts it on disk in one final step.
 * writeXlsx creates the library workbook and its single sheet, writes the cells, then defines the
 * names, and closes the workbook last, which is when the file is produced. Book guards the time in
 * between: an exception on the way closes the library's workbook and deletes the file. Library
 * error codes become exceptions through fail.
 */
#include "platform/sheet/xlsxfile.h"

#include "platform/core/errors.h"
#include "platform/sheet/workbook.h"

#include <QFile>
#include <QHash>
#include <xlsxwriter.h>

namespace skorv::sheet {

namespace {

[[noreturn]] void fail(const QString& path, lxw_error error)
{
    throw Exception(QStringLiteral("Falha ao gravar a planilha %1: %2")
                        .arg(path, QString::fromUtf8(lxw_strerror(error))));
}

// libxlsxwriter frees the workbook when it closes it; an error before that
// still needs the workbook closed (and the half-written file removed).
struct Book {
    QString path;
    lxw_workbook* book = nullptr;
    ~Book()
    {
        if (book) {
            // Closing comes before removing because workbook_close is the call that writes the
            // file; in the other order the file would reappear after its removal.
            workbook_close(book);
            QFile::remove(path);
        }
    }
};

} // namespace

void writeXlsx(const Workbook& workbook, const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    Book out{path};
    out.book = workbook_new(file.constData());
    // With a null book the destructor of out does nothing, so whatever is already at path stays
    // there.
    if (!out.book)
        throw Exception(QStringLiteral("Falha ao gravar a planilha %1").arg(path));
    const QByteArray sheetName = workbook.sheetName().toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(out.book, sheetName.constData());
    if (!sheet)
        throw Exception(QStringLiteral("Falha ao gravar a planilha %1: nome de planilha inválido").arg(path));

    QHash<quint32, lxw_format*> fonts;
    // Gives one shared format per colour, created on first use. The mask keeps the 24 RGB bits, so
    // 0xFF0000FF and 0x0000FF share a format; black yields null, which libxlsxwriter takes as the
    // default format.
    auto fontOf = [&](quint32 color) -> lxw_format* {
        color &= 0xFFFFFF;
        if (color == 0)
            return nullptr;
        lxw_format*& f = fonts[color];
        if (!f) {
            f = workbook_add_format(out.book);
            format_set_font_color(f, color);
        }
        return f;
    };

    for (const auto& [ref, cell] : workbook.cells()) {
        const lxw_row_t row = lxw_row_t(ref.row);
        const lxw_col_t col = lxw_col_t(ref.column);
        lxw_error e = LXW_NO_ERROR;
        // A formula takes precedence over a constant. A cell with neither writes nothing and
        // leaves e at LXW_NO_ERROR.
        if (!cell.formula.isNull()) {
            const QByteArray formula = cell.formula.text().toUtf8();
            if (cell.result.isText())
                e = worksheet_write_formula_str(sheet, row, col, formula.constData(), nullptr,
                                                cell.result.asText().toUtf8().constData());
            else if (cell.result.isBoolean())
                e = worksheet_write_formula_num(sheet, row, col, formula.constData(), nullptr,
                                                cell.result.asBoolean() ? 1 : 0);
            else
                e = worksheet_write_formula_num(sheet, row, col, formula.constData(), nullptr,
                                                cell.result.asNumber());
        } else if (cell.constant.isNumber()) {
            e = worksheet_write_number(sheet, row, col, cell.constant.asNumber(), nullptr);
        } else if (cell.constant.isText()) {
            e = worksheet_write_string(sheet, row, col, cell.constant.asText().toUtf8().constData(),
                                       fontOf(cell.fontColor));
        } else if (cell.constant.isBoolean()) {
            e = worksheet_write_boolean(sheet, row, col, cell.constant.asBoolean(), nullptr);
        }
        if (e != LXW_NO_ERROR)
            fail(path, e);
    }

    for (const Workbook::Name& n : workbook.names()) {
        const QByteArray name = n.name.toUtf8();
        const QString cell = cellName(n.cell);
        // Splits the cell name at its first digit to build an absolute reference: AB12 gives
        // letters = 2, so on a sheet named Plan the target is =Plan!$AB$12.
        int letters = 0;
        while (letters < cell.size() && !cell[letters].isDigit())
            ++letters;
        const QByteArray target = QStringLiteral("=%1!$%2$%3")
                                      .arg(workbook.sheetName(), cell.left(letters), cell.mid(letters))
                                      .toUtf8();
        const lxw_error e = workbook_define_name(out.book, name.constData(), target.constData());
        if (e != LXW_NO_ERROR)
            fail(path, e);
    }

    lxw_workbook* book = out.book;
    // Disarms the guard before closing, since workbook_close frees the workbook even when it
    // returns an error and ~Book would close it a second time.
    out.book = nullptr;
    const lxw_error e = workbook_close(book);
    if (e != LXW_NO_ERROR)
        fail(path, e);
}

} // namespace skorv::sheet
