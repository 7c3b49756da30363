#pragma once

// Checks of a built screen as its user reads it: every caption fits its
// control at the screen's font, no label or edit lies over a sibling, and no
// two components share a name (a lookup by name would find either). Pages of
// tab controls are checked too, laid out as they would show, without
// running what showing them runs. Only Qt is used: the screens may come from
// a plug-in with its own copy of the platform.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace skorv::test::leiaute {

// The text as it is drawn: a single '&' only underlines the next letter.
inline QString desenhado(const QString& texto)
{
    QString t;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'&' && i + 1 < texto.size())
            ++i;
        t += texto[i];
    }
    return t;
}

// Width of the widest line of a text at a widget's font.
inline int largura(const QWidget* w, const QString& texto)
{
    int maior = 0;
    for (const QString& linha : desenhado(texto).split(u'\n'))
        maior = qMax(maior, w->fontMetrics().horizontalAdvance(linha));
    return maior;
}

// A page of a tab control that is not the current one: hidden only until
// its tab is chosen.
inline bool paginaOculta(const QWidget* w)
{
    auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    return abas && abas->isTabVisible(abas->indexOf(const_cast<QWidget*>(w)));
}

// Shown with the screen, or with one of its tabs.
inline bool emVista(const QWidget* w, const QWidget* tela)
{
    for (const QWidget* a = w; a && a != tela; a = a->parentWidget())
        if (a->isHidden() && !paginaOculta(a))
            return false;
    return true;
}

// Lays out a screen built but never shown as it would show: its layouts and
// docked controls follow resizes, which an unshown widget never gets.
inline void disporTela(QWidget* tela)
{
    if (tela->isVisible())
        return;
    tela->ensurePolished();
    QList<QWidget*> arvore{tela};
    arvore += tela->findChildren<QWidget*>();
    for (QWidget* w : arvore) {
        if (w->isWindow() && w != tela)
            continue;
        if (QLayout* l = w->layout())
            l->activate();
        // A tab control places its bar and pages only while it is visible.
        const bool abas = qobject_cast<QTabWidget*>(w) && !w->testAttribute(Qt::WA_WState_Visible);
        if (abas)
            w->setAttribute(Qt::WA_WState_Visible, true);
        QResizeEvent e(w->size(), w->size());
        QCoreApplication::sendEvent(w, &e);
        if (abas)
            w->setAttribute(Qt::WA_WState_Visible, false);
    }
}

// Gives the pages not in view the size of the one in view and lays them out
// (their layouts, docked controls and inner tab controls follow resizes).
inline void disporPaginas(QWidget* tela)
{
    disporTela(tela);
    for (QTabWidget* abas : tela->findChildren<QTabWidget*>()) {
        QWidget* atual = abas->currentWidget();
        for (int i = 0; i < abas->count(); ++i) {
            QWidget* pagina = abas->widget(i);
            if (pagina == atual || !atual)
                continue;
            pagina->setGeometry(atual->geometry());
            QList<QWidget*> arvore{pagina};
            arvore += pagina->findChildren<QWidget*>();
            for (QWidget* w : arvore) {
                QResizeEvent e(w->size(), w->size());
                QCoreApplication::sendEvent(w, &e);
            }
        }
    }
}

// A component of the screen: it carries the class name its table gave it.
inline bool componente(const QObject* o)
{
    return !o->property("controlClass").toString().isEmpty();
}

// The component a widget is, or is part of.
inline QString nome(const QWidget* w)
{
    for (const QWidget* c = w; c; c = c->isWindow() ? nullptr : c->parentWidget())
        if (componente(c) && !c->objectName().isEmpty())
            return c->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

inline QString falta(const QString& quem, const QString& texto, int precisa, int tem)
{
    return QStringLiteral("%1 \"%2\": precisa %3 px, tem %4").arg(quem, texto).arg(precisa).arg(tem);
}

// What a caption-bearing widget needs across to show its text whole.
inline void confereLegenda(QWidget* w, QStringList& cortadas)
{
    const QStyle* s = w->style();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()))
            return;
        if (const int precisa = l->sizeHint().width(); precisa > l->width())
            cortadas << falta(nome(l), l->text(), precisa, l->width());
    } else if (auto* b = qobject_cast<QCheckBox*>(w); b && !b->text().isEmpty()) {
        const int precisa = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
            + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + largura(b, b->text());
        if (precisa > b->width())
            cortadas << falta(nome(b), b->text(), precisa, b->width());
    } else if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->text().isEmpty()) {
        const int precisa = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r)
            + s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r) + largura(r, r->text());
        if (precisa > r->width())
            cortadas << falta(nome(r) + QStringLiteral(" (item)"), r->text(), precisa, r->width());
    } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
        QStyleOptionGroupBox op;
        op.initFrom(g);
        op.text = g->title();
        op.textAlignment = g->alignment();
        op.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        op.lineWidth = 1;
        const QRect titulo = s->subControlRect(QStyle::CC_GroupBox, &op, QStyle::SC_GroupBoxLabel, g);
        if (titulo.left() < 0 || titulo.right() >= g->width())
            cortadas << falta(nome(g), g->title(), titulo.width(), g->width() - qMax(0, titulo.left()));
    } else if (auto* t = qobject_cast<QTableView*>(w)) {
        QHeaderView* h = t->horizontalHeader();
        if (h->isHidden() || !t->model())
            return;
        const int margem = 2 * s->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            const QString titulo = t->model()->headerData(i, Qt::Horizontal).toString();
            if (h->isSectionHidden(i) || titulo.isEmpty())
                continue;
            const int precisa = h->fontMetrics().horizontalAdvance(titulo) + margem;
            if (precisa > h->sectionSize(i))
                cortadas << falta(nome(t) + QStringLiteral(" (coluna)"), titulo, precisa, h->sectionSize(i));
        }
    }
}

