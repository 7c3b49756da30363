#include "frame/plugin/U_Biblioteca.h"

#include "boleto/BolRegistro.h"
#include "boleto/DeDadosParaJSON.h"
#include "boleto/impressao/BolImpressao.h"
#include "forms/C_FiltroGlobal.h"
#include "forms/C_FiltroGlobal2.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/C_PesquisaGlobal5Report.h"
#include "forms/PerguntaImpressoraTexto.h"
#include "forms/U_Listagem.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/plugin/U_Erro.h"
#include "frame/plugin/U_RelatorioInconsistencia.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/notices.h"
#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "remittance/RelatorioLogRemessa.h"
#include "remittance/relatorio/U_Relatorio_Log_Remessa_Pagfor.h"
#include "services/registraservicos.h"

#include <QApplication>
#include <cstdlib>
#include <exception>

namespace skorv::plugin {
namespace {

bool inicializada = false;
std::exception_ptr falhaInicializacao;
// Set by the exit handlers, which run before the library's unload step when
// the process ends (and after it on an explicit unload).
bool processoEncerrando = false;

void marcaEncerramento()
{
    processoEncerrando = true;
}

void executaInicializacao()
{
    inicializada = true;
    try {
        // Registries by name are filled here, never by static objects: the
        // linker drops those from the static archives.
        skorv::services::RegistraServicos();
        skorv::boleto::RegistraClassesBancos();
        skorv::boleto::impressao::RegistraImpressaoBoletos();
        skorv::boleto::CriaListasMapeamento();
        skorv::forms::RegistraFiltroGlobal();
        skorv::forms::RegistraFiltroGlobal2();
        skorv::forms::RegistraListagens();
        skorv::forms::LigaPerguntaImpressoraTexto();
        RegistraImpressaoInconsistencia();
        // Readers and writers of files have no screens: their messages
        // reach the user through the library's message service, and the
        // remittance log report through its hook.
        skorv::ui::wireNotices();
        remessa::LigaRelatorioLogRemessa();
        QWidget* aplicacao = skorv::ui::applicationOwner();
        F_PesquisaGlobal = skorv::ui::Form::create<TF_PesquisaGlobal>(aplicacao);
        F_PesquisaGlobal2 = skorv::ui::Form::create<TF_PesquisaGlobal2>(aplicacao);
        F_PesquisaGlobal5 = skorv::ui::Form::create<TF_PesquisaGlobal5>(aplicacao);
        F_PesquisaGlobal5Report = skorv::ui::Form::create<TF_PesquisaGlobal5Report>(aplicacao);
        F_Erro = new TF_Erro(aplicacao);
        DataModule_Library = new TDataModule_Library(aplicacao);
    } catch (...) {
        falhaInicializacao = std::current_exception();
    }
}

template <typename T>
void liberaVariavel(T*& variavel)
{
    T* objeto = variavel;
    variavel = nullptr;
    delete objeto;
}

} // namespace

void InicializaBiblioteca()
{
    std::atexit(marcaEncerramento);
    if (QApplication::instance())
        executaInicializacao();
}

void FinalizaBiblioteca()
{
    // A process that ends without LibExit has already destroyed the host's
    // application object and the library's own static objects; the system
    // takes the memory back, and touching any of it would crash the exit.
    if (processoEncerrando)
        return;
    skorv::ui::setErrorHandler({});
    skorv::setNoticeSink({});
    remessa::DefineRelatorioLog({});
    // The application object frees what it still owns; the variables must
    // not keep pointing at it.
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
    skorv::ui::destroyApplicationOwner();
    skorv::boleto::LiberaListasMapeamento();
    inicializada = false;
    falhaInicializacao = nullptr;
}

void DBSync(pg_conn* handle)
{
    if (!inicializada)
        executaInicializacao();
    if (falhaInicializacao)
        std::rethrow_exception(falhaInicializacao);
    if (!DataModule_Library)
        throw Exception(QStringLiteral("DBSync: the library has been finished by LibExit"));

    skorv::ui::applicationOwner();
    skorv::ui::setErrorHandler([](const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(nullptr, e);
    });

    auto& db = DataModule_Library->Database1;
    db.closeDataSets();
    db.close();
    db.attach(handle);

    const QString parametros = LeParametrosSessao();

    db.detach();
    db.setParams(parametros.split(u'\n', Qt::SkipEmptyParts));
    db.attach(handle);

    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(
        int(fmt::strToIntDef(db.param(QStringLiteral("LANGUAGE")), 1)));
}

void LibExit()
{
    liberaVariavel(F_PesquisaGlobal);
    liberaVariavel(F_PesquisaGlobal2);
    liberaVariavel(F_PesquisaGlobal5);
    liberaVariavel(F_Erro);
    liberaVariavel(DataModule_Library);
}

} // namespace skorv::plugin
