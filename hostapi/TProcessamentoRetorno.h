#pragma once

#include "hostapi/TLinhaRetorno.h"
#include "platform/db/memdataset.h"
#include "platform/db/query.h"

#include <QString>

/// The host's return confirmation screen (TF_Processar_Retorno) as the
/// return readers see it. The host owns it; a reader reads the file path,
/// fills the result rows and sets the confirmation kind, the caption and the
/// process button, and frees nothing. There is no window: the controls are
/// plain objects holding what the readers read and write.
class TProcessamentoRetorno {
public:
    struct TEdit {
        QString Text;
    };
    struct TLabel {
        QString Caption;
    };
    struct TButton {
        QString Caption;
        bool Enabled = false;
    };

    TProcessamentoRetorno();
    ~TProcessamentoRetorno();
    TProcessamentoRetorno(const TProcessamentoRetorno&) = delete;
    TProcessamentoRetorno& operator=(const TProcessamentoRetorno&) = delete;

    /// "Arquivo": full path of the return file.
    TEdit Edit2;
    /// The result rows (TLinhaRetorno), in memory with cached updates. Like
    /// the host's, opening it gives one placeholder row (PROCESSAR 0).
    skorv::db::MemDataSet Q_Retorno;
    /// Confirmation caption; "Confirmação de Agendamento" when the screen opens.
    TLabel Label8;
    /// 0 payment confirmation, 1 scheduling confirmation (HSBC: file consistency).
    int TipoConfirmacao = 0;
    /// The batch item that pays a payment-modality row
    /// (parameter id_titulo_pagar_modalidade, column sequencial_item_pagamento).
    skorv::db::Query Q_LocalizaPagamento;
    /// "&Processa Retorno", disabled when the screen opens.
    TButton b_processa;
};
