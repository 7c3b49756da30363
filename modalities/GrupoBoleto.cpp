/*
 * Runs the boleto part of a bank tab: the supplier bank, the barcode type, the barcode itself and
 * the grid that shows the fields cut from it. Leaving the bank finds a standard type and goes on
 * to the type's exit, which writes the type's label and rebuilds the grid. A barcode is checked,
 * split by the layout configured for the row's type and the chosen layout kind, and written to the
 * modality row; the grid is then reloaded from that row. Values edited in the grid travel back
 * through SetaValorCampoBoleto. The controls differ per tab and are found by the names in its
 * PerfilBoleto.
 */
#include "modalities/GrupoBoleto.h"

#include "forms/C_PesquisaGlobal.h"
#include "modalities/CodigoBarras.h"
#include "modalities/RegrasTela.h"
#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/ModalidadeTituloSql.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QStringList>

using namespace skorv;
using namespace skorv::ui;

namespace skorv::modalidades {

namespace {

// Blank text counts as empty, so a field holding only spaces is treated like a null one.
bool vazio(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// Tells which columns pass through the grid as "."-decimal text; Integer and LargeInt columns are
// not among them and use their plain string form.
bool flutuante(const db::Field& f)
{
    return f.dataType() == db::FieldType::Float;
}

// A column of the modality row that a layout may fill.
db::Field* coluna(db::DataSet& linha, const QString& nome)
{
    // The name comes from configuration, so it must be both an accepted modality column and
    // present in the row; otherwise the answer is null and callers have to test for it.
    return payables::ColunaModalidade(nome) ? linha.findField(nome) : nullptr;
}

} // namespace

// When several types of the bank are marked as standard, the lowest ID_TIPO_CODBAR wins; 0 means
// that there is none.
double GrupoBoleto::TipoCodBarPadrao(double banco)
{
    db::Query q;
    q.setSqlText(QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM SKORV_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = "
                                ":codigo_banco AND CODIGO_BARRA_PADRAO = 1 ORDER BY ID_TIPO_CODBAR"));
    q.paramByName(QStringLiteral("codigo_banco")).setAsFloat(banco);
    q.open();
    return q.isEmpty() ? 0 : q.field(0).asFloat();
}

// Splits the code in the tab's barcode edit into the row and then shows the outcome in the grid.
// An empty edit or a lone "!" counts as no code and leaves both as they are.
void GrupoBoleto::SetarCodBarraBoleto()
{
    const DefinicaoAba* aba = tela_.abaDaLinha();
    if (!aba || !aba->boleto)
        return;
    const QString texto = tela_.controle<QLineEdit>(aba->boleto->codigo)->text();
    if (texto.isEmpty() || texto == QLatin1String("!"))
        return;
    try {
        divide(*aba->boleto, texto);
    } catch (...) {
        // The grid is rebuilt on failure as well, so it shows what the row really holds, and the
        // error then goes on to the caller.
        CarregaCamposCodBar();
        throw;
    }
    CarregaCamposCodBar();
}

// Cuts the text by the configured layout and stores the pieces in the row. The work goes from
// checking the length to converting every piece and only then to writing, so the steps must keep
// this order for a refused code to leave the row unchanged.
void GrupoBoleto::divide(const PerfilBoleto& p, const QString& texto)
{
    db::DataSet& l = tela_.linha();
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #6018 */ V.*, (SELECT MAX(X.POSICAO + X.TAMANHO - 1) FROM SKORV_FIN.V_CONFIG_BOLETO X\n"
        "                              WHERE X.ID_TIPO_CODBAR = V.ID_TIPO_CODBAR AND X.TIPO = V.TIPO) posicao_maxima\n"
        "  FROM SKORV_FIN.V_CONFIG_BOLETO V\n"
        " WHERE V.ID_TIPO_CODBAR = :id_tipo_codbar AND V.TIPO = :tipo\n"
        " ORDER BY V.ORDEM"));
    q.paramByName(QStringLiteral("id_tipo_codbar")).setAsFloat(l.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asFloat());
    // The index of the chosen layout kind is itself the TIPO value in the configuration, so the
    // order of the radio items matters.
    q.paramByName(QStringLiteral("tipo")).setAsInteger(tela_.controle<RadioGroup>(p.layout)->itemIndex());
    q.open();
    // A type without a configured layout is not an error: nothing is split.
    if (q.isEmpty())
        return;
    // posicao_maxima is the last position that the layout reaches: a field at 34 with 14
    // characters ends at 34 + 14 - 1 = 47, so a 44-character text is refused.
    const int maxima = int(q.fieldByName(QStringLiteral("posicao_maxima")).asInteger());
    if (texto.size() < maxima) {
        MessageDlg(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                                  "parametrização desse banco!\rExistem campos parametrizados que vão até a posição ")
                       + QString::number(maxima) + QStringLiteral(" e o código de barras informado possui apenas ")
                       + QString::number(texto.size()) + QStringLiteral(" posições."),
                   MsgDlgType::Error, mbOK);
        // The code below counts on Abort not returning; going on would cut short or empty pieces.
        Abort();
    }
    QList<CampoLeiaute> leiaute;
    for (q.first(); !q.eof(); q.next())
        leiaute.append({q.fieldByName(QStringLiteral("NOME_CAMPO")).asString().trimmed(),
                        int(q.fieldByName(QStringLiteral("POSICAO")).asInteger()),
                        int(q.fieldByName(QStringLiteral("TAMANHO")).asInteger())});
    // Every piece is converted before the row changes: a bad one changes nothing.
    const QList<ValorCampo> valores = DivideCodigo(texto, leiaute, [&](const QString& nome, db::FieldType& tipo) {
        // A null answer makes DivideCodigo raise its invalid-field error, so configuration cannot
        // reach a column outside the accepted ones.
        db::Field* f = coluna(l, nome);
        if (f)
            tipo = f->dataType();
        return f != nullptr;
    });
    // DivideCodigo has merged repeated names, so each column appears once in the list and is
    // cleared and set once.
    for (const ValorCampo& v : valores)
        l.fieldByName(v.nome).clear();
    for (const ValorCampo& v : valores)
        l.fieldByName(v.nome).setValue(v.valor);
}

