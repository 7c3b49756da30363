#pragma once

#include "platform/db/query.h"
#include "printing/LeiauteCheque.h"

#include <QDate>
#include <QString>
#include <QVector>

class TExtenso;
namespace skorv::textprint {
class TextPrinter;
} // namespace skorv::textprint

/// A cheque of the work table that a print run takes.
struct ChequeEscolhido {
    QString documento;
    QString nominal;
    QDate data;
    double valor = 0;
    qint64 movimento = 0;
};

/// The cheque faces and back sides of the cheque screen, on its print
/// component and amount-in-words component. Faces are laid out at the
/// places of the bank's cheque layout, several cheques side by side on a
/// sheet; printing a face issues the cheque: its number and payee are
/// written into the bank movement, all of a run in one transaction once the
/// document went out to the printer.
class ImpressaoCheque {
public:
    ImpressaoCheque(skorv::textprint::TextPrinter& impressora, TExtenso& extenso);

    /// The cheques of an account that a run takes, at most `quantidade`, in
    /// the order document, payee, movement key.
    skorv::db::Query Q_Cheque;
    /// IMPRIMIR_VALOR_EXTENSO of the company of a movement.
    skorv::db::Query Q_Parametros;
    /// Issues a cheque: number and payee into its movement.
    skorv::db::Query Q_Update_Movimento;
    /// The titles that a movement pays.
    skorv::db::Query Q_Impressao_Verso;
    /// The current company's city.
    skorv::db::Query Q_Cidade;

    /// Opens Q_Cheque and takes its rows.
    QVector<ChequeEscolhido> EscolheCheques(qint64 conta, int quantidade);

    /// Prints the faces of the cheques, numbered from `inicial` in their
    /// order, and then issues them. Nothing is opened for no cheque. The
    /// layout and every amount in words are checked before anything is
    /// printed; a cancelled set-up dialog or any error issues nothing (the
    /// open document is dropped on an error). Returns how many were issued.
    int Imprime_Cheque(const LeiauteCheque& leiaute, const QVector<ChequeEscolhido>& cheques, qint64 inicial);

    /// Prints the back side of the listed cheques (movement keys in list
    /// order): the titles each one pays; a cheque without titles takes no place.
    void Impressao_Verso(const LeiauteCheque& leiaute, const QVector<qint64>& movimentos);

    /// The back-side text of a movement: species and number of each title
    /// paid, separated by ", "; empty when it pays none.
    QString TitulosDoVerso(qint64 movimento);

    /// The texts of one face, as laid out.
    struct Face;

private:
    Face preparaFace(const ChequeEscolhido& cheque);
    void configuraPagina(const LeiauteCheque& leiaute);
    void emitir(const QVector<ChequeEscolhido>& cheques, qint64 inicial);

    skorv::textprint::TextPrinter& RDprint1;
    TExtenso& Extenso1;
};
