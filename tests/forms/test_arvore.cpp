// The widget trees of the base forms and dialogs against the trees they had
// when each was built control by control: a screen built from tables must
// keep every name, class name, caption, hint, state and the tab order.

#include "forms/C_DetailGrid2.h"
#include "forms/C_DetailGrid5.h"
#include "forms/C_Detail_Grid.h"
#include "forms/C_EntryGrid2.h"
#include "forms/C_EntryGrid5.h"
#include "forms/C_Filter.h"
#include "forms/C_FiltroGlobal.h"
#include "forms/C_FiltroGlobal2.h"
#include "forms/C_Form.h"
#include "forms/C_Form5.h"
#include "forms/C_Global_Form.h"
#include "forms/C_Global_Form5.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/C_PesquisaGlobal5Report.h"
#include "forms/C_Print_Form.h"
#include "forms/U_Preview.h"
#include "tests/forms/formsfixture.h"
#include "tests/support/leiaute.h"
#include "tests/platform/ui/widgettree.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

namespace {

class Arvore : public skorv::test::FormsTest {};

// A file that cannot be opened yields an empty string, which differs from any tree with text in
// it. A form without a reference file therefore fails the comparison and gets its tree written
// out, instead of being skipped.
QString leArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Builds each base form without showing it, turns its widgets into text and compares that with the
// stored tree of the same name. The tree is read before the layout check and the picture, so it
// describes the form as its constructor left it.
TEST_F(Arvore, FormulariosBaseGuardamNomesClassesLegendasEOrdemDeTabulacao)
{
    struct Caso {
        const char* nome;
        // A factory and not a ready form, so that one form exists at a time and is destroyed
        // before the next is built.
        std::function<std::unique_ptr<QWidget>()> cria;
    };
    const Caso casos[] = {
        {"TF_Global_Form", [] { return std::make_unique<TF_Global_Form>(); }},
        {"TF_Global_Form5", [] { return std::make_unique<TF_Global_Form5>(); }},
        {"TF_Single_Form", [] { return std::make_unique<TF_Single_Form>(); }},
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }},
        {"TFilter", [] { return std::make_unique<TFilter>(); }},
        {"TF_Detail_Grid", [] { return std::make_unique<TF_Detail_Grid>(); }},
        {"TF_EntryGrid2", [] { return std::make_unique<TF_EntryGrid2>(); }},
        {"TF_EntryGrid5", [] { return std::make_unique<TF_EntryGrid5>(); }},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }},
        {"TF_FiltroGlobal", [] { return std::make_unique<TF_FiltroGlobal>(); }},
        {"TF_FiltroGlobal2", [] { return std::make_unique<TF_FiltroGlobal2>(); }},
        {"TF_PesquisaGlobal", [] { return std::make_unique<TF_PesquisaGlobal>(); }},
        {"TF_PesquisaGlobal2", [] { return std::make_unique<TF_PesquisaGlobal2>(); }},
        {"TF_PesquisaGlobal5", [] { return std::make_unique<TF_PesquisaGlobal5>(); }},
        {"TF_PesquisaGlobal5Report", [] { return std::make_unique<TF_PesquisaGlobal5Report>(); }},
    };
    // Results go under the build directory while the references are read from the test data
    // directory, so a run never overwrites what it is compared with.
    const QString saida = QStringLiteral(SKORV_BINARY_DIR "/arvores");
    // QFile does not create missing folders, so without this the files below could not be written.
    // It also succeeds when the folder already exists.
    QDir().mkpath(saida);
    for (const Caso& c : casos) {
        const QString nome = QString::fromLatin1(c.nome);
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<QWidget> form = c.cria();
        const QString atual = skorv::test::widgetTree(form.get());
        const QString esperado =
            leArquivo(QStringLiteral(SKORV_TEST_DATA_DIR "/arvores/") + nome + QStringLiteral(".txt"));
        // Written only on a difference, and before the expectation, so the path in the failure
        // message can be opened and compared with the reference.
        if (atual != esperado) {
            QFile f(saida + u'/' + nome + QStringLiteral(".txt"));
            if (f.open(QIODevice::WriteOnly))
                f.write(atual.toUtf8());
        }
        // Not an ASSERT: after a mismatch the layout is still checked, the picture still saved and
        // the remaining forms still run.
        EXPECT_EQ(atual, esperado) << "tree written to "
                                   << (saida + u'/' + nome + QStringLiteral(".txt")).toStdString();
        // Laid out as shown, without its show handlers: what its user reads.
        skorv::test::confereLeiaute(form.get());
        form->grab().save(saida + u'/' + nome + QStringLiteral(".png"));
    }
}

// These two windows have no tree comparison here, only the layout check and a picture to look at.
TEST_F(Arvore, JanelasCompartilhadasDispostasComoOUsuarioAsLe)
{
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<QWidget>()> cria;
    };
    const Caso casos[] = {
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }},
        {"TF_Preview", [] { return std::make_unique<TF_Preview>(); }},
    };
    const QString saida = QStringLiteral(SKORV_BINARY_DIR "/arvores");
    QDir().mkpath(saida);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<QWidget> form = c.cria();
        skorv::test::confereLeiaute(form.get());
        // grab() renders the widget into a pixmap without putting it on the screen.
        form->grab().save(saida + u'/' + QString::fromLatin1(c.nome) + QStringLiteral(".png"));
    }
}
