#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TControleRemessa;
class TLotePagamentoEletronico;

/// The counts and totals a writer kept while it wrote the file.
struct ContadoresRemessa {
    double somaValores = 0;          ///< SomaValoresRemessa
    double valorTotal = 0;           ///< ValorTotalRemessa
    double registrosControle = 0;    ///< QuantidadeRegistrosControle
    double registrosRemessa = 0;     ///< QuantidadeRegistrosRemessa
    double titulos = 0;              ///< QuantidadeTitulosRemessa
};

/// The faults of a written remittance file for a bank and layout, in the
/// order the check finds them (empty: the file may be booked). A field that
/// should hold a number and does not, or a line that is missing, is a fault
/// like a wrong value.
QStringList FalhasArquivoRemessa(const QByteArray& conteudo, int codigoBanco, const QString& leiaute,
                                 const ContadoresRemessa& contadores);

/// Reads the closed ArquivoRemessa back, shows each fault in an information
/// box and then sets ErroArquivoRemessa to 1 (it never sets it back to 0).
/// Returns the faults shown. A file that cannot be read raises an error.
QStringList VerificaArquivoRemessa(TLotePagamentoEletronico& lote, TControleRemessa& controle);
