/*
 * Keeps the translations of the forms in one constant table and puts them on screen. The static
 * text() and caption() search it for a given language, while a SiLang object writes the captions
 * to its form each time its dispatcher reports a change. A SiLang takes the library's dispatcher
 * once, in its constructor, so setLibraryDispatcher() must run before the forms are built if they
 * are to follow it. The constructor sets no captions itself; apply() must be called for the first
 * display.
 */
#include "platform/i18n/silang.h"

#include <QVariant>

namespace skorv::i18n {
namespace {

// The texts are read as UTF-8, but table and name are compared as Latin-1, so those two must stay
// plain ASCII.
struct Entry {
    const char* table;
    const char* kind;  // "caption" of a component or "text" of a message
    const char* name;
    const char* texts[3];
};

// Portuguese, Spanish, English. Button and menu item of the same command
// share their texts.
const Entry kEntries[] = {
    {"TF_DetailGrid2", "caption", "Novo1", {"&Novo", "&Nuevo", "&New"}},
    {"TF_DetailGrid2", "caption", "Sair1", {"&Sair", "&Salir", "E&xit"}},
    {"TF_DetailGrid2", "caption", "Adiciona1", {"&Adiciona", "&Añade", "&Adds"}},
    {"TF_DetailGrid2", "caption", "Exclui1", {"&Exclui", "&Borra", "&Delete"}},

    {"TF_DetailGrid5", "caption", "B_Novo", {"&Novo", "&Nuevo", "&New"}},
    {"TF_DetailGrid5", "caption", "Novo1", {"&Novo", "&Nuevo", "&New"}},
    {"TF_DetailGrid5", "caption", "B_Sair", {"&Sair", "&Salir", "E&xit"}},
    {"TF_DetailGrid5", "caption", "Sair1", {"&Sair", "&Salir", "E&xit"}},
    {"TF_DetailGrid5", "caption", "Adiciona1", {"&Adiciona", "&Añade", "&Adds"}},
    {"TF_DetailGrid5", "caption", "Exclui1", {"&Exclui", "&Borra", "&Delete"}},
    {"TF_DetailGrid5", "text", "IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
    {"TF_DetailGrid5", "text", "IDS_1",
     {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"}},

    {"TF_EntryGrid5", "caption", "B_Novo", {"&Novo", "&Nuevo", "&New"}},
    {"TF_EntryGrid5", "caption", "Novo1", {"&Novo", "&Nuevo", "&New"}},
    {"TF_EntryGrid5", "caption", "B_Altera", {"&Altera", "&Edita", "&Edit"}},
    {"TF_EntryGrid5", "caption", "Altera1", {"&Altera", "&Edita", "&Edit"}},
    {"TF_EntryGrid5", "caption", "B_Exclui", {"&Exclui", "&Borra", "&Delete"}},
    {"TF_EntryGrid5", "caption", "Exclui1", {"&Exclui", "&Borra", "&Delete"}},
    {"TF_EntryGrid5", "caption", "B_Localiza", {"&Localiza", "En&contra", "&Find"}},
    {"TF_EntryGrid5", "caption", "B_Filtro", {"&Filtro", "&Filtro", "&Filter"}},
    {"TF_EntryGrid5", "caption", "Filtro1", {"&Filtro", "&Filtro", "&Filter"}},
    {"TF_EntryGrid5", "caption", "B_Print", {"&Imprime", "&Imprime", "&Print"}},
    {"TF_EntryGrid5", "caption", "Imprime1", {"&Imprime", "&Imprime", "&Print"}},
    {"TF_EntryGrid5", "caption", "B_Sair", {"&Sair", "&Salir", "E&xit"}},
    {"TF_EntryGrid5", "caption", "Sair1", {"&Sair", "&Salir", "E&xit"}},
    {"TF_EntryGrid5", "text", "IDS_0", {"Listagem ", "Listado", "Report"}},
};

// The QPointer turns null when the dispatcher is destroyed, so libraryLanguage() then answers
// Portuguese instead of following a dangling pointer.
QPointer<LangDispatcher>& dispatcherSlot()
{
    static QPointer<LangDispatcher> d;
    return d;
}

// Maps languages 1..3 to positions 0..2 of Entry::texts. Other numbers give 0, Portuguese, which
// keeps the array access in range.
int index(int language)
{
    return language >= LangDispatcher::Portuguese && language <= LangDispatcher::English ? language - 1 : 0;
}

// All three parts must match, case included: IDS_0 stands for a different message in each of two
// tables. The result points into the constant table, so nobody frees it.
const Entry* lookup(const QString& table, const char* kind, const QString& name)
{
    for (const Entry& e : kEntries)
        if (table == QLatin1String(e.table) && qstrcmp(kind, e.kind) == 0 && name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

} // namespace

LangDispatcher* libraryDispatcher()
{
    return dispatcherSlot();
}

void setLibraryDispatcher(LangDispatcher* dispatcher)
{
    dispatcherSlot() = dispatcher;
}

int libraryLanguage()
{
    LangDispatcher* d = libraryDispatcher();
    return d ? d->activeLanguage() : LangDispatcher::Portuguese;
}

// The form is also the parent, so it destroys this object along with itself. It must not be null,
// since apply() reads it unchecked. The signal's language argument is dropped on the way to
// apply(), which asks the dispatcher instead.
SiLang::SiLang(const QString& name, const QString& table, QObject* form)
    : QObject(form), table_(table), form_(form), dispatcher_(libraryDispatcher())
{
    setObjectName(name);
    if (dispatcher_)
        connect(dispatcher_, &LangDispatcher::languageChanged, this, &SiLang::apply);
}

QString SiLang::text(const QString& key) const
{
    // Once the dispatcher taken at construction is gone, the one registered at the time of the
    // call decides.
    return text(table_, key, dispatcher_ ? dispatcher_->activeLanguage() : libraryLanguage());
}

QString SiLang::text(const QString& table, const QString& key, int language)
{
    const Entry* e = lookup(table, "text", key);
    return e ? QString::fromUtf8(e->texts[index(language)]) : key;
}

QString SiLang::caption(const QString& table, const QString& component, int language)
{
    const Entry* e = lookup(table, "caption", component);
    return e ? QString::fromUtf8(e->texts[index(language)]) : QString();
}

void SiLang::apply()
{
    const int language = dispatcher_ ? dispatcher_->activeLanguage() : libraryLanguage();
    for (const Entry& e : kEntries) {
        if (table_ != QLatin1String(e.table) || qstrcmp(e.kind, "caption") != 0)
            continue;
        const QString name = QString::fromLatin1(e.name);
        // findChild() looks only at descendants, so the form's own name is compared first. Entries
        // whose component the form lacks are skipped.
        QObject* target = form_->objectName() == name ? form_ : form_->findChild<QObject*>(name);
        if (target)
            target->setProperty("text", QString::fromUtf8(e.texts[index(language)]));
    }
}

} // namespace skorv::i18n
