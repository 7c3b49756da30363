#pragma once

// The items of an identification driven through the real export: the
// credit fixture, the items and the credits to identify of account 55001.

#include "tests/credits/exportacao.h"

#include <QTabWidget>

namespace skorv::test {

class ExportacaoItens : public ExportacaoCredito {
protected:
    QStringList fixturesExtras() const override
    {
        return {QStringLiteral("itens.sql"), QStringLiteral("itens_exportacao.sql")};
    }

    /// Opens the identification of the credit of account 55001 with this
    /// document and acts in it; a window the action leaves open is saved
    /// and closed with "&Grava".
    void naIdentificacao(const QString& documento, std::function<void(QWidget*)> acao)
    {
        digita(registro, "Edit2", QStringLiteral("55001"));
        executa();
        escolheCredito(documento);
        quandoModal(QStringLiteral("F_Identificacao_Credito_Detalhe"), [acao](QWidget* ed) {
            acao(ed);
            if (ed->isVisible())
                clica(ed, "B_Grava");
        });
        clica(registro, "B_Altera");
    }

    /// Chooses an item of a combo box as the user does.
    static void escolhe(QWidget* tela, const char* combo, int indice)
    {
        auto* c = achar<QComboBox>(tela, combo);
        c->setCurrentIndex(indice);
        emit c->activated(indice);
    }

    /// Types a search and presses a button of a tab.
    static void pesquisa(QWidget* ed, const char* edit, const QString& texto, const char* botao)
    {
        digita(ed, edit, texto);
        clica(ed, botao);
    }

    static void paginaCheques(QWidget* ed)
    {
        auto* paginas = achar<QTabWidget>(ed, "PageControl1");
        paginas->setCurrentWidget(achar(ed, "TabSheet2"));
    }

    /// The current row of a grid, by the text of a column.
    static void linhaDaGrade(QWidget* tela, const char* grade, int coluna, const QString& valor)
    {
        auto* g = achar<QTableView>(tela, grade);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, coluna).data().toString() == valor) {
                g->setCurrentIndex(g->model()->index(r, coluna));
                return;
            }
        ADD_FAILURE() << "no row " << valor.toStdString() << " in " << grade;
    }

    /// Cheque movements of a credit's movement:
    /// cheque:date:gross:additions:net:accounts:linked.
    QString movimentos(int movimento)
    {
        return gravado(QStringLiteral(
                           "SELECT string_agg(concat_ws(':', m.sequencial_cheque_pre, to_char(m.data, 'DD/MM/YYYY'), "
                           "m.valor_bruto, m.acrescimo1, m.acrescimo2, m.valor_liquido, coalesce(m.conta_acrescimo1, ''), "
                           "coalesce(m.conta_acrescimo2, ''), (SELECT count(*) FROM skorv_fin.credito_identificado_cheque l "
                           "WHERE l.sequencial_movimento_bancario = m.sequencial_movimento_bancario "
                           "AND l.sequencial_cheque_pre = m.sequencial_cheque_pre)), ' ' ORDER BY m.sequencial_cheque_pre) "
                           "FROM skorv_fin.movimento_cheque_pre m WHERE m.sequencial_movimento_bancario = %1")
                           .arg(movimento));
    }

    /// Receipts of a credit's movement: gross:additions:discounts:net:accounts, by title.
    QString recebimentos(int movimento)
    {
        return gravado(QStringLiteral(
                           "SELECT string_agg(concat_ws(':', r.sequencial_titulo_receber, r.valor_bruto, r.acrescimo1, "
                           "r.acrescimo2, r.desconto1, r.desconto2, r.valor_liquido, coalesce(r.conta_acrescimo1, ''), "
                           "coalesce(r.conta_acrescimo2, ''), coalesce(r.conta_desconto1, ''), "
                           "coalesce(r.conta_desconto2, ''), (SELECT count(*) FROM skorv_fin.credito_identificado ci "
                           "WHERE ci.id_recebimento_titulo = r.id_recebimento_titulo)), ' ' ORDER BY r.id_recebimento_titulo) "
                           "FROM skorv_fin.recebimento_titulo r WHERE r.sequencial_movimento_bancario = %1")
                           .arg(movimento));
    }
};

} // namespace skorv::test
