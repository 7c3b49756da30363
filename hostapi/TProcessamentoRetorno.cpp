/*
 * Puts the return screen in its opening state: captions, the item lookup query and an in-memory
 * result set that already holds one row.
 */
#include "hostapi/TProcessamentoRetorno.h"

TProcessamentoRetorno::TProcessamentoRetorno()
{
    Label8.Caption = QStringLiteral("Confirmação de Agendamento");
    b_processa.Caption = QStringLiteral("&Processa Retorno");

    Q_LocalizaPagamento.setSql({
        QStringLiteral("SELECT sequencial_item_pagamento"),
        QStringLiteral("  FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO"),
        QStringLiteral(" WHERE id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"),
    });

    TLinhaRetorno::defineCampos(Q_Retorno);
    Q_Retorno.setCachedUpdates(true);
    Q_Retorno.afterOpen = [](skorv::db::DataSet& rows) {
        rows.append();
        rows.fieldByName(QStringLiteral("PROCESSAR")).setValue(0);
        rows.post();
    };
    // Must come last: opening the set needs the fields defined, and runs afterOpen, which adds the
    // placeholder row.
    Q_Retorno.createDataSet();
}

TProcessamentoRetorno::~TProcessamentoRetorno() = default;
