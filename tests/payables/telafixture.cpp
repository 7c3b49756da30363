/*
 * Prepares the screen tests of the payables and opens the title editor the way the contract
 * screens do. The fixture pins the clock to the database's date and owns the two global search
 * forms between SetUp and TearDown. The two contract functions build a hidden title list, lock the
 * editor for a contract's title and show it modally, while the test's callback acts on it from
 * inside the modal loop. They return once the editor has closed, and the list is destroyed with
 * them.
 */
#include "tests/payables/telafixture.h"

#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "platform/core/clock.h"
#include "platform/db/query.h"
#include "platform/ui/controls.h"

#include <QDir>

namespace skorv::test {

void TelaTest::SetUp()
{
    // Comes first because the date below is read from the database.
    PayablesTest::SetUp();
    // Taken from the database rather than the machine, so that SQL using current_date and code
    // using the pinned clock agree on the day.
    hoje = QDate::fromString(gravado(QStringLiteral("select to_char(current_date, 'YYYY-MM-DD')")), Qt::ISODate);
    clock::pin(QDateTime(hoje, QTime(10, 0)));
    F_PesquisaGlobal = ui::Form::create<TF_PesquisaGlobal>();
    F_PesquisaGlobal5 = ui::Form::create<TF_PesquisaGlobal5>();
}

void TelaTest::TearDown()
{
    // The forms go before the check for visible windows and the base teardown, which also lets the
    // clock go, comes last. The pointers are emptied so that nothing finds a deleted form between
    // tests.
    delete F_PesquisaGlobal;
    F_PesquisaGlobal = nullptr;
    delete F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
    PayablesTest::TearDown();
}

// Makes the folder if needed and returns the path for the picture; saving it is left to the
// caller.
QString TelaTest::imagem(const QString& nome)
{
    QDir().mkpath(QStringLiteral(SKORV_BINARY_DIR "/screenshots"));
    return QStringLiteral(SKORV_BINARY_DIR "/screenshots/") + nome + QStringLiteral(".png");
}

// The list as the contract screens create it: hidden, its text kept as the
// filter's base, the companies open, the query on `chave`.
TF_Titulo_Pagar* CriaListaTitulos(QWidget* dono, double chave)
{
    auto* lista = ui::Form::create<TF_Titulo_Pagar>(dono);
    F_Titulo_Pagar = lista;
    // Copied before anything can add a filter, since later filters are built on this text.
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->sqlText();
    lista->Q_Empresa->open();
    db::Query& q = *lista->Q_TituloPagar;
    // Closed while the parameters are set, so that opening it runs the query with all of them in
    // place.
    q.close();
    q.paramByName(QStringLiteral("chave")).setAsFloat(chave);
    q.paramByName(QStringLiteral("empresa")).setAsInteger(0);
    q.paramByName(QStringLiteral("Usuario")).setAsString(UsuarioBanco());
    for (const char* s : {"aberto", "liquidado", "vencido"})
        q.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
    q.open();
    return lista;
}

namespace {

// ShowModal blocks until the editor closes, so the callback has to be registered before it and
// runs inside its event loop.
void mostra(TF_Titulo_Pagar_Detalhe& detalhe, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& naTela)
{
    whenModal(&detalhe, [&detalhe, naTela] {
        naTela(detalhe);
        // An editor the test meant to close but that stayed open fails the test instead of hanging it.
        QTimer::singleShot(200, &detalhe, [&detalhe] {
            // Reached 200 ms after the callback returned; an editor closed in time ends here
            // without a failure.
            if (!detalhe.isVisible())
                return;
            ADD_FAILURE() << "the editor is still open";
            // The qualified call passes by any override of done in the form, so the modal loop
            // ends even if the form would object.
            detalhe.QDialog::done(0);
        });
    });
    detalhe.ShowModal();
}

} // namespace

// Returns the new title's key, or 0 when the user has no right to the TIT kind and no editor is
// shown. A key other than 0 does not mean the title was saved, since it is returned however the
// editor was closed.
double NovoTituloDoContrato(QWidget* dono, const ContratoCambio& contrato,
                            const std::function<void(TF_Titulo_Pagar_Detalhe&)>& naTela)
{
    db::Query especie;
    especie.setSqlText(QStringLiteral(
        "SELECT COUNT(*) FROM SKORV_FIN.ESPECIE_TITULO_USUARIO U JOIN SKORV_FIN.ESPECIE_TITULO E "
        "ON E.SEQUENCIAL_ESPECIE_TITULO = U.ID_ESPECIE_TITULO WHERE E.CODIGO_ESPECIE = 'TIT' AND U.USUARIO = :USUARIO"));
    especie.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    especie.open();
    if (especie.field(0).asInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return 0;
    }
    // Key 0 is passed because the title is yet to be inserted. The list is freed on return, so the
    // key is copied out of its query beforehand.
    std::unique_ptr<TF_Titulo_Pagar> lista(CriaListaTitulos(dono, 0));
    db::Query& q = *lista->Q_TituloPagar;
    q.insert();
    const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    // Read once, so that the issue date and both due dates fall on the same day even around
    // midnight.
    const QDateTime emissao = DataServidor();
    auto f = [&](const char* nome) -> db::Field& { return q.fieldByName(QLatin1String(nome)); };
    f("CODIGO_EMPRESA").setAsInteger(contrato.empresa);
    f("CODIGO_EMPRESA_LOCAL").setAsInteger(contrato.empresa);
    f("DATA_EMISSAO").setAsDateTime(emissao);
    f("DATA_VENCIMENTO").setAsDate(emissao.date());
    f("DATA_VENCIMENTO_ORIGINAL").setAsDate(emissao.date());
    f("ORIGEM").setAsString(QStringLiteral("T"));
    // A contract numbered 55 gives title 55-1.
    f("NUMERO_TITULO").setAsString(contrato.numero + QStringLiteral("-1"));
    f("ID_CONTRATO_CAMBIO").setAsInteger(contrato.id);
    f("CONTRATO_CAMBIO").setAsInteger(1);
    f("VALOR").setAsFloat(0);
    f("SEQUENCIAL_ESPECIE_TITULO")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), QString(), QStringLiteral("TIT")));
    f("CODIGO_ESPECIE").setAsString(QStringLiteral("TIT"));
    f("DESCRICAO_ESPECIE_TITULO")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_ESPECIE"), QString(), QStringLiteral("TIT")));
    // A supplier of 0 stands for none, and both supplier fields are then left as the insert made
    // them.
    if (contrato.fornecedor != 0) {
        f("CODIGO_FORNECEDOR").setAsInteger(contrato.fornecedor);
        f("RAZAO_SOCIAL_FORNECEDOR")
            .setValue(BuscaValor(QStringLiteral("SKORV_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_FORNECEDOR"), QString(), contrato.fornecedor));
    }
    TF_Titulo_Pagar_Detalhe& detalhe = *lista->F_Titulo_Pagar_Detalhe;
    // Locked before it is shown, so the callback meets the editor in its contract state.
    detalhe.TravaNovoTituloDoContrato();
    mostra(detalhe, naTela);
    return chave;
}

// Opens the list on an existing key and leaves the fields to the callback. Unlike for a new title,
// the user's right to the kind is not checked here.
void AlteraTituloDoContrato(QWidget* dono, double chave, bool automatico,
                            const std::function<void(TF_Titulo_Pagar_Detalhe&)>& naTela)
{
    std::unique_ptr<TF_Titulo_Pagar> lista(CriaListaTitulos(dono, chave));
    TF_Titulo_Pagar_Detalhe& detalhe = *lista->F_Titulo_Pagar_Detalhe;
    detalhe.TravaTituloDoContrato(automatico);
    mostra(detalhe, naTela);
}

} // namespace skorv::test
