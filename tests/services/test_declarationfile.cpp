/*
 * Checks how a declaration text becomes a DeclarationFile, from both sides. One full sample is
 * parsed and its result compared field by field; a table of broken texts then goes through
 * errorOf, which turns the thrown ESoapError into a string so that file name, line number and
 * wording can be matched. A last test feeds in carriage returns. The tests share no state: each
 * parse gets its own text, with the file name passed beside it.
 */
#include "platform/soap/soaperror.h"
#include "platform/soap/typeinfo.h"
#include "services/declarationfile.h"

#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::services;

namespace {

// Indentation carries the nesting: two spaces put a line under the statement above it, four put it
// under an operation. A raw string keeps the line breaks, that indentation and the double quotes
// inside the quoted words as they are. The checks below index operations, parameters, types and
// members by position, so a line added here shifts them.
const char* const kComplete = R"(# comment
unit WSTeste

porttype ITeste {84AE44A1-D31A-3469-0250-07F89224BC94}
  namespace {ServiceNamespace}
  encoding ''
  soapaction urn:teste#%operationName%
  style document
  methodinfo standard
  operation Consultar : RetornoOfint@SGT.WebService
    protocolo int
    chave string register n
    lista ArrayOfstring@Arrays register -
    dados anyType var
    total int out register 8 '[Namespace="urn:x"]'
  operation Executar
    returns return 9
    result return register 8 '[ArrayItemName="fields"]'

namespace Dominio.Teste
class Carga4 Carga element Carga2
  Nome string o n
    # comments may stand anywhere
  Itens ArrayOfItem@Dominio.Teste item Item o u n q
  schema xml r
  Codigo int -
element CargaElemento of Carga4
array ArrayOfItem2 ArrayOfItem of Item@Dominio.Teste
array ArrayOfstring of string
enum UnidadeMedida2 UnidadeMedida
  M3 KG
  Poupança
text Texto
namespace Message
copy StreamBody
copy Empresa as Empresa3 element Empresa
)";

// Gives back the message of the ESoapError, or "no error" when the text parses. That fallback
// matches no expected message, so a broken text that is accepted fails its case. An exception of
// another type is not caught here and reaches the test framework.
std::string errorOf(const char* text)
{
    try {
        DeclarationFile::parse(QStringLiteral("teste.soap"), QString::fromUtf8(text));
    } catch (const soap::ESoapError& e) {
        return e.message().toStdString();
    }
    return "no error";
}

} // namespace