// Rebuilds the grid from the configured fields and the row's present values. It reads the row and
// never writes it, so it can run after any change of bank, type or layout kind.
void GrupoBoleto::CarregaCamposCodBar()
{
    const DefinicaoAba* aba = tela_.abaDaLinha();
    if (!aba || !aba->boleto)
        return;
    db::DataSet& l = tela_.linha();
    const db::Field& tipo = l.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // Without a barcode type there is no layout to look up, and the grid is left as it was.
    if (tipo.isNull())
        return;
    db::Query pares;
    // Grouping gives one grid line for each description and column pair, even when the layout cuts
    // that column in several pieces; MIN(ORDEM) places it where its first piece stands.
    pares.setSqlText(QStringLiteral(
        "SELECT /*PRG #6018 */ DESCRICAO, NOME_CAMPO FROM SKORV_FIN.V_CONFIG_BOLETO\n"
        " WHERE NVL(ID_TIPO_CODBAR, 0) = :id_tipo_codbar AND TIPO = :tipo\n"
        " GROUP BY DESCRICAO, NOME_CAMPO ORDER BY MIN(ORDEM)"));
    pares.paramByName(QStringLiteral("id_tipo_codbar")).setAsFloat(tipo.asFloat());
    pares.paramByName(QStringLiteral("tipo")).setAsInteger(tela_.controle<RadioGroup>(aba->boleto->layout)->itemIndex());
    pares.open();
    db::Query& grade = *tela_.Q_Grid;
    // Closed before the test for an empty layout, so a type without fields leaves a closed grid
    // instead of the previous type's lines.
    grade.close();
    if (pares.isEmpty())
        return;
    QStringList linhas;
    QList<QStringList> valores;
    int n = 0;
    // Each field adds one copy of the SQL_Boleto template, with its quoted markers replaced by
    // parameters numbered from 1. Two fields give two SELECTs joined by UNION ALL, using
    // :VALOR_CAMPO1 and :VALOR_CAMPO2.
    for (pares.first(); !pares.eof(); pares.next()) {
        ++n;
        const QString nome = pares.fieldByName(QStringLiteral("NOME_CAMPO")).asString().trimmed();
        // A single space stands for an empty text value or a name that is not an accepted column;
        // an empty number shows "0" instead.
        QString valor = QStringLiteral(" ");
        if (db::Field* f = coluna(l, nome)) {
            if (flutuante(*f))
                valor = f->isNull() ? QStringLiteral("0") : TextoNumeroGrade(f->asFloat());
            else if (!f->asString().isEmpty())
                valor = f->asString();
        }
        // The texts go in as bound values, never as SQL.
        linhas << QString(tela_.SQL_Boleto)
                      .replace(QStringLiteral("'/*DESCRICAO_CAMPO*/'"),
                               QStringLiteral("CAST(:DESCRICAO_CAMPO%1 AS VARCHAR(100))").arg(n))
                      .replace(QStringLiteral("'/*VALOR_CAMPO*/'"), QStringLiteral("CAST(:VALOR_CAMPO%1 AS VARCHAR(100))").arg(n))
                      .replace(QStringLiteral("'/*NOME_CAMPO*/'"), QStringLiteral("CAST(:NOME_CAMPO%1 AS VARCHAR(30))").arg(n));
        valores << QStringList{pares.fieldByName(QStringLiteral("DESCRICAO")).asString(), valor, nome};
    }
    grade.setSqlText(linhas.join(QStringLiteral("\n UNION ALL ")));
    // valores counts from 0 and the parameter names from 1, hence i + 1.
    for (int i = 0; i < valores.size(); ++i) {
        grade.paramByName(QStringLiteral("DESCRICAO_CAMPO%1").arg(i + 1)).setAsString(valores[i][0]);
        grade.paramByName(QStringLiteral("VALOR_CAMPO%1").arg(i + 1)).setAsString(valores[i][1]);
        grade.paramByName(QStringLiteral("NOME_CAMPO%1").arg(i + 1)).setAsString(valores[i][2]);
    }
    grade.open();
}

