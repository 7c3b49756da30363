/*
 * Shows a caught exception to the user in one of two ways. Translate searches the error text for
 * CTB_ONLINE: without it, a database function supplies the wording for Memo1 and the original text
 * stays in sMensagemTecnica for the copy command; with it, the inconsistency list is opened
 * instead and its table emptied afterwards. Both ways need a working connection, as both run SQL
 * before anything is shown.
 */
#include "frame/plugin/U_Erro.h"

#include "frame/plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

using namespace skorv;
using namespace skorv::ui;

TF_Erro* F_Erro = nullptr;

namespace {

QString mensagemDe(const std::exception& e)
{
    // Exception carries its text as a QString; other exceptions offer only the bytes of what(),
    // read as UTF-8.
    if (auto* s = dynamic_cast<const Exception*>(&e))
        return s->message();
    return QString::fromUtf8(e.what());
}

// Also used for SELECTs whose result is dropped: they are run for what the called function does in
// the database.
void executa(const QString& sql)
{
    db::Query q;
    q.setSqlText(sql);
    q.execSql();
}

} // namespace

TF_Erro::TF_Erro(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_Erro"));
    setControlClass(this, QStringLiteral("TF_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    resize(460, 200);

    Image1 = new Image(QStringLiteral("Image1"), this);
    // Image1 stays out of the layouts below, so it keeps the 460 by 200 rectangle it gets here.
    Image1->setGeometry(rect());
    Image2 = new Image(QStringLiteral("Image2"), this);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Memo1 = new Memo(QStringLiteral("Memo1"), this);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    SpeedButton1 = new SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&OK"), this);
    SpeedButton1->setCursor(Qt::PointingHandCursor);

    auto* linhas = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(Image2, 0, Qt::AlignTop);
    corpo->addWidget(Memo1, 1);
    linhas->addLayout(corpo, 1);
    linhas->addWidget(SpeedButton1, 0, Qt::AlignRight);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Copiarinformaestcnicas1 =
        PopupMenu1->add(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"));
    Fechar1 = PopupMenu1->add(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), QKeySequence(Qt::Key_Return));
    ui::setPopupMenu(Memo1, PopupMenu1);

    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Fechar1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Copiarinformaestcnicas1->OnClick = [this](QObject* s) { Copiarinformaestcnicas1Click(s); };
    OnShow = [this](QObject*) { Memo1->setFocus(Qt::OtherFocusReason); };
}

void TF_Erro::SpeedButton1Click(QObject*)
{
    setModalResult(mrOk);
}

void TF_Erro::Translate(QObject*, const std::exception& E)
{
    const QString mensagem = mensagemDe(E);
    if (!mensagem.contains(QStringLiteral("CTB_ONLINE"))) {
        // Stored before the query, so the technical text is kept even if asking for the wording
        // fails. The CTB_ONLINE path leaves the previous text in place.
        sMensagemTecnica = mensagem;
        {
            // The inner block destroys the query before ShowModal starts waiting for the user.
            db::Query q(this);
            q.setSqlText(QStringLiteral("select skorv.pkg_erro_mensagem_erro(:1) mensagem from dual"));
            q.paramByName(QStringLiteral("1")).setAsString(mensagem);
            q.open();
            Memo1->setPlainText(q.fieldByName(QStringLiteral("mensagem")).asString());
        }
        ShowModal();
        return;
    }

    executa(QStringLiteral("SELECT skorv_fis.pkg_inconsistencia_contabil_grava_inconsistencia() FROM DUAL"));
    // QPointer turns null if the form is destroyed elsewhere, so limpa does not touch a form that
    // is gone.
    QPointer<TF_ProcessarContabilizacaoInconsistencia> lista;
    auto limpa = [&] {
        if (lista)
            lista->Release();
        executa(QStringLiteral("SELECT skorv_fis.pkg_inconsistencia_contabil_zera_inconsistencia() FROM DUAL"));
        executa(QStringLiteral("DELETE FROM SKORV_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    };
    // limpa runs after a shown list, after an empty one and on failure; otherwise these rows could
    // turn up again with the next error.
    try {
        lista = Form::create<TF_ProcessarContabilizacaoInconsistencia>(applicationOwner());
        lista->Q_Inconsistencia->close();
        lista->Q_Inconsistencia->open();
        if (!lista->Q_Inconsistencia->isEmpty())
            lista->ShowModal();
    } catch (...) {
        limpa();
        throw;
    }
    limpa();
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*)
{
    const QStringList linhas = {QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                                QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(linhas.join(u'\n') + u'\n');
}
