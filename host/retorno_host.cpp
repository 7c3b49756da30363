/*
 * Calls one return export on a screen object built here, then prints the state the call left in
 * it. The connection is attached before the call, and the screen is read only after it.
 */
#include "host/retorno_host.h"

#include "host/resposta_host.h"
#include "hostapi/TProcessamentoRetorno.h"
#include "platform/db/database.h"

#include <QStringList>

int runReturnExport(const HostRun& run, void* exportSymbol)
{
    QTextStream& out = *run.out;
    if (run.args.isEmpty()) {
        out << "retorno: informe o arquivo de retorno depois de \"--\"\n";
        return 2;
    }

    // The host's own database component: the screen's item query runs on it.
    skorv::db::Database dataBase(QStringLiteral("Data_Base"));
    dataBase.attach(run.conn);

    TProcessamentoRetorno tela;
    tela.Edit2.Text = run.args.first();
    // The export takes the address of a pointer, so the screen needs a named pointer variable that
    // outlives the call.
    TProcessamentoRetorno* variavel = &tela;
    {
        // A reader's warning is printed and confirmed, as nobody sits here.
        RespostaAutomatica resposta(out);
        reinterpret_cast<void (*)(TProcessamentoRetorno**)>(exportSymbol)(&variavel);
    }

    // The automatic answerer ended with the block above, so nothing confirms dialogs from here on.
    out << "TipoConfirmacao: " << tela.TipoConfirmacao << "\n";
    out << "Label8: " << tela.Label8.Caption << "\n";
    out << "b_processa: " << (tela.b_processa.Enabled ? "habilitado" : "desabilitado") << "\n";

    skorv::db::DataSet& linhas = tela.Q_Retorno;
    out << "Linhas: " << linhas.recordCount() << "\n";
    QStringList nomes;
    // The same name list drives the heading and each row, which keeps their columns aligned.
    for (int c = 0; c < TLinhaRetorno::QuantidadeColunas; ++c)
        nomes << TLinhaRetorno::nome(TLinhaRetorno::Coluna(c));
    out << nomes.join(u';') << "\n";
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        QStringList valores;
        for (const QString& nome : nomes)
            valores << linhas.fieldByName(nome).asString();
        out << valores.join(u';') << "\n";
    }
    dataBase.detach();
    return 0;
}