// Copies the grid's current line into the row column that it names. Lines whose name is blank or
// not an accepted column are skipped, so they can be shown but never stored.
void GrupoBoleto::escreveGrade()
{
    db::Query& grade = *tela_.Q_Grid;
    const QString nome = grade.fieldByName(QStringLiteral("NOME_CAMPO")).asString().trimmed();
    db::Field* f = nome.isEmpty() ? nullptr : coluna(tela_.linha(), nome);
    if (!f)
        return;
    const QString valor = grade.fieldByName(QStringLiteral("VALOR_CAMPO")).asString();
    // Numbers travel through the grid with "." as the decimal point.
    if (flutuante(*f)) {
        // NumeroDaGrade raises an error on a blank text, so an emptied number is stored as null
        // before it gets there.
        if (valor.trimmed().isEmpty())
            f->clear();
        else
            f->setAsFloat(NumeroDaGrade(valor));
    } else {
        f->setAsString(valor);
    }
}

void GrupoBoleto::SetaValorCampoBoleto(bool todosCampos)
{
    db::Query& grade = *tela_.Q_Grid;
    if (!tela_.MainTable || !tela_.editandoLinha() || !grade.active() || grade.isEmpty())
        return;
    if (!todosCampos) {
        escreveGrade();
        return;
    }
    for (grade.first(); !grade.eof(); grade.next())
        escreveGrade();
}

// ------------------------------------------------------------ handlers

