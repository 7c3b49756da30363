#include "boleto/BolArquivos.h"

#include "boleto/BolRotinas.h"
#include "platform/core/errors.h"

namespace skorv::boleto::arquivos {
namespace {

QDate ouDiaZero(const QDate& data) { return data.isValid() ? data : QDate(1899, 12, 30); }

bool soDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool soCaractere(const QString& texto, QChar c)
{
    for (const QChar x : texto)
        if (x != c)
            return false;
    return true;
}

} // namespace

QString T(const QString& texto) { return PrepararTexto(texto); }

QString ddmmyy(const QDate& data) { return ouDiaZero(data).toString(QStringLiteral("ddMMyy")); }

QString ddmmyyyy(const QDate& data) { return ouDiaZero(data).toString(QStringLiteral("ddMMyyyy")); }

QString hhmmss(const QDateTime& momento)
{
    return momento.isValid() ? momento.time().toString(QStringLiteral("HHmmss")) : QStringLiteral("000000");
}

QString CodigoInscricao(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica:
        return QStringLiteral("01");
    case tiPessoaJuridica:
        return QStringLiteral("02");
    default:
        return QStringLiteral("03");
    }
}

QString InstrucoesEmUmaLinha(const QStringList& instrucoes) { return instrucoes.join(QStringLiteral("  ")); }

void RecusaLinha(int linha, const QString& motivo)
{
    throw Exception(QStringLiteral("Linha %1 do retorno: %2").arg(linha).arg(motivo));
}

LinhaRetorno::LinhaRetorno(const QString& texto, int numero, int tamanhoRegistro)
    : texto_(texto), numero_(numero)
{
    if (texto.size() != tamanhoRegistro)
        RecusaLinha(numero, QStringLiteral("o registro tem %1 caracteres; o layout tem %2")
                                .arg(texto.size())
                                .arg(tamanhoRegistro));
}

QString LinhaRetorno::campo(int primeira, int ultima) const
{
    return texto_.mid(primeira - 1, ultima - primeira + 1);
}

void LinhaRetorno::recusaCampo(int primeira, int ultima, const char* nome, const QString& oQue) const
{
    throw EConvertError(QStringLiteral("Linha %1 do retorno: o campo %2 (posições %3 a %4) não é %5: \"%6\"")
                            .arg(numero_)
                            .arg(QString::fromLatin1(nome))
                            .arg(primeira)
                            .arg(ultima)
                            .arg(oQue, campo(primeira, ultima)));
}

qint64 LinhaRetorno::numeroInteiro(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima);
    if (!soDigitos(texto))
        recusaCampo(primeira, ultima, nome, QStringLiteral("um número"));
    return texto.toLongLong();
}

qint64 LinhaRetorno::numeroAparado(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima).trimmed();
    if (!soDigitos(texto))
        recusaCampo(primeira, ultima, nome, QStringLiteral("um número"));
    return texto.toLongLong();
}

money::Currency LinhaRetorno::valor(int primeira, int ultima, const char* nome) const
{
    return money::Currency::fromRaw(numeroInteiro(primeira, ultima, nome) * 100);
}

money::Currency LinhaRetorno::valorAparado(int primeira, int ultima, const char* nome) const
{
    return money::Currency::fromRaw(numeroAparado(primeira, ultima, nome) * 100);
}

QDate LinhaRetorno::data(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima);
    const int largura = ultima - primeira + 1;
    QDate d;
    if (soDigitos(texto) && (largura == 6 || largura == 8)) {
        int ano = texto.mid(4).toInt();
        if (largura == 6)
            ano += ano > 69 ? 1900 : 2000;
        d = QDate(ano, texto.mid(2, 2).toInt(), texto.left(2).toInt());
    }
    if (!d.isValid())
        recusaCampo(primeira, ultima, nome, QStringLiteral("uma data válida"));
    return d;
}

QDate LinhaRetorno::dataOpcional(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima);
    if (soCaractere(texto, u'0') || soCaractere(texto, u' '))
        return {};
    return data(primeira, ultima, nome);
}

} // namespace skorv::boleto::arquivos
