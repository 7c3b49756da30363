/*
 * Checks that a form's texts follow the active language of the library dispatcher, and that the
 * caption and text tables can be read without a form. The first test installs a local dispatcher,
 * binds a SiLang to a form with two named child objects and switches the language under them. The
 * second calls the static lookups, which take the form class, the key and the language directly.
 */
#include "platform/i18n/silang.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace skorv::i18n;

TEST(SiLang, TextsFollowTheLibraryDispatcher)
{
    LangDispatcher dispatcher;
    setLibraryDispatcher(&dispatcher);
    QObject form;
    form.setObjectName(QStringLiteral("F_DetailGrid5"));
    // Declared after its parent, so it is destroyed first and leaves the form's child list before
    // the form deletes its children.
    QObject novo(&form);
    novo.setObjectName(QStringLiteral("Novo1"));
    novo.setProperty("text", QStringLiteral("&Novo"));
    QObject grava(&form);
    grava.setObjectName(QStringLiteral("B_Grava"));
    grava.setProperty("text", QStringLiteral("&Grava"));
    SiLang lang(QStringLiteral("siLang_F_DetailGrid5"), QStringLiteral("TF_DetailGrid5"), &form);

    struct Case {
        int language;
        const char* novo;
        const char* ids1;
    };
    // Portuguese comes last, so the caption has to return to "&Novo" after two other languages
    // have replaced it.
    const Case cases[] = {
        {3, "&New", "Do you save record?"},
        {2, "&Nuevo", "Desea gravar el registro?"},
        {1, "&Novo", "Dados alterados. Deseja gravar o registro?"},
    };
    for (const Case& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(novo.property("text").toString(), QString::fromUtf8(c.novo));
        EXPECT_EQ(lang.text(QStringLiteral("IDS_1")), QString::fromUtf8(c.ids1));
    }
    // Components without a translation keep their caption.
    EXPECT_EQ(grava.property("text").toString(), QStringLiteral("&Grava"));
    // The dispatcher is a local object, so the library must let go of it before the test ends.
    // Without one the language reads as 1.
    setLibraryDispatcher(nullptr);
    EXPECT_EQ(libraryLanguage(), 1);
}

TEST(SiLang, TablesOfTheThreeTranslatedForms)
{
    EXPECT_EQ(SiLang::caption(QStringLiteral("TF_DetailGrid2"), QStringLiteral("Adiciona1"), 2), QStringLiteral("&Añade"));
    EXPECT_EQ(SiLang::caption(QStringLiteral("TF_DetailGrid2"), QStringLiteral("B_Novo"), 3), QString());
    EXPECT_EQ(SiLang::caption(QStringLiteral("TF_EntryGrid5"), QStringLiteral("B_Localiza"), 2), QStringLiteral("En&contra"));
    EXPECT_EQ(SiLang::caption(QStringLiteral("TF_EntryGrid5"), QStringLiteral("Sair1"), 3), QStringLiteral("E&xit"));
    EXPECT_EQ(SiLang::text(QStringLiteral("TF_EntryGrid5"), QStringLiteral("IDS_0"), 1), QStringLiteral("Listagem "));
    EXPECT_EQ(SiLang::text(QStringLiteral("TF_DetailGrid5"), QStringLiteral("IDS_0"), 3), QStringLiteral("Do you delete record?"));
    // A language outside 1..3 reads as Portuguese.
    EXPECT_EQ(SiLang::text(QStringLiteral("TF_DetailGrid5"), QStringLiteral("IDS_0"), 9),
              QStringLiteral("Deseja excluir registro?"));
}