// Text that touches its neighbour reads as running into it: a label keeps
// 2 px from an edit and a space's width (3 px) from another label.
inline bool juntos(const QPair<QWidget*, QRect>& a, const QPair<QWidget*, QRect>& b)
{
    const QRect& ra = a.second;
    const QRect& rb = b.second;
    if (ra.bottom() < rb.top() || rb.bottom() < ra.top())
        return false;
    const int rotulos = int(qobject_cast<QLabel*>(a.first) != nullptr) + int(qobject_cast<QLabel*>(b.first) != nullptr);
    const int folga = rotulos == 2 ? 3 : rotulos == 1 ? 2 : 0;
    const int vao = qMax(rb.left() - ra.right(), ra.left() - rb.right()) - 1;
    return vao < folga;
}

// Where a sibling draws: a label only where its text goes.
inline bool ocupa(QWidget* w, QRect& area)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty())
            return false;
        const QRect c = l->contentsRect();
        const int tl = qMin(largura(l, l->text()), c.width());
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        const int x = a & Qt::AlignRight     ? c.right() + 1 - tl
                      : a & Qt::AlignHCenter ? c.left() + (c.width() - tl) / 2
                                             : c.left();
        area = QRect(l->mapToParent(QPoint(x, 0)), QSize(tl, l->height()));
        return true;
    }
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QCheckBox*>(w)
        || qobject_cast<QRadioButton*>(w)) {
        area = w->geometry();
        return true;
    }
    return false;
}

// A sibling and where it draws: "LabelEm1 [216..238]".
inline QString onde(const QPair<QWidget*, QRect>& irmao)
{
    return QStringLiteral("%1 [%2..%3]").arg(nome(irmao.first)).arg(irmao.second.left()).arg(irmao.second.right());
}

} // namespace skorv::test::leiaute

namespace skorv::test {

/// Captions that do not fit their control at its font, one line each
/// ("Label5 \"Fornecedor\": precisa 68 px, tem 60"): labels, check boxes,
/// radio items, group box titles and grid column titles, on the screen and
/// on every page of its tab controls.
inline QStringList legendasCortadas(QWidget* tela)
{
    leiaute::disporPaginas(tela);
    QStringList cortadas;
    QList<QWidget*> todos{tela};
    todos += tela->findChildren<QWidget*>();
    for (QWidget* w : todos)
        if (!w->isWindow() || w == tela)
            if (leiaute::emVista(w, tela))
                leiaute::confereLegenda(w, cortadas);
    return cortadas;
}

/// Labels and edits in view that lie over, or run into, a sibling; one pair
/// a line, with where each draws across.
inline QStringList sobrepostos(QWidget* tela)
{
    leiaute::disporPaginas(tela);
    QStringList pares;
    QList<QWidget*> pais{tela};
    pais += tela->findChildren<QWidget*>();
    for (QWidget* pai : pais) {
        if (!leiaute::emVista(pai, tela) || (pai->isWindow() && pai != tela))
            continue;
        QList<QPair<QWidget*, QRect>> irmaos;
        for (QObject* o : pai->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            QRect area;
            if (w && !w->isWindow() && !w->isHidden() && leiaute::ocupa(w, area))
                irmaos.append({w, area});
        }
        for (int i = 0; i < irmaos.size(); ++i)
            for (int j = i + 1; j < irmaos.size(); ++j)
                if (leiaute::juntos(irmaos[i], irmaos[j]))
                    pares << QStringLiteral("%1 sobre %2").arg(leiaute::onde(irmaos[i]), leiaute::onde(irmaos[j]));
    }
    return pares;
}

/// Component names used more than once on one screen (the screens it opens
/// are screens of their own), with how many times.
inline QStringList nomesRepetidos(QObject* tela)
{
    QMap<QString, int> vezes;
    std::function<void(QObject*)> conta = [&](QObject* o) {
        if (!o->objectName().isEmpty() && leiaute::componente(o))
            ++vezes[o->objectName()];
        for (QObject* filho : o->children())
            if (!qobject_cast<QDialog*>(filho))
                conta(filho);
    };
    conta(tela);
    QStringList repetidos;
    for (auto it = vezes.cbegin(); it != vezes.cend(); ++it)
        if (it.value() > 1)
            repetidos << QStringLiteral("%1 (%2 vezes)").arg(it.key()).arg(it.value());
    return repetidos;
}

/// Fails the test for each clipped caption, overlapping pair and repeated
/// name of the screen.
inline void confereLeiaute(QWidget* tela)
{
    const std::string quem = tela->objectName().toStdString();
    const auto lista = [](const QStringList& l) { return l.join(QStringLiteral("\n  ")).toStdString(); };
    const QStringList cortadas = legendasCortadas(tela);
    EXPECT_TRUE(cortadas.isEmpty()) << quem << ": legendas cortadas:\n  " << lista(cortadas);
    const QStringList pares = sobrepostos(tela);
    EXPECT_TRUE(pares.isEmpty()) << quem << ": controles sobrepostos:\n  " << lista(pares);
    const QStringList nomes = nomesRepetidos(tela);
    EXPECT_TRUE(nomes.isEmpty()) << quem << ": nomes repetidos:\n  " << lista(nomes);
}

} // namespace skorv::test
