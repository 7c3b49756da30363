/*
 * Connects the browse forms to the filter dialogs and listings through registered callables.
 * Registration stores a callable in a function-local static; the cria functions and
 * executaListagem call it later and raise an Exception while it is empty. Registering again
 * replaces the earlier callable.
 */
#include "forms/dialogs.h"

#include "platform/core/errors.h"
#include "platform/ui/messages.h"

namespace skorv::forms {
namespace {

FiltroGlobalFactory& filtro1()
{
    // Built on first use, so a registration made during the static initialisation of another unit
    // finds it ready.
    static FiltroGlobalFactory f;
    return f;
}

FiltroGlobal2Factory& filtro2()
{
    static FiltroGlobal2Factory f;
    return f;
}

Listagem& listagem()
{
    static Listagem f;
    return f;
}

} // namespace

FiltroGlobalDialog::~FiltroGlobalDialog() = default;
FiltroGlobal2Dialog::~FiltroGlobal2Dialog() = default;

void recusaFiltro(const QString& erro)
{
    ui::MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + erro,
                   ui::MsgDlgType::Error, ui::mbOK);
    // Leaves by exception, as the function is declared noreturn; callers need no return after it.
    Abort();
}

void registerFiltroGlobal(FiltroGlobalFactory factory)
{
    filtro1() = std::move(factory);
}

void registerFiltroGlobal2(FiltroGlobal2Factory factory)
{
    filtro2() = std::move(factory);
}

std::unique_ptr<FiltroGlobalDialog> criaFiltroGlobal()
{
    if (!filtro1())
        throw Exception(QStringLiteral("Diálogo de filtro não disponível."));
    // The first call yields the stored factory, the second runs it.
    return filtro1()();
}

std::unique_ptr<FiltroGlobal2Dialog> criaFiltroGlobal2(QWidget* owner)
{
    if (!filtro2())
        throw Exception(QStringLiteral("Diálogo de filtro não disponível."));
    return filtro2()(owner);
}

void registerListagem(Listagem l)
{
    listagem() = std::move(l);
}

void executaListagem(const PedidoListagem& pedido)
{
    if (!listagem())
        throw Exception(QStringLiteral("Listagem não disponível."));
    listagem()(pedido);
}

} // namespace skorv::forms
