#include "host/tela_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

using ExportacaoTela = void (*)(void* ignorado, unsigned char modal);

// Tooltips and popup menus come and go with the mouse; they are not screens.
bool ehTela(const QWidget* w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType tipo = w->windowType();
    return tipo != Qt::ToolTip && tipo != Qt::Popup;
}

bool algumaTelaAberta()
{
    const auto janelas = QApplication::topLevelWidgets();
    return std::any_of(janelas.begin(), janelas.end(), [](const QWidget* w) { return ehTela(w) && w->isVisible(); });
}

// Saves the first screen that shows as a picture and closes it, once its
// show handlers have run and its pending layout is done.
class Fotografo : public QObject {
public:
    explicit Fotografo(QString arquivo) : arquivo_(std::move(arquivo)) { qApp->installEventFilter(this); }

    bool visto() const { return visto_; }
    bool gravou() const { return gravou_; }
    QString tela() const { return tela_; }
    QSize tamanho() const { return tamanho_; }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (visto_ || evento->type() != QEvent::Show)
            return false;
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (!janela || !ehTela(janela))
            return false;
        visto_ = true;
        // A screen's show handlers may process events themselves; the picture
        // waits until the event loop is idle, when they have all run.
        auto* despachante = QAbstractEventDispatcher::instance();
        auto ligacao = std::make_shared<QMetaObject::Connection>();
        *ligacao = connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this,
                           [this, ligacao, alvo = QPointer<QWidget>(janela)] {
                               disconnect(*ligacao);
                               QTimer::singleShot(0, this, [this, alvo] {
                                   if (alvo)
                                       fotografa(alvo);
                               });
                           });
        return false;
    }

private:
    void fotografa(QWidget* janela)
    {
        QCoreApplication::sendPostedEvents();
        const QPixmap foto = janela->grab();
        tela_ = janela->objectName();
        tamanho_ = foto.size();
        gravou_ = !foto.isNull() && foto.save(arquivo_, "PNG");
        janela->close();
    }

    QString arquivo_;
    QString tela_;
    QSize tamanho_;
    bool visto_ = false;
    bool gravou_ = false;
};

// A modeless screen lives on after the export returned: the host's message
// loop keeps it running until the user closes it (and every window it
// opened).
void esperaFecharTelas()
{
    if (!algumaTelaAberta())
        return;
    QEventLoop laco;
    QTimer verifica;
    QObject::connect(&verifica, &QTimer::timeout, &laco, [&laco] {
        if (!algumaTelaAberta())
            laco.quit();
    });
    verifica.start(50);
    laco.exec();
}

} // namespace

int runScreenExport(const HostRun& run, void* exportSymbol)
{
    QTextStream& out = *run.out;
    std::unique_ptr<Fotografo> fotografo;
    if (!run.screenshot.isEmpty())
        fotografo = std::make_unique<Fotografo>(run.screenshot);

    reinterpret_cast<ExportacaoTela>(exportSymbol)(nullptr, run.modal ? 1 : 0);
    if (!run.modal)
        esperaFecharTelas();
    out << run.exportName << ": " << (run.modal ? "modal" : "modeless") << " screen closed\n";

    if (!fotografo)
        return 0;
    if (!fotografo->visto()) {
        out << "host: the export showed no window; no screenshot\n";
        return 2;
    }
    if (!fotografo->gravou()) {
        out << "host: cannot write the screenshot " << run.screenshot << "\n";
        return 2;
    }
    out << "Screenshot: " << run.screenshot << " (" << fotografo->tela() << ", " << fotografo->tamanho().width() << "x"
        << fotografo->tamanho().height() << ")\n";
    return 0;
}
