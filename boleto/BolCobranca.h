#pragma once

#include "boleto/BolTipos.h"
#include "boleto/BolTituloList.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace skorv::boleto {

class TBolCobranca;

// Writes the text report of a collection. The engine only declares it: the
// report lives beside the page layout that prints it, outside the file core.
class IBolRelatorioCobranca {
public:
    virtual ~IBolRelatorioCobranca() = default;
    // The report as a new list of lines; one item may hold several lines
    // (the instructions of a title).
    virtual QStringList GerarRelatorio(const TBolCobranca& ACobranca) const = 0;
};

// A collection: the titles of one payee account at one bank and the name,
// number, date, layout and kind of one collection file. The bank's rules
// write the remittance and read the return.
class TBolCobranca : public QObject {
    Q_OBJECT

public:
    explicit TBolCobranca(QObject* AOwner = nullptr);
    ~TBolCobranca() override;

    QString NomeArquivo;
    int NumeroArquivo = 0;
    QDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TBolTituloList Titulos;
    // Writes the collection report; shared, since one writer serves any
    // number of collections.
    std::shared_ptr<const IBolRelatorioCobranca> Relatorio;

    // Writes the remittance file NomeArquivo through the rules of the first
    // title's bank; the file is written only when the rules answer True and
    // is replaced as a whole.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos through the rules of
    // the bank named in the file; False for a file of two lines or fewer.
    bool LerRetorno();
    // The collection report, written by Relatorio; raises when none is set.
    QStringList GerarRelatorio() const;
};

} // namespace skorv::boleto
