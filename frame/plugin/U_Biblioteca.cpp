#include "frame/plugin/U_Biblioteca.h"

#include "frame/U_Datamodule_Library.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "services/registraservicos.h"

#include <QApplication>
#include <exception>

namespace skorv::plugin {
namespace {

Aplicacao* aplicacao = nullptr;
bool inicializada = false;
std::exception_ptr falhaInicializacao;

void executaInicializacao()
{
    inicializada = true;
    try {
        // Registries by name are filled here, never by static objects: the
        // linker drops those from the static archives.
        skorv::services::RegistraServicos();
        aplicacao = new Aplicacao;
        aplicacao->setObjectName(QStringLiteral("Application"));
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

Aplicacao::~Aplicacao()
{
    for (const auto& tela : telas_)
        delete tela.data();
    delete janela_;
}

void Aplicacao::adota(QWidget* screen)
{
    telas_.removeAll(nullptr);
    telas_.append(screen);
}

QList<QWidget*> Aplicacao::telas() const
{
    QList<QWidget*> vivas;
    for (const auto& tela : telas_)
        if (tela)
            vivas.append(tela.data());
    return vivas;
}

void Aplicacao::criaJanela()
{
    if (!janela_) {
        janela_ = new QWidget;
        janela_->setObjectName(QStringLiteral("ApplicationWindow"));
    }
}

Aplicacao* Application() { return aplicacao; }

void InicializaBiblioteca()
{
    if (QApplication::instance())
        executaInicializacao();
}

void FinalizaBiblioteca()
{
    delete DataModule_Library;
    DataModule_Library = nullptr;
    delete aplicacao;
    aplicacao = nullptr;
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

    aplicacao->criaJanela();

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
    liberaVariavel(DataModule_Library);
}

} // namespace skorv::plugin