void GrupoBoleto::exigeBancoFornecedor(const PerfilBoleto& p)
{
    // Callers go on as if a bank were given, so this must not return to them: Abort ends the
    // handler after the message and the move of focus.
    MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
               QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
    moveFocus(tela_.controle<QWidget>(p.banco));
    Abort();
}

// Shows the bank's name, proposes the bank's standard barcode type when needed and finishes
// through tipoSaida. An empty bank therefore ends in that method's warning and Abort.
void GrupoBoleto::bancoSaida(const DefinicaoAba& aba)
{
    const PerfilBoleto& p = *aba.boleto;
    db::DataSet& l = tela_.linha();
    db::Field& banco = l.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    auto* nome = tela_.controle<QLabel>(p.nomeBanco);
    try {
        nome->setText(TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(banco.value()));
    } catch (const std::exception&) {
        // Unless the profile asks for the error, a failed look-up leaves the label as it was and
        // the rest of the exit still runs.
        if (p.mostraErroNome)
            throw;
    }
    // This only informs: the exit continues with the type and the grid.
    if (p.avisaBanco && nome->text().isEmpty() && !vazio(banco)) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), MsgDlgType::Error, mbOK);
        moveFocus(tela_.controle<QWidget>(p.banco));
    }
    // NovoCodBanco remembers the last bank for which a standard type was sought. If it holds 1 and
    // the field now holds 237, the type is looked up; leaving the edit again with 237 does not
    // repeat it, so a type chosen by hand since then is kept.
    const bool outroBanco = !tela_.controle<QLineEdit>(p.banco)->text().trimmed().isEmpty()
                            && banco.asFloat() != tela_.NovoCodBanco;
    if (outroBanco || vazio(l.fieldByName(QStringLiteral("ID_TIPO_CODBAR")))) {
        const double tipo = TipoCodBarPadrao(banco.asFloat());
        tela_.NovoCodBanco = banco.asFloat();
        // A result of 0, or a row that is not being edited, leaves the row's type alone.
        if (tipo > 0 && tela_.editandoLinha())
            l.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(tipo);
    }
    tipoSaida(aba);
}

// Writes the label of the row's barcode type and rebuilds the grid. The type is sought together
// with the bank, so one that belongs to another bank gives an empty label.
void GrupoBoleto::tipoSaida(const DefinicaoAba& aba)
{
    const PerfilBoleto& p = *aba.boleto;
    db::DataSet& l = tela_.linha();
    const db::Field& banco = l.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (vazio(banco))
        exigeBancoFornecedor(p);
    try {
        db::Query q;
        q.setSqlText(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM SKORV_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = "
                                    ":id_tipo_codbar AND CODIGO_BANCO = :codigo_banco"));
        // The type is declared first because a row without a barcode type assigns no value to this
        // parameter.
        q.paramByName(QStringLiteral("id_tipo_codbar")).setDataType(db::FieldType::Float);
        const db::Field& tipo = l.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
        if (!tipo.isNull())
            q.paramByName(QStringLiteral("id_tipo_codbar")).setAsFloat(tipo.asFloat());
        q.paramByName(QStringLiteral("codigo_banco")).setAsFloat(banco.asFloat());
        q.open();
        tela_.controle<QLabel>(p.nomeTipo)->setText(q.isEmpty() ? QString() : q.field(0).asString());
    } catch (const std::exception&) {
        if (p.mostraErroNome)
            throw;
    }
    // Outside the try block, so errors in building the grid are shown whatever the profile says.
    CarregaCamposCodBar();
}