TEST(DeclarationFile, ReadsEveryStatement)
{
    // The sample holds "Poupança", so its bytes must be decoded as UTF-8 for the enum check
    // further down to match.
    const DeclarationFile f = DeclarationFile::parse(QStringLiteral("teste.soap"), QString::fromUtf8(kComplete));
    EXPECT_EQ(f.unitName, u"WSTeste");
    ASSERT_EQ(f.portTypes.size(), 1u);
    const auto& port = f.portTypes[0];
    EXPECT_EQ(port.name, u"ITeste");
    EXPECT_EQ(port.guid, u"{84AE44A1-D31A-3469-0250-07F89224BC94}");
    EXPECT_EQ(port.nameSpace, u"{ServiceNamespace}");
    // The sample gives a quoted empty word here. QString treats null and empty as equal, so either
    // one satisfies this check.
    EXPECT_EQ(port.encoding, QString());
    // value_or turns a missing optional into an empty string, so an absent setting shows up as a
    // failed comparison instead of an exception.
    EXPECT_EQ(port.soapAction.value_or(QString()), u"urn:teste#%operationName%");
    EXPECT_TRUE(port.documentStyle);
    EXPECT_TRUE(port.standardMethodInfo);
    ASSERT_EQ(port.operations.size(), 2u);

    const auto& consultar = port.operations[0];
    EXPECT_EQ(consultar.resultType, u"RetornoOfint@SGT.WebService");
    ASSERT_EQ(consultar.params.size(), 5u);
    EXPECT_FALSE(consultar.params[0].registered);
    EXPECT_TRUE(consultar.params[1].registered);
    EXPECT_EQ(consultar.params[1].options, soap::Nillable);
    EXPECT_FALSE(consultar.params[1].namespaceText.has_value());
    EXPECT_TRUE(consultar.params[2].registered);
    // "register -" still registers the parameter, with no options set. That differs from protocolo
    // above, which has no register word and stays unregistered.
    EXPECT_EQ(consultar.params[2].options, 0);
    EXPECT_EQ(consultar.params[3].direction, soap::ParamDirection::Var);
    EXPECT_FALSE(consultar.params[3].registered);
    EXPECT_EQ(consultar.params[4].direction, soap::ParamDirection::Out);
    EXPECT_EQ(consultar.params[4].options, 8);
    EXPECT_EQ(consultar.params[4].namespaceText.value_or(QString()), u"[Namespace=\"urn:x\"]");

    const auto& executar = port.operations[1];
    // Without ": type" the operation has no result type. The lines "returns return 9" and "result
    // return register 8" fill the method's own return settings.
    EXPECT_TRUE(executar.resultType.isEmpty());
    EXPECT_EQ(executar.returnName.value_or(QString()), u"return");
    EXPECT_EQ(executar.methodOptions, 9);
    ASSERT_TRUE(executar.result.has_value());
    EXPECT_EQ(executar.result->options, 8);
    EXPECT_EQ(executar.result->namespaceText.value_or(QString()), u"[ArrayItemName=\"fields\"]");

    // Five types follow the first namespace line (class, element, two arrays and so on up to the
    // text), then two copies: with the enum that is eight. The namespace lines add nothing to the
    // list.
    ASSERT_EQ(f.types.size(), 8u);
    const auto& carga = f.types[0];
    EXPECT_EQ(carga.kind, TypeDeclaration::Kind::Class);
    EXPECT_EQ(carga.name, u"Carga4");
    EXPECT_EQ(carga.xmlName, u"Carga");
    EXPECT_EQ(carga.elementName, u"Carga2");
    EXPECT_EQ(carga.namespaceToken, u"Dominio.Teste");
    ASSERT_EQ(carga.members.size(), 4u);
    // The letters after the type are joined into one mask: "o n" becomes Optional and Nillable
    // together.
    EXPECT_EQ(carga.members[0].flags, unsigned(soap::Optional | soap::Nillable));
    EXPECT_EQ(carga.members[1].itemName, u"Item");
    // "item Item" is taken off before the flags are read, so "o u n q" gives exactly these four
    // bits.
    EXPECT_EQ(carga.members[1].flags,
              unsigned(soap::Optional | soap::Unbounded | soap::Nillable | soap::Unqualified));
    EXPECT_EQ(carga.members[2].flags, unsigned(soap::ByReference));
    EXPECT_EQ(carga.members[3].flags, 0u);

    EXPECT_EQ(f.types[1].kind, TypeDeclaration::Kind::Element);
    EXPECT_EQ(f.types[1].ofType, u"Carga4");
    // An array with two names keeps the second as its XML name. With one name, as for
    // ArrayOfstring below, that name serves as both.
    EXPECT_EQ(f.types[2].xmlName, u"ArrayOfItem");
    EXPECT_EQ(f.types[2].ofType, u"Item@Dominio.Teste");
    EXPECT_EQ(f.types[3].xmlName, u"ArrayOfstring");
    // The values stand on two lines, "M3 KG" and "Poupança", and are gathered in reading order.
    EXPECT_EQ(f.types[4].values, (QStringList{QStringLiteral("M3"), QStringLiteral("KG"), QStringLiteral("Poupança")}));
    EXPECT_EQ(f.types[4].xmlName, u"UnidadeMedida");
    EXPECT_EQ(f.types[5].kind, TypeDeclaration::Kind::Text);
    EXPECT_EQ(f.types[6].kind, TypeDeclaration::Kind::Copy);
    EXPECT_EQ(f.types[6].namespaceToken, u"Message");
    // A plain copy gives only the XML name and leaves the declared name empty; "as Empresa3" in
    // the next entry supplies one.
    EXPECT_TRUE(f.types[6].name.isEmpty());
    EXPECT_EQ(f.types[7].name, u"Empresa3");
    EXPECT_EQ(f.types[7].elementName, u"Empresa");
}

