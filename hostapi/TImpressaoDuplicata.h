#pragma once

#include "hostapi/TRDprint.h"
#include "platform/db/memdataset.h"
#include "platform/db/query.h"

#include <QFile>
#include <QPointer>
#include <QString>

/// The host's invoice screen (TF_Nota_Faturada) as the duplicata exports
/// receive it (through the address of the host's variable that holds it).
/// The host prepares the queries and the text members; the library reads
/// and writes the members below and never frees the object. There is no
/// window: the members are plain objects.
class TImpressaoDuplicata {
public:
    TImpressaoDuplicata();
    ~TImpressaoDuplicata();
    TImpressaoDuplicata(const TImpressaoDuplicata&) = delete;
    TImpressaoDuplicata& operator=(const TImpressaoDuplicata&) = delete;

    /// The titles to print; the routines set its SQL and read its rows.
    skorv::db::Query Q_Impressao_Duplicata;
    /// Base SQL of Q_Impressao_Duplicata: selects the duplicata columns with
    /// the invoice table under the alias `nf` and ends inside its WHERE clause.
    QString SQLDuplicata;
    /// The invoices listed on the screen; its current row's SEQUENCIAL_ROMANEIO.
    skorv::db::MemDataSet ListaNotas;
    /// Counts the invoices of a shipment: parameter SEQUENCIAL_ROMANEIO, column QUANTIDADE.
    skorv::db::Query VerificaRomaneio;
    /// The alternative duplicata SQL of shipments (only its text is read).
    skorv::db::Query DuplicataAlternativa;
    /// The host's amount-in-words component (properties Value and Text);
    /// owned by the host.
    QPointer<QObject> Extenso1;
    /// The whole amount in words and its printed pieces, as the last title left them.
    QString ExtensoCompleto;
    QString ExtensoLinha1;
    QString ExtensoLinha2;
    QString ExtensoLinha3;
    /// The text file of the duplicatas.
    QFile ArquivoDuplicata;
    /// The host's printer component of the Tremadina duplicatas.
    TRDprint ImpressoraDuplicata;
    /// The observations of a title; its SQL is set by the routine.
    skorv::db::Query ObservacaoTitulo;
    /// The special-conditions line, once asked.
    QString CondicoesEspeciais;
    /// Whether the special conditions were asked on this screen already.
    bool CondicoesInformadas = false;
};
