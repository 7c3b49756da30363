#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace skorv::db {
class DataSet;
class Query;
} // namespace skorv::db

namespace skorv::payables {

class EditorModalidade;

/// The title detail's side of the payment-modality rows: what is still to
/// be assigned ("Valor Carteira") each time the rows are opened, the
/// defaults of a new row, and the checks every row passes before it is
/// written, whichever tab of the modality editor produced it.
class ModalidadeTitulo {
public:
    /// What the detail lends the rules.
    struct Tela {
        /// The title: the current row of the title list's query.
        QPointer<db::DataSet> titulo;
        /// Net value of the title due today less what was paid outside the
        /// modalities; reopens the payment history as it goes.
        std::function<double()> valorAberto;
        std::function<void()> calculaValorLiquido;
        /// "Ad&iciona" of the tab.
        std::function<void(bool)> habilitaAdiciona;
        /// The favoured-party edit and its button.
        std::function<void(bool)> habilitaFavorecido;
        /// "Valor Carteira" of a title that is only browsed: the computed value, shown without touching the row.
        std::function<void(double)> mostraValorCarteira;
        /// The modality editor, when the detail has one.
        std::function<EditorModalidade*()> editor;
    };

    ModalidadeTitulo(db::Query& linhas, db::Query& total, Tela tela);

    void Q_Titulo_ModalidadeAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_ModalidadeAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_ModalidadeBeforePost(db::DataSet& DataSet);

    /// The favoured party's CPF or CNPJ, when the configuration asks for it; returns or refuses.
    void ValidaDocumentoFavorecido(db::DataSet& linha);
    /// The amount rounded to cents, ties to the even cent.
    static double ArredondaCentavos(double valor);

private:
    void reabreTotal();
    void verificacoesPix(db::DataSet& linha, int banco);
    void exigeBoletoCompleto(db::DataSet& linha);
    void foca(QWidget* (EditorModalidade::*campo)());

    db::Query& linhas_;
    db::Query& total_;
    Tela tela_;
};

} // namespace skorv::payables
