#pragma once

#include "forms/U_Relatorio_DefaultBase.h"

#include <QPointer>
#include <QVector>

class TExtenso;
namespace skorv::db {
class Query;
} // namespace skorv::db
namespace skorv::report {
class Label;
class Memo;
} // namespace skorv::report

/// The receipt of a cheque, one per row of Q_Recibo, for the payee to sign:
/// the amounts paid, the net amount in words, the titles paid, the date and
/// the party. A4 portrait in Courier New; nothing prints without rows.
class TF_Recibo_Cheque : public skorv::forms::RelatorioBase {
    Q_OBJECT
public:
    explicit TF_Recibo_Cheque(QObject* AOwner = nullptr);
    ~TF_Recibo_Cheque() override;

    skorv::db::Query* Q_Recibo;
    TExtenso* Extenso1;
    /// "Recebemos de " and the company.
    skorv::report::Label* QRLabel_Recebemos = nullptr;
    /// The amount in words.
    skorv::report::Memo* QRRichText1 = nullptr;
    /// City and date.
    skorv::report::Label* QRLabel_Data = nullptr;

    /// Replaces the SQL of Q_Recibo for the movements of `movimentos` of the
    /// account, the current company's titles, and opens it.
    void Abre(const QVector<qint64>& movimentos, qint64 conta);

    /// Fills the texts of the band for the current row.
    void QRBand1BeforePrint();

protected:
    void localizaElementos() override;
    void antesDeImprimir() override;
};

extern QPointer<TF_Recibo_Cheque> F_Recibo_Cheque;
