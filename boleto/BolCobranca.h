#pragma once

#include "boleto/BolTipos.h"
#include "boleto/BolTituloList.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace skorv::boleto {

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

    // Writes the remittance file NomeArquivo through the rules of the first
    // title's bank; the file is written only when the rules answer True and
    // is replaced as a whole.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos through the rules of
    // the bank named in the file; False for a file of two lines or fewer.
    bool LerRetorno();
};

} // namespace skorv::boleto