void GrupoBoleto::pesquisaTipo(const DefinicaoAba& aba, bool exigeBanco)
{
    const PerfilBoleto& p = *aba.boleto;
    db::DataSet& l = tela_.linha();
    tela_.controle<QWidget>(p.tipo)->setFocus(Qt::OtherFocusReason);
    const db::Field& banco = l.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // With exigeBanco a missing bank ends the search with no message; otherwise the search opens
    // and the bank parameter stays typed but without a value.
    if (exigeBanco && vazio(banco)) {
        tela_.controle<QWidget>(p.banco)->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    const QVariant escolhido = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\" FROM "
                       "SKORV_FIN.TIPO_CODBAR WHERE Codigo_Banco = :codigo_banco AND descricao LIKE :wordsearch"),
        2, true, [&](db::Query& q) {
            db::Param& b = q.paramByName(QStringLiteral("codigo_banco"));
            b.setDataType(db::FieldType::Float);
            if (!banco.isNull())
                b.setAsFloat(banco.asFloat());
        });
    // Nothing chosen: the row, the label and the grid stay as they are.
    if (escolhido.isNull())
        return;
    l.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(escolhido);
    tipoSaida(aba);
}

// Checks the barcode when its edit is left. The check covers only the modalities listed in the
// profile and a text that is not empty; a refusal shows its message and aborts before the row is
// changed.
void GrupoBoleto::codigoSaida(const DefinicaoAba& aba)
{
    const PerfilBoleto& p = *aba.boleto;
    const QString texto = tela_.controle<QLineEdit>(p.codigo)->text();
    if (p.exigeBanco && tela_.controle<QLineEdit>(p.banco)->text().trimmed().isEmpty() && !texto.trimmed().isEmpty())
        exigeBancoFornecedor(p);
    // The second item of the layout radio means the 47-digit typeable line; any other state is
    // read as the 44-digit barcode.
    const bool linhaDigitavel = tela_.controle<RadioGroup>(p.layout)->itemIndex() == 1;
    const QString codigo = tela_.linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    if (RegrasTela::contem(p.verificadas, codigo) && !texto.isEmpty()) {
        const QString recusa = RecusaCodigo(texto, linhaDigitavel);
        if (!recusa.isEmpty()) {
            MessageDlg(recusa, MsgDlgType::Error, mbOK);
            Abort();
        }
        // CODIGO_BARRA_BOLETO receives the barcode form in both cases. The conversion relies on
        // RecusaCodigo having just accepted the line's length and digits.
        if (p.guardaCodigo && tela_.editandoLinha())
            tela_.linha()
                .fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                .setAsString(linhaDigitavel ? LinhaDigitavelParaCodigoBarra(texto) : texto);
    }
    // Leaving the edit splits only a typeable line; a barcode is split when Enter reaches
    // codigoTecla.
    if (linhaDigitavel)
        codigoEnter(p);
}

// Shared by the exit and the Enter key, so both apply the same test before the split.
void GrupoBoleto::codigoEnter(const PerfilBoleto& p)
{
    QString texto = tela_.controle<QLineEdit>(p.codigo)->text();
    if (p.apara)
        texto = texto.trimmed();
    if (!texto.isEmpty() && texto != QLatin1String("!"))
        SetarCodBarraBoleto();
}

void GrupoBoleto::codigoTecla(const DefinicaoAba& aba, int& tecla)
{
    if (tecla == VK_RETURN)
        codigoEnter(*aba.boleto);
}

void GrupoBoleto::limpa(const DefinicaoAba& aba)
{
    auto* codigo = tela_.controle<QLineEdit>(aba.boleto->codigo);
    codigo->clear();
    codigo->setFocus(Qt::OtherFocusReason);
}

// Puts the chosen item's text in the caption and reloads the grid, since the layout kind is part
// of the key by which the fields are found.
void GrupoBoleto::layoutClique(const DefinicaoAba& aba)
{
    const PerfilBoleto& p = *aba.boleto;
    auto* layout = tela_.controle<RadioGroup>(p.layout);
    tela_.controle<QLabel>(p.legenda)->setText(layout->items().value(layout->itemIndex()));
    // bancoSaida reloads the grid itself at its end. With an empty bank it would stop at the
    // missing-bank warning, so the grid is loaded directly instead.
    if (p.layoutPeloBanco && !vazio(tela_.linha().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))))
        bancoSaida(aba);
    else
        CarregaCamposCodBar();
}

} // namespace skorv::modalidades