TEST(DeclarationFile, NamesFileAndLineOfWhatItCannotRead)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"namespace X\nclass A", "teste.soap:2: 'unit' must come first"},
        {"unit U\nclass A", "teste.soap:2: no namespace given"},
        {"unit U\nunit V", "teste.soap:2: a file declares one unit"},
        {"unit U\nnamespace X\nstruct A", "teste.soap:3: unknown statement 'struct'"},
        {"unit U\nnamespace X\n  Nome string", "teste.soap:3: unexpected indentation"},
        {"unit U\nnamespace X\nclass A\n\tNome string", "teste.soap:4: tabs are not allowed"},
        {"unit U\nnamespace X\nclass A\n  Nome string o x", "teste.soap:4: unknown member flag 'x'"},
        {"unit U\nnamespace X\nclass A\n  Nome", "teste.soap:4: '<member> <type>"},
        {"unit U\nnamespace X\nclass A\n  Itens ArrayOfX@X item", "teste.soap:4: item name expected"},
        {"unit U\nnamespace X\nclass A B element", "teste.soap:3: 'element <Name>' expected"},
        {"unit U\nnamespace X\narray A string", "teste.soap:3: 'array' takes 3 to 4 words"},
        {"unit U\nnamespace X\narray A B string", "teste.soap:3: 'array <Name> [<XmlName>] of <type>' expected"},
        {"unit U\nnamespace X\nelement A B", "teste.soap:3: 'element' takes"},
        {"unit U\nnamespace X\ncopy A as", "teste.soap:3: 'copy <XmlName> [as <Name> [element <ElementName>]]'"},
        {"unit U\nnamespace 'X", "teste.soap:2: unclosed quote"},
        {"unit U\nporttype I {1}\n  style rpc", "teste.soap:3: only 'style document'"},
        {"unit U\nporttype I {1}\n  methodinfo all", "teste.soap:3: only 'methodinfo standard'"},
        {"unit U\nporttype I {1}\n  operation A :", "teste.soap:3: 'operation <Name> [: <type>]'"},
        {"unit U\nporttype I {1}\n  operation A\n    p string register", "teste.soap:4: 'register <options>"},
        {"unit U\nporttype I {1}\n  operation A\n    p string register x", "teste.soap:4: options expected, found 'x'"},
        {"unit U\nporttype I {1}\n  operation A\n    result r 4", "teste.soap:4: 'result' takes 3 to 4 words"},
        {"unit U\nporttype I {1}\n  operation A\n    result r 4 5", "teste.soap:4: 'result <name> register"},
        {"unit U\nporttype I {1}\n    p string", "teste.soap:3: unexpected indentation"},
        {"# nothing", "teste.soap:1: no 'unit' statement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // rfind with position 0 can only match at the start, so this is a prefix test. The table
        // may therefore stop partway through a long message.
        EXPECT_EQ(errorOf(c.text).rfind(c.error, 0), 0u) << errorOf(c.text);
    }
}

TEST(DeclarationFile, AcceptsWindowsLineEnds)
{
    const DeclarationFile f = DeclarationFile::parse(QStringLiteral("t.soap"),
                                                     QStringLiteral("unit U\r\nnamespace X\r\nenum E\r\n  A B\r\n"));
    ASSERT_EQ(f.types.size(), 1u);
    // If the carriage return stayed on the line, the last value would be "B\r" and the lists would
    // differ.
    EXPECT_EQ(f.types[0].values, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}
