// The PAGFOR 500 writer on items that take every path of its fields and
// checks: names and addresses with accents, code-page characters and
// characters the code page lacks, favoured parties of both kinds, title
// numbers that pass or fail as document numbers, half-cent amounts,
// deductions and additions, nulls, blanks and each modality of the layout.
// data/bradesco_pagfor500_casos.txt holds, case after case, what the run
// ended with, its messages, its log and the bytes of every file it left: it
// was written by the writer while it still built every field as a QString,
// so the fields read as bytes must give the same bytes, refusals and
// messages.
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "tests/remittance/ambiente_remessa.h"
#include "tests/remittance/remessa_teste.h"
#include "tests/support/pgtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <functional>

using namespace remessa_teste;
using skorv::test::execOrDie;
using skorv::test::scalar;

namespace {

struct Caso {
    const char* nome;
    const char* alteracao; // SQL run on the fixture's batch 1 before the export
};

// Batch 1: 1001 credit in account (01), 1002 DOC (03), 1003 boleto of
// another bank (31), 1004 own boleto (31), 1005 cheque order (02) with a
// favoured party, 1006 tracked boleto (30), and a transfer.
const Caso kCasos[] = {
    {"como_carregado", ""},
    {"nomes_com_acentos_e_fora_da_pagina",
     "UPDATE skorv_mat.fornecedor SET razao_social = ' ação & Cía. ñoño €uro œ Ÿ ''x''', "
     "  endereco = 'Rua São João, nº 5 – apto ½' WHERE codigo_fornecedor = 100;"
     "UPDATE skorv_mat.fornecedor SET razao_social = 'Łukasz 中文 Ltda', endereco = E'\\tAv. Ñandú\\u00a0' "
     "  WHERE codigo_fornecedor = 101;"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET razao_social_favorecido = 'Mária d’Ávila Ção', "
     "  instrucao = 'pagar no caixa – ação ½ & ŁÓDŹ' WHERE id_titulo_pagar_modalidade = 11005"},
    {"nome_com_caractere_de_dois_codigos",
     "UPDATE skorv_mat.fornecedor SET razao_social = 'Sorriso 😀 Comércio' WHERE codigo_fornecedor = 101"},
    {"nomes_longos_e_nulos",
     "UPDATE skorv_mat.fornecedor SET razao_social = 'uma razão social em minúsculas bem mais longa que trinta', "
     "  endereco = NULL, cep = NULL WHERE codigo_fornecedor = 102;"
     "UPDATE skorv_mat.fornecedor SET endereco = 'Avenida das Américas, 4200, bloco 7, sala 1203, Barra da Tijuca', "
     "  cep = '1310-10' WHERE codigo_fornecedor = 100"},
    {"favorecidos",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET razao_social_favorecido = 'Empresa Favorecida S/A', "
     "  tipo_pessoa_favorecido = 'J', cnpj_cpf_favorecido = '11.222.333/0001-81' WHERE id_titulo_pagar_modalidade = 11001;"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET razao_social_favorecido = 'joão favorecido', "
     "  tipo_pessoa_favorecido = 'F', cnpj_cpf_favorecido = '529.982.247-25' WHERE id_titulo_pagar_modalidade = 11002"},
    {"numero_com_traco_e_barra", "UPDATE skorv_fin.titulo_pagar SET numero_titulo = '98-76/54321' WHERE sequencial_titulo_pagar = 1001"},
    {"numero_com_separadores_repetidos", "UPDATE skorv_fin.titulo_pagar SET numero_titulo = '1/2/3-4-5' WHERE sequencial_titulo_pagar = 1001"},
    {"numero_decimal_com_brancos", "UPDATE skorv_fin.titulo_pagar SET numero_titulo = ' 12.5 ' WHERE sequencial_titulo_pagar = 1001"},
    {"numero_com_sinal", "UPDATE skorv_fin.titulo_pagar SET numero_titulo = '-1/2-3' WHERE sequencial_titulo_pagar = 1001"},
    {"numero_com_acento", "UPDATE skorv_fin.titulo_pagar SET numero_titulo = 'Ção-1/2' WHERE sequencial_titulo_pagar = 1001"},
    {"numero_vazio", "UPDATE skorv_fin.titulo_pagar SET numero_titulo = '' WHERE sequencial_titulo_pagar = 1001"},
    {"numero_de_documento_boleto",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET tipo_documento = '03' WHERE id_titulo_pagar_modalidade = 11001;"
     "UPDATE skorv_fin.titulo_pagar SET numero_titulo = '00012345678901' WHERE sequencial_titulo_pagar = 1001"},
    {"meios_centavos_e_deducoes",
     "UPDATE skorv_fin.titulo_pagar SET valor = 1000.005, abatimento = 0.125, despesas = 0.005 WHERE sequencial_titulo_pagar = 1002;"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET valor = 1035.005 WHERE id_titulo_pagar_modalidade = 11002;"
     "UPDATE skorv_fin.titulo_pagar SET desconto = 2.5, tipo_desconto = NULL, data_desconto = '20/12/2024' "
     "  WHERE sequencial_titulo_pagar = 1004;"
     "UPDATE skorv_fin.titulo_pagar SET abatimento = 10.015, data_desconto = NULL WHERE sequencial_titulo_pagar = 1001;"
     "UPDATE skorv_fin.titulo_pagar SET despesas = 12.345, multa = 1.005 WHERE sequencial_titulo_pagar = 1006"},
    {"modalidades_05_07_08",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET modalidade_pagamento = '05', digito_conta_fornecedor = ' X', tipo_conta = 'PP' "
     "  WHERE id_titulo_pagar_modalidade = 11001;"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET modalidade_pagamento = '07', finalidade_doc = NULL, campo_livre = 'ç' "
     "  WHERE id_titulo_pagar_modalidade = 11002;"
     "UPDATE skorv_fin.titulo_pagar SET tipo_conta = '7' WHERE sequencial_titulo_pagar = 1002"},
    {"modalidade_08_e_origem",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET modalidade_pagamento = '08', digito_agencia_fornecedor = NULL "
     "  WHERE id_titulo_pagar_modalidade = 11002;"
     "UPDATE skorv_fin.titulo_pagar SET origem = 'L' WHERE sequencial_titulo_pagar IN (1001, 1002)"},
    {"boletos_em_minusculas",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET campo_livre = 'abcdeçfghij1234567890klmnopq', moeda = 'r' "
     "  WHERE id_titulo_pagar_modalidade IN (11003, 11006);"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET codigo_motivo_alegacao = 'é', reconhecimento_divida = NULL "
     "  WHERE id_titulo_pagar_modalidade = 11006"},
    {"rastreado_do_proprio_banco",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 237, codigo_rastreamento = '  RASTRO 9  ' "
     "  WHERE id_titulo_pagar_modalidade = 11006"},
    {"hora_de_consulta_e_instrucao_nula",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET hora_consulta_saldo = '16/12/2024 23:59:59' WHERE id_titulo_pagar_modalidade = 11001;"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET instrucao = NULL WHERE id_titulo_pagar_modalidade = 11005"},
    {"cheque_sem_digito_da_agencia",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET digito_agencia_fornecedor = NULL WHERE id_titulo_pagar_modalidade = 11005"},
    {"valor_maior_que_o_campo",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET conta_corrente_fornecedor = 12345678901234 WHERE id_titulo_pagar_modalidade = 11001"},
    {"recusas",
     "UPDATE skorv_fin.titulo_pagar_modalidade SET modalidade_pagamento = '09' WHERE id_titulo_pagar_modalidade = 11001;"
     "UPDATE skorv_fin.titulo_pagar SET abatimento = 5000 WHERE sequencial_titulo_pagar = 1002;"
     "UPDATE skorv_fin.titulo_pagar_modalidade SET nosso_numero = ' ', carteira = NULL WHERE id_titulo_pagar_modalidade = 11004"},
};

class EquivalenciaPagfor : public AmbienteRemessa {
protected:
    void SetUp() override
    {
        skorv::clock::pin(QDateTime(QDate(2024, 12, 14), QTime(10, 30)));
        RestauraLotes(conn_);
    }
    void TearDown() override { skorv::clock::unpin(); }

    // The file of batch 1 written inside a transaction rolled back
    // afterwards, once `antes` has run. With `noDialogo`, a file of the same
    // name is there already, so the host's file dialog opens: it runs
    // `releitura` (if any), reads the items again and names another file.
    QByteArray arquivo(const std::function<void()>& antes, bool noDialogo, const std::function<void()>& releitura)
    {
        execOrDie(conn_, QStringLiteral("BEGIN"));
        if (antes)
            antes();
        QTemporaryDir pasta;
        const QString diretorio = pasta.path() + u'/';
        if (noDialogo)
            QFile(pasta.filePath(QStringLiteral("PG141200.REM"))).open(QIODevice::WriteOnly);
        TLotePagamentoEletronico lote;
        MontaLotePagamento(lote, 1, diretorio);
        TLotePagamentoEletronico* variavel = &lote;
        TControleRemessa controle;
        controle.OpenDialog1.OnExecute = [&](TOpenDialog& d) {
            if (releitura)
                releitura();
            lote.Q_Arquivo.close();
            lote.Q_Arquivo.open();
            d.FileName = diretorio + QStringLiteral("OUTRO.REM");
            return true;
        };
        {
            RespondeJanelas janelas;
            EXPECT_NO_THROW(GeraPagamentoEletronicoBradesco(&variavel, &controle));
        }
        execOrDie(conn_, QStringLiteral("ROLLBACK"));
        QFile f(pasta.filePath(noDialogo ? QStringLiteral("OUTRO.REM") : QStringLiteral("PG141200.REM")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }

    // The case's run inside a transaction rolled back afterwards: how it
    // ended, its messages and log (the folder written as "<pasta>/") and
    // every file it left, each after its name.
    QByteArray executa(const Caso& caso)
    {
        execOrDie(conn_, QStringLiteral("BEGIN"));
        if (*caso.alteracao)
            execOrDie(conn_, QString::fromUtf8(caso.alteracao));
        QTemporaryDir pasta;
        const QString diretorio = pasta.path() + u'/';
        const auto semPasta = [&diretorio](QString texto) {
            return texto.replace(diretorio, QStringLiteral("<pasta>/"));
        };
        mensagens_->clear();
        TLotePagamentoEletronico lote;
        MontaLotePagamento(lote, 1, diretorio);
        TControleRemessa controle;
        TLotePagamentoEletronico* variavel = &lote;
        QString fim = QStringLiteral("normal");
        {
            RespondeJanelas janelas;
            try {
                GeraPagamentoEletronicoBradesco(&variavel, &controle);
            } catch (const skorv::EAbort&) {
                fim = QStringLiteral("abortou");
            } catch (const skorv::Exception& e) {
                fim = QStringLiteral("erro: ") + semPasta(e.message());
            }
        }
        QStringList mostradas;
        for (const auto& pedido : mensagens_->requests())
            mostradas << semPasta(pedido.text);
        const QString log = scalar(conn_, QStringLiteral("SELECT string_agg(observacao, '|' ORDER BY data_log, ctid) "
                                                         "FROM skorv_fin.log_remessa_pagfor"));
        execOrDie(conn_, QStringLiteral("ROLLBACK"));

        QByteArray r = "== " + QByteArray(caso.nome) + "\nfim: " + fim.toUtf8() + "\nmensagens: "
                     + mostradas.join(u'|').toUtf8() + "\nlog: " + semPasta(log).toUtf8() + "\n";
        for (const QString& nome : QDir(pasta.path()).entryList(QDir::Files, QDir::Name)) {
            QFile arquivo(pasta.filePath(nome));
            EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
            r += "arquivo " + nome.toUtf8() + "\n" + arquivo.readAll();
        }
        return r;
    }
};

TEST_F(EquivalenciaPagfor, EveryCaseGivesTheBytesRefusalsAndMessagesItAlwaysGave)
{
    QByteArray obtido;
    for (const Caso& caso : kCasos)
        obtido += executa(caso);
    const QByteArray esperado = Arquivo(QStringLiteral("bradesco_pagfor500_casos.txt"));
    if (obtido == esperado)
        return;
    // Kept in the build folder for a look; the expected file is never touched.
    QFile copia(QStringLiteral(SKORV_BINARY_DIR "/obtido_bradesco_pagfor500_casos.txt"));
    if (copia.open(QIODevice::WriteOnly))
        copia.write(obtido);
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    QByteArray caso;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x.startsWith("== "))
            caso = x;
        if (x != y) {
            ADD_FAILURE() << caso.toStdString() << ", line " << i + 1 << ":\n  expected: " << x.toStdString()
                          << "\n  obtained: " << y.toStdString();
            return;
        }
    }
    ADD_FAILURE() << "the files differ";
}

// The lines that the check pass built belong to the rows it read: items read
// again before the file is written (here by the host while its file dialog
// is open) are written as read again, as a run on those rows from the start
// writes them.
TEST_F(EquivalenciaPagfor, ItemsReadAgainBeforeTheFileAreWrittenAsReadAgain)
{
    const auto novoNome = [] {
        execOrDie(conn_, QStringLiteral(
                             "UPDATE skorv_mat.fornecedor SET razao_social = 'Outro Nome Ltda' WHERE codigo_fornecedor = 100"));
    };
    const QByteArray desdeOInicio = arquivo(novoNome, false, {});
    EXPECT_TRUE(desdeOInicio.contains("OUTRO NOME LTDA"));
    EXPECT_EQ(arquivo({}, true, novoNome), desdeOInicio);
}

// A batch large enough to be built on several threads, names in and out of
// the code page included: its file is the one the same rows give when every
// line is built item by item while the file is written (here because the
// host reads the items again while its file dialog is open).
TEST_F(EquivalenciaPagfor, ALargeBatchGivesTheFileItsItemsGiveOneByOne)
{
    constexpr int kCopias = 200;
    const auto carrega = [] {
        execOrDie(conn_, QString::fromUtf8(kCasos[1].alteracao));
        execOrDie(conn_, QStringLiteral("INSERT INTO skorv_fin.item_pagamento_eletronico "
                                        "  (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, "
                                        "   id_titulo_pagar_modalidade) "
                                        "SELECT 100000 + 10 * g + row_number() OVER (PARTITION BY g ORDER BY i.sequencial_item_pagamento), "
                                        "       i.sequencial_pagamento, i.sequencial_titulo_pagar, i.id_titulo_pagar_modalidade "
                                        "  FROM skorv_fin.item_pagamento_eletronico i CROSS JOIN generate_series(1, %1) g "
                                        " WHERE i.sequencial_pagamento = 1")
                                     .arg(kCopias));
    };
    const QByteArray umAUm = arquivo(carrega, true, {});
    // Header, the fixture's seven items and their copies, trailer.
    EXPECT_EQ(umAUm.count("\r\n"), 2 + 7 + 6 * kCopias);
    EXPECT_TRUE(umAUm.contains("RUA SAO JOAO, NO 5"));
    EXPECT_EQ(arquivo(carrega, false, {}), umAUm);
}

} // namespace
