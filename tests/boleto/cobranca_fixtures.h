/*
 * Supplies test data and file comparison for the tests of bank collection files. preenchePessoa
 * and preencheCedente fill a title with fixed people and accounts, and comparaArquivo checks a
 * written file against its golden one. For input files, linhasDe and escreve work as a pair: one
 * strips the CR LF from golden records and the other puts it back, so a test can change a record
 * in between.
 */
#pragma once

#include "boleto/BolCobranca.h"
#include "boleto/BolTitulo.h"
#include "fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skorv::boleto::test {

// kSacados fills this struct by position, so the order of the fields cannot change without
// changing that table.
struct Pessoa {
    TTipoInscricao tipo;
    const char* documento;
    const char* nome;
    const char* rua;
    const char* numero;
    const char* complemento;
    const char* bairro;
    const char* cep;
    const char* cidade;
    const char* estado;
};

// The payers of the collection files under data/.
inline const Pessoa kSacados[] = {
    {tiPessoaFisica, "12345678901", "José da Silva Ção", "Rua das Flores", "123", "Apto 4", "Centro", "01310100",
     "São Paulo", "SP"},
    {tiPessoaJuridica, "98765432000110", "Comércio Irmãos Ávila S/A", "Avenida Brasil", "4500", "",
     "Jardim América do Sul", "20040002", "Rio de Janeiro", "RJ"},
    {tiOutro, "ABC123", "Fundação Cultural", "Praça XV", "s/n", "Sala 2", "Centro", "12345", "Niterói", "R"},
};

// Writes only the fields that Pessoa has; anything else in `p` keeps its value.
inline void preenchePessoa(TBolPessoa& p, const Pessoa& d)
{
    p.TipoInscricao = d.tipo;
    p.NumeroCPFCGC = QString::fromUtf8(d.documento);
    p.Nome = QString::fromUtf8(d.nome);
    p.Endereco.Rua = QString::fromUtf8(d.rua);
    p.Endereco.Numero = QString::fromUtf8(d.numero);
    p.Endereco.Complemento = QString::fromUtf8(d.complemento);
    p.Endereco.Bairro = QString::fromUtf8(d.bairro);
    p.Endereco.CEP = QString::fromUtf8(d.cep);
    p.Endereco.Cidade = QString::fromUtf8(d.cidade);
    p.Endereco.Estado = QString::fromUtf8(d.estado);
}

// The payee of the files: a company with its account at `banco`.
inline void preencheCedente(TBolTitulo& t, const char* banco, const char* agencia, const char* digitoAgencia,
                            const char* conta, const char* digitoConta)
{
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Cedente.Nome = QStringLiteral("Empresa Exemplo Ltda");
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(QString::fromUtf8(banco));
    c.CodigoAgencia = QString::fromUtf8(agencia);
    c.DigitoAgencia = QString::fromUtf8(digitoAgencia);
    c.NumeroConta = QString::fromUtf8(conta);
    c.DigitoConta = QString::fromUtf8(digitoConta);
}

inline QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // An unreadable file yields a text instead of an error, so it turns up as a mismatch in
    // comparaArquivo.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("(cannot read ") + caminho.toUtf8() + ")";
    return f.readAll();
}

inline QString dados(const char* nome) { return QStringLiteral(SKORV_TEST_DATA_DIR "/") + QString::fromUtf8(nome); }

// Compares a written file with its golden byte for byte; a mismatch names the
// record (from 1) and the first differing column (from 1).
inline void comparaArquivo(const QString& escrito, const char* golden)
{
    const QByteArray atual = conteudo(escrito);
    const QByteArray esperado = conteudo(dados(golden));
    if (atual == esperado)
        return;
    // Splitting at LF leaves the CR at the end of each record, so a wrong line end counts as a
    // difference too.
    const QList<QByteArray> a = atual.split('\n');
    const QList<QByteArray> e = esperado.split('\n');
    for (qsizetype r = 0; r < std::max(a.size(), e.size()); ++r) {
        const QByteArray la = r < a.size() ? a[r] : QByteArray("(missing)");
        const QByteArray le = r < e.size() ? e[r] : QByteArray("(missing)");
        if (la == le)
            continue;
        qsizetype col = 0;
        // Stops at the first unequal byte or at the end of the shorter record: ABC against ABD
        // stops at index 2 and is reported as column 3, and so is AB against ABC.
        while (col < la.size() && col < le.size() && la[col] == le[col])
            ++col;
        ADD_FAILURE() << golden << ": record " << r + 1 << " differs from column " << col + 1 << "\n  expected: \""
                      << le.mid(col, 40).toStdString() << "\"\n  actual:   \"" << la.mid(col, 40).toStdString() << "\"";
        return;
    }
    ADD_FAILURE() << golden << ": files differ";
}

class CobrancaTest : public BoletoTest {
protected:
    QString arquivo(const char* nome) const { return dir_.filePath(QString::fromUtf8(nome)); }
    // Writes lines (CR LF after each) into a work file and returns its path.
    QString escreve(const char* nome, const QList<QByteArray>& linhas) const
    {
        QFile f(arquivo(nome));
        if (f.open(QIODevice::WriteOnly))
            for (const QByteArray& l : linhas)
                f.write(l + "\r\n");
        return f.fileName();
    }
    // The lines of a golden file, without their line ends.
    static QList<QByteArray> linhasDe(const char* golden)
    {
        // The LF after the last record leaves an empty piece, which is dropped; the others then
        // lose their last byte, the CR. Two records AB and CD, each ended by CR LF, come back as
        // AB and CD. Golden files read here must therefore use CR LF, or a byte of data would be
        // cut.
        QList<QByteArray> linhas = conteudo(dados(golden)).split('\n');
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        for (QByteArray& l : linhas)
            l.chop(1);
        return linhas;
    }

    // Removed with its files when the fixture is destroyed; each test gets a new fixture, so no
    // work file carries over.
    QTemporaryDir dir_;
};

} // namespace skorv::boleto::test
