#pragma once

#include "forms/C_Form.h"
#include "platform/ui/editors.h"

#include <QDate>
#include <QPointer>
#include <functional>

namespace skorv::db {
class DataSet;
}

/// Repeats the payable title open in the editor as a series of further
/// titles, the installments: same supplier, company, species, amounts and
/// bank data, new keys, due dates by the chosen mode, numbers that continue
/// the title's numbering, and a copy of its cost distribution scaled to each
/// installment. Every number, duplicate and required value is checked before
/// the first insert, and the whole run is one unit of work: a refusal or an
/// error inserts nothing.
class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(QWidget* AOwner = nullptr);

    skorv::ui::SpeedButton* B_OK;
    skorv::ui::Edit* Edit1;
    skorv::ui::Label* Label2;
    skorv::ui::Label* Label7;
    skorv::ui::Label* Label5;
    skorv::ui::Label* Label8;
    skorv::ui::Label* Label6;
    skorv::ui::Label* DBText1;
    skorv::ui::RadioGroup* RadioGroupVencimento;
    skorv::ui::DateEdit* cxDateEdit1;
    skorv::ui::NumEdit* edtDiaFixo;
    skorv::ui::Label* Label4;
    skorv::ui::Edit* Edit2;
    skorv::ui::RadioGroup* cxRadioGroup1;
    skorv::ui::Panel* Panel2;
    skorv::ui::Edit* EditEmpresaLocal;
    skorv::ui::SpeedButton* B_Local;
    skorv::ui::Label* Label10;
    skorv::ui::DateEdit* cxDateEdit2;

    /// Number of the installment being generated.
    QString v_numero_titulo;
    /// Key of the last installment generated; 0 when none was.
    double v_new_sequencial = 0;

    /// What the title editor lends the dialog before showing it: the title
    /// (the current row of the title list's query), whether it may be changed
    /// in full, its save, its sum rule of the cost distribution, and the
    /// local company's name it shows.
    QPointer<skorv::db::DataSet> Titulo;
    bool AtivaOuDesativa = false;
    std::function<void()> GravaTitulo;
    std::function<void()> Verifica_Rateio;
    QString RazaoSocialLocal;

    void FormShow(QObject* Sender) override;
    void Edit1Exit(QObject* Sender);
    void RadioGroupVencimentoClick(QObject* Sender);
    void cxRadioGroup1Click(QObject* Sender);
    void B_LocalClick(QObject* Sender);
    void EditEmpresaLocalKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void EditEmpresaLocalExit(QObject* Sender);
    void B_OKClick(QObject* Sender);

private:
    struct Parcela {
        QString numero;
        QDate vencimento;
    };
    QVector<Parcela> planeja(int quantidade);
    void gera(const QVector<Parcela>& parcelas);
    void CopiaRateioParcela(double novo, double origem, double valor);
    bool previsao() const;
};
