// A library built only for the tests of the host's screen runner: the frame
// that both deliverables share, with two screen exports of its own.
#include "frame/plugin/ExibeFormulario.h"
#include "platform/ui/controls.h"

namespace {

// The object name and the fixed size of 360 by 140 are what the screenshot test looks for in the
// host's output and in the picture, so they must change together.
class TF_TelaTeste : public skorv::ui::Form {
public:
    explicit TF_TelaTeste(QWidget* owner) : Form(owner)
    {
        setObjectName(QStringLiteral("F_TelaTeste"));
        setWindowTitle(QStringLiteral("Tela de teste"));
        setFixedSize(360, 140);
        auto* titulo = new skorv::ui::Label(QStringLiteral("Label1"), QStringLiteral("Nome do fornecedor:"), this);
        titulo->setGeometry(16, 20, 200, 20);
        auto* nome = new skorv::ui::Edit(QStringLiteral("Edit1"), this);
        nome->setGeometry(16, 44, 328, 24);
        nome->setText(QStringLiteral("ACME INDÚSTRIA LTDA"));
        auto* fecha = new skorv::ui::Button(QStringLiteral("B_Fechar"), QStringLiteral("&Fechar"), this);
        fecha->setGeometry(254, 96, 90, 28);
        fecha->OnClick = [this](QObject*) { Close(); };
    }
};

// The error is thrown from the OnCreate handler, not from the constructor, so the form object is
// already built when creation fails.
class TF_TelaComFalha : public skorv::ui::Form {
public:
    explicit TF_TelaComFalha(QWidget* owner) : Form(owner)
    {
        OnCreate = [](QObject*) { throw skorv::Exception(QStringLiteral("Tabela de teste inexistente!")); };
    }
};

// A QPointer turns null by itself when its form is destroyed, so these globals never point at a
// dead screen.
QPointer<TF_TelaTeste> F_TelaTeste;
QPointer<TF_TelaComFalha> F_TelaComFalha;

} // namespace

SKORV_ENTRADA_TELA(Ex_F_TelaTeste, TF_TelaTeste, F_TelaTeste)
SKORV_ENTRADA_TELA(Ex_F_TelaComFalha, TF_TelaComFalha, F_TelaComFalha)
