/*
 * Switches the controls inside a container between editable and read-only, and moves the focus to
 * a given control. Two functions walk the child controls recursively and choose the treatment by
 * class name: HabilitaControles sets only the read-only or enabled flag, while HabilitaEdicao
 * passes edits to AjustaControleEdicao, which also sets tab stop and colour. FocaControle works
 * the other way, from a control up through its parents. The result is kept in the widgets
 * themselves.
 */
#include "frame/U_SKORV_Controles.h"

#include "platform/ui/controlclass.h"
#include "platform/ui/controls.h"

#include <QWidget>

using namespace skorv::ui;

namespace {

bool isAnyOf(const QWidget* w, std::initializer_list<const char16_t*> classes)
{
    for (const char16_t* c : classes)
        if (inheritsControlClass(w, QStringView(c)))
            return true;
    return false;
}

} // namespace

void HabilitaControles(QWidget* recipiente, bool habilitar)
{
    for (QWidget* filho : childControls(recipiente)) {
        // There is no else after the recursion: a control that has children is also tested by its
        // own class.
        if (isWindowedControl(filho) && !childControls(filho).isEmpty())
            HabilitaControles(filho, habilitar);
        // This test must stay ahead of the one for TCustomEdit, the VCL ancestor of both classes;
        // otherwise these edits would be disabled instead of read-only, and their text could not
        // be selected.
        if (isAnyOf(filho, {u"TEdit", u"TDBEdit"}))
            setReadOnly(filho, !habilitar);
        else if (inheritsControlClass(filho, u"TCustomEdit"))
            filho->setEnabled(habilitar);
        else if (isAnyOf(filho, {u"TButton", u"TSpeedButton", u"TCustomRadioGroup", u"TCheckBox", u"TDBCheckBox",
                                 u"TcxRadioGroup", u"TcxDBRadioGroup", u"TcxDateEdit", u"TcxDBDateEdit",
                                 u"TDBLookupComboBox", u"TcxGrid", u"TcxDBCheckBox"}))
            filho->setEnabled(habilitar);
    }
}

void HabilitaEdicao(QWidget* recipiente, int modo)
{
    // With modo 2, for example, edits and TcxDBRadioGroup become writable (modo != 0) while
    // buttons and check boxes are disabled (modo == 1 fails).
    for (QWidget* filho : childControls(recipiente)) {
        // A control with two or more children is only entered, not adjusted itself, unlike in
        // HabilitaControles.
        if (isWindowedControl(filho) && childControls(filho).size() > 1)
            HabilitaEdicao(filho, modo);
        else if (inheritsControlClass(filho, u"TCustomEdit"))
            AjustaControleEdicao(filho, modo != 0);
        else if (isAnyOf(filho, {u"TButton", u"TSpeedButton", u"TCustomRadioGroup", u"TCheckBox", u"TDBCheckBox",
                                 u"TcxRadioGroup"}))
            filho->setEnabled(modo == 1);
        else if (inheritsControlClass(filho, u"TcxDBRadioGroup"))
            setReadOnly(filho, modo == 0);
        else if (isAnyOf(filho, {u"TcxDateEdit", u"TcxDBDateEdit", u"TDBLookupComboBox", u"TcxDBCalcEdit",
                                 u"TDBComboBox"}))
            AjustaControleEdicao(filho, modo != 0);
    }
}

void AjustaControleEdicao(QWidget* controle, bool editavel)
{
    if (!controle)
        return;
    // The class is compared exactly, so a descendant that HabilitaEdicao sends here is left
    // unchanged unless its own name is listed.
    const QString classe = controlClass(controle);
    static const QStringList comoEdit = {
        QStringLiteral("TEdit"),         QStringLiteral("TDBEdit"),          QStringLiteral("TcxDateEdit"),
        QStringLiteral("TcxDBDateEdit"), QStringLiteral("TcxDBCalcEdit"),    QStringLiteral("TDBLookupComboBox"),
        QStringLiteral("TDBDateEdit"),   QStringLiteral("TDBComboBox"),
    };
    if (comoEdit.contains(classe) || classe == QStringLiteral("TMemo") || classe == QStringLiteral("TDBMemo")) {
        const bool memo = classe == QStringLiteral("TMemo") || classe == QStringLiteral("TDBMemo");
        if (editavel) {
            // Needed because the control may have been disabled elsewhere, for instance by
            // HabilitaControles.
            controle->setEnabled(true);
            setReadOnly(controle, false);
            setTabStop(controle, true);
            setControlColor(controle, colorWindow());
        } else {
            setReadOnly(controle, true);
            setTabStop(controle, memo);
            setControlColor(controle, colorMenu());
        }
    } else if (classe == QStringLiteral("TcxDBMemo")) {
        // For this class only the read-only flag and the colour change; its tab stop and enabled
        // state stay as they were.
        setReadOnly(controle, !editavel);
        setControlColor(controle, editavel ? colorWindow() : colorMenu());
    }
}

void HabilitaControle(QWidget* controle, bool editavel)
{
    AjustaControleEdicao(controle, editavel);
}

void FocaControle(QWidget* controle)
{
    if (!controle)
        return;
    // Prepending puts the outermost parent first and the control last; the window itself is left
    // out.
    QList<QWidget*> cadeia;
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
        if (!controlClass(w).isEmpty())
            cadeia.prepend(w);
    for (QWidget* w : cadeia) {
        // Outer pages are activated before inner ones, so each nested page is already showing when
        // its turn comes.
        if (auto* folha = qobject_cast<TabSheet*>(w))
            folha->pageControl()->setActivePage(folha);
        // Focus moves inward step by step and the last widget to accept it keeps it. If the
        // control is disabled, focus rests on its nearest parent that could take it.
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            w->setFocus(Qt::OtherFocusReason);
    }
}
