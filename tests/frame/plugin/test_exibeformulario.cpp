#include "frame/plugin/ExibeFormulario.h"
#include "platform/ui/application.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>

using namespace skorv;
using skorv::test::whenModal;

namespace {

class TF_Tela : public ui::Form {
public:
    explicit TF_Tela(QWidget* owner) : Form(owner)
    {
        setObjectName(QStringLiteral("F_Tela"));
        OnCreate = [](QObject*) {
            if (falhaNaCriacao)
                throw Exception(QStringLiteral("Parâmetros não cadastrados!"));
        };
    }
    static inline bool falhaNaCriacao = false;
};

QList<TF_Tela*> telasVivas()
{
    return ui::applicationOwner()->findChildren<TF_Tela*>(Qt::FindDirectChildrenOnly);
}

class ScreenExport : public ::testing::Test {
protected:
    void TearDown() override
    {
        ui::destroyApplicationOwner();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                    std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                                 [](QWidget* w) { return w->isVisible(); }));
    }
};

// The export returns only when the modal screen has closed, and the screen is
// gone then, also when its own close action already asked to free it.
TEST_F(ScreenExport, ModalReturnsAfterTheScreenClosedAndFreesIt)
{
    for (ui::CloseAction acao : {ui::CloseAction::Hide, ui::CloseAction::Free}) {
        SCOPED_TRACE(int(acao));
        QPointer<TF_Tela> variavel;
        TF_Tela* tela = plugin::CriaFormulario(variavel);
        ASSERT_EQ(variavel.data(), tela);
        tela->OnClose = [acao](QObject*, ui::CloseAction& a) { a = acao; };
        bool vistaModal = false;
        whenModal(tela, [&] {
            vistaModal = tela->isModal() && tela->isVisible();
            tela->Close();
        });
        plugin::ExibeFormulario(tela, true);
        EXPECT_TRUE(vistaModal);
        EXPECT_TRUE(variavel.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(telasVivas().isEmpty());
    }
}

// Not modal: each call opens a new screen and returns at once; closing hides
// a screen without freeing it, and the application object frees them all.
TEST_F(ScreenExport, ModelessScreensStayWithTheApplicationObject)
{
    QPointer<TF_Tela> variavel;
    plugin::ExibeFormulario(plugin::CriaFormulario(variavel), false);
    QPointer<TF_Tela> primeira = variavel;
    ASSERT_TRUE(primeira);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_FALSE(primeira->isModal());

    plugin::ExibeFormulario(plugin::CriaFormulario(variavel), false);
    QPointer<TF_Tela> segunda = variavel;
    ASSERT_TRUE(segunda);
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(telasVivas().size(), 2);

    primeira->close();
    segunda->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(segunda);
    EXPECT_FALSE(primeira->isVisible());
    EXPECT_FALSE(segunda->isVisible());

    ui::destroyApplicationOwner();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_TRUE(segunda.isNull());
    EXPECT_TRUE(variavel.isNull());
}

// An error of the screen's creation reaches the export's caller; the half
// made screen is freed and its variable does not keep the older screen.
TEST_F(ScreenExport, CreationErrorReachesTheCallerAndLeavesNoScreen)
{
    QPointer<TF_Tela> variavel;
    plugin::ExibeFormulario(plugin::CriaFormulario(variavel), false);
    QPointer<TF_Tela> anterior = variavel;
    TF_Tela::falhaNaCriacao = true;
    bool erro = false;
    try {
        plugin::ExibeFormulario(plugin::CriaFormulario(variavel), false);
    } catch (const Exception& e) {
        erro = true;
        EXPECT_EQ(e.message(), QStringLiteral("Parâmetros não cadastrados!"));
    }
    TF_Tela::falhaNaCriacao = false;
    EXPECT_TRUE(erro);
    EXPECT_TRUE(variavel.isNull());
    EXPECT_EQ(telasVivas(), QList<TF_Tela*>{anterior.data()});
}

} // namespace
