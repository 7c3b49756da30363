#include "tests/modalities/modalidadefixture.h"

#include "platform/ui/controlclass.h"
#include "platform/ui/controls.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

using Editor = test::ModalidadeTest;

TEST_F(Editor, OpensANewRowOfThePayingBank)
{
    abreTitulo(1);
    novaLinha([&] {
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Modalidade de Pagamento"));
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(1);
        EXPECT_TRUE(sai("DBEdit2"));
        EXPECT_TRUE(c<TabSheet>("TabBrasil")->tabVisible());
        test::salvaTela(editor, QStringLiteral("TabBrasil"));
    });
}

} // namespace
