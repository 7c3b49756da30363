/*
 * Small unit declarations, written as text, go through ServiceCatalog, and the tests check the
 * types, registrations and error messages that come out. Building the catalog parses and resolves
 * the declarations, so a bad one throws soap::ESoapError there. On success a test looks up units
 * and types directly, or has a unit or the whole catalog fill an InvokableRegistry and a
 * RemotableTypeRegistry and reads those back. Each test builds its own catalog and registries, and
 * shares with the others just the constant texts and the helpers.
 */
#include "platform/soap/invokableregistry.h"
#include "platform/soap/remotabletyperegistry.h"
#include "platform/soap/soaperror.h"
#include "services/servicecatalog.h"

#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::services;
using soap::TypeKind;

namespace {

// Unit A defines its types; unit B declares copies of some under other class
// names and types of its own that use them.
const char* const kUnitA = R"(unit UA
porttype IA {962A44B6-80C1-3A54-84D7-09A893F36BCC}
  namespace {ServiceNamespace}
  encoding utf-8
  soapaction {ServiceNamespace}IA/%operationName%
  style document
  methodinfo standard
  operation Enviar : Retorno@SGT.WebService
    carga Carga@Dominio.A register n
    cargas ArrayOfCarga@Dominio.A register n
    chaves ArrayOfstring@Arrays register n
    arquivo StreamBody@Message register -
    situacao Situacao@Dominio.Enumeradores register -
    numero int
    data dateTime register n
  operation Listar : Retorno@SGT.WebService

namespace SGT.WebService
class Retorno2 Retorno element Retorno
  Status boolean o
namespace Dominio.A
class Carga2 Carga element Carga
  Numero string o n
  Situacao Situacao@Dominio.Enumeradores o
  Pedidos ArrayOfPedido@Dominio.A item Pedido o n
  Chaves ArrayOfstring@Arrays item string o n
  Peso decimal o
class Pedido2 Pedido element Pedido
  Numero int o
array ArrayOfCarga of Carga@Dominio.A
array ArrayOfPedido of Pedido@Dominio.A
namespace Dominio.Enumeradores
enum Situacao
  Aberta Fechada
namespace Arrays
array ArrayOfstring of string
namespace Message
array StreamBody of unsignedByte
)";

// Besides Carga, this unit copies what its members lead to: Situacao, ArrayOfPedido and through it
// Pedido, and ArrayOfstring. A type referred to but neither declared nor copied here would fail to
// resolve. ArrayOfCarga is left out because nothing here reaches it. Carga has three names to keep
// apart: XML name Carga, type class Carga5 and element class Carga3.
const char* const kUnitB = R"(unit UB
namespace Dominio.B
class Resumo2 Resumo element Resumo
  Carga Carga@Dominio.A o n
namespace Dominio.A
copy Carga as Carga5 element Carga3
copy Pedido as Pedido9 element Pedido
copy ArrayOfPedido as ArrayOfPedido2
namespace Dominio.Enumeradores
copy Situacao
namespace Arrays
copy ArrayOfstring
)";

// Converts name and text pairs into the owned strings the catalog takes. The file name matters to
// the error tests, since it opens the position in a message, as in "u.soap:4:".
std::vector<std::pair<QString, QString>> files(std::initializer_list<std::pair<const char*, const char*>> list)
{
    std::vector<std::pair<QString, QString>> result;
    for (const auto& [name, text] : list)
        result.emplace_back(QString::fromLatin1(name), QString::fromUtf8(text));
    return result;
}

// Builds a catalog with default settings and returns the message of the soap::ESoapError thrown on
// the way. An exception of another kind is not caught and fails the calling test.
std::string catalogError(std::initializer_list<std::pair<const char*, const char*>> list)
{
    try {
        ServiceCatalog catalog(files(list), NamespaceSettings());
    } catch (const soap::ESoapError& e) {
        return e.message().toStdString();
    }
    // This text contains none of the fragments the tests search for, so a declaration accepted by
    // mistake fails the search and shows up in the failure output.
    return "no error";
}

// Prefix that default settings put before a plain declaration namespace. It consists of the
// replaceable ContractNamespaceBase and the fixed part "/2004/07/", as the "urn:c" check below
// shows.
const QString kContract = QStringLiteral("http://schemas.datacontract.org/2004/07/");

} // namespace

TEST(NamespaceSettings, TurnsDeclarationNamespacesIntoUris)
{
    NamespaceSettings settings;
    EXPECT_EQ(settings.uri(QStringLiteral("SGT.WebService")), kContract + QStringLiteral("SGT.WebService"));
    // Arrays and Message map to URIs of their own instead of getting the contract prefix.
    EXPECT_EQ(settings.uri(QStringLiteral("Arrays")), u"http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    EXPECT_EQ(settings.uri(QStringLiteral("Message")), u"http://schemas.microsoft.com/Message");
    // A name that is already a URI comes back unchanged.
    EXPECT_EQ(settings.uri(QStringLiteral("urn:ATMWebSvr")), u"urn:ATMWebSvr");
    EXPECT_EQ(settings.uri(QStringLiteral("{TrackingServiceBase}/sivirafull/Service.asmx")),
              u"http://tempuri.org/sivirafull/Service.asmx");
    // A changed setting applies to later uri() calls on the same object.
    settings.setValue(QStringLiteral("ContractNamespaceBase"), QStringLiteral("urn:c"));
    EXPECT_EQ(settings.uri(QStringLiteral("Dominio.A")), u"urn:c/2004/07/Dominio.A");
    // An unknown placeholder and one without its closing brace both throw, so neither ends up
    // literally in a URI.
    EXPECT_THROW(settings.uri(QStringLiteral("{Desconhecida}/x")), soap::ESoapError);
    EXPECT_THROW(settings.expand(QStringLiteral("{ServiceNamespace")), soap::ESoapError);
}

TEST(ServiceUnit, CopiesAreIdenticalAndUseTheUnitsOwnClasses)
{
    const ServiceCatalog catalog(files({{"a.soap", kUnitA}, {"b.soap", kUnitB}}), NamespaceSettings());
    const ServiceUnit& a = *catalog.unit(u"UA");
    const ServiceUnit& b = *catalog.unit(u"UB");
    const soap::TypeInfo* cargaA = a.type(u"Carga2");
    const soap::TypeInfo* cargaB = b.type(u"Carga5");
    ASSERT_NE(cargaA, nullptr);
    ASSERT_NE(cargaB, nullptr);
    // With a namespace, the lookup goes by XML name, so Carga in Dominio.A yields class Carga5.
    // The lookups with one argument above go by class name.
    EXPECT_EQ(b.type(u"Carga", QStringLiteral("Dominio.A")), cargaB);
    EXPECT_EQ(b.xmlName(*cargaB), u"Carga");
    EXPECT_EQ(b.namespaceUri(*cargaB), kContract + QStringLiteral("Dominio.A"));
    // The element class derives from the type class, so Carga3 has Carga5 as its parent.
    EXPECT_EQ(b.type(u"Carga3")->parent(), cargaB);

    // Must stop the test on a mismatch, because the loop uses one index for both member lists.
    ASSERT_EQ(cargaB->members().size(), cargaA->members().size());
    for (std::size_t i = 0; i < cargaA->members().size(); ++i) {
        const auto& ma = cargaA->members()[i];
        const auto& mb = cargaB->members()[i];
        SCOPED_TRACE(ma.name.toStdString());
        EXPECT_EQ(mb.name, ma.name);
        EXPECT_EQ(mb.flags, ma.flags);
        EXPECT_EQ(mb.type.scalar, ma.type.scalar);
        // Null for scalar members such as Numero and Peso, which the scalar comparison above
        // already covers.
        if (ma.type.type) {
            // Same XML type, but the copying unit's own class.
            EXPECT_EQ(mb.type.type->unitName(), u"UB");
            EXPECT_EQ(b.xmlName(*mb.type.type), a.xmlName(*ma.type.type));
        }
    }
    EXPECT_EQ(b.type(u"ArrayOfPedido2")->itemType().type, b.type(u"Pedido9"));
    EXPECT_EQ(b.type(u"Resumo2")->members()[0].type.type, cargaB);
    EXPECT_EQ(b.type(u"Situacao")->values(), a.type(u"Situacao")->values());
    EXPECT_EQ(b.type(u"Nada"), nullptr);
}

TEST(ServiceUnit, RegistersTypeClassThenItsItemNamesThenItsElementClass)
{
    const ServiceCatalog catalog(files({{"a.soap", kUnitA}, {"b.soap", kUnitB}}), NamespaceSettings());
    soap::InvokableRegistry invokables;
    soap::RemotableTypeRegistry types;
    catalog.unit(u"UB")->registerInto(invokables, types);

    const auto entries = types.entries();
    QStringList order;
    for (const auto& e : entries)
        order << e.name + u'/' + e.externalName;
    // Entries follow declaration order, with each element class directly after its type class. The
    // part after the slash is the XML name, left empty when the class name already equals it:
    // Carga3 needs "Carga", while the element class Pedido needs nothing.
    EXPECT_EQ(order, (QStringList{QStringLiteral("Resumo2/Resumo"), QStringLiteral("Resumo/"), QStringLiteral("Carga5/Carga"),
                                  QStringLiteral("Carga3/Carga"), QStringLiteral("Pedido9/Pedido"), QStringLiteral("Pedido/"),
                                  QStringLiteral("ArrayOfPedido2/ArrayOfPedido"), QStringLiteral("Situacao/"),
                                  QStringLiteral("ArrayOfstring/")}));
    // The two entries come from the members of Carga5 declared with an item name, Pedidos and then
    // Chaves. The Carga member of Resumo2 has no item name and adds none.
    const auto props = types.externalPropNames();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].info, catalog.unit(u"UB")->type(u"Carga5"));
    EXPECT_EQ(props[0].externalName, u"[ArrayItemName=\"Pedido\"]");
    EXPECT_EQ(props[1].externalName, u"[ArrayItemName=\"string\"]");
    // UB declares no porttype, so registering it leaves the interface registry empty.
    EXPECT_TRUE(invokables.interfaces().empty());
    for (const auto& e : entries) {
        EXPECT_FALSE(e.isScalar);
        EXPECT_EQ(e.multiRef, soap::MultiRefOption::Default);
    }
}

TEST(ServiceUnit, StandardMethodInfoDerivesEachRegistration)
{
    const ServiceCatalog catalog(files({{"a.soap", kUnitA}}), NamespaceSettings());
    soap::InvokableRegistry invokables;
    soap::RemotableTypeRegistry types;
    catalog.registerInto(invokables, types);

    const auto port = invokables.find(u"IA");
    ASSERT_TRUE(port.has_value());
    EXPECT_EQ(port->nameSpace, u"http://tempuri.org/");
    // The declared pattern is {ServiceNamespace}IA/%operationName%. The namespace value ends in a
    // slash, so the pattern puts none before IA, and the operation name fills the last part.
    EXPECT_EQ(invokables.soapAction(u"IA", u"Listar"), u"http://tempuri.org/IA/Listar");
    EXPECT_TRUE(invokables.isDocumentStyle(u"IA"));
    // The declaration gives no name for the result; it is derived as the operation name plus
    // "Result".
    EXPECT_EQ(invokables.methodInfo(u"IA", u"Enviar")->returnName, u"[ReturnName=\"EnviarResult\"]");
    EXPECT_EQ(invokables.methodInfo(u"IA", u"Enviar")->xmlOptions, 5);

    struct Expected {
        const char* name;
        QString nameSpace;
        int options;
    };
    const QString arrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    // Expected entries in parameter order, the result last. The parameter numero, declared without
    // register, has no row. Named types carry their namespace, while the scalar data has an empty
    // text. Cargas and chaves add the XML name of their items, so Carga and not the class Carga2.
    // Parameters marked n have options 4, those marked with a dash 0.
    const Expected expected[] = {
        {"carga", QStringLiteral("[Namespace=\"") + kContract + QStringLiteral("Dominio.A\"]"), 4},
        {"cargas", QStringLiteral("[Namespace=\"") + kContract + QStringLiteral("Dominio.A\", ArrayItemName=\"Carga\"]"), 4},
        {"chaves", QStringLiteral("[Namespace=\"") + arrays + QStringLiteral("\", ArrayItemName=\"string\"]"), 4},
        {"arquivo", QStringLiteral("[Namespace=\"http://schemas.microsoft.com/Message\"]"), 0},
        {"situacao", QStringLiteral("[Namespace=\"") + kContract + QStringLiteral("Dominio.Enumeradores\"]"), 0},
        {"data", QString(), 4},
        {"EnviarResult", QStringLiteral("[Namespace=\"") + kContract + QStringLiteral("SGT.WebService\"]"), 4},
    };
    const auto params = invokables.paramInfos(u"IA", u"Enviar");
    // Guards the indexing of expected in the loop below.
    ASSERT_EQ(params.size(), std::size(expected));
    for (std::size_t i = 0; i < params.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(params[i].internalName, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(params[i].externalName, QString());
        EXPECT_EQ(params[i].namespaceText, expected[i].nameSpace);
        EXPECT_EQ(params[i].xmlOptions, expected[i].options);
    }
    // An operation without parameters still registers its method and result.
    EXPECT_TRUE(invokables.methodInfo(u"IA", u"Listar").has_value());
    EXPECT_EQ(invokables.paramInfos(u"IA", u"Listar").size(), 1u);
}

TEST(ServiceUnit, RefusesDeclarationsThatDoNotResolve)
{
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"unknown type", "unit U\nnamespace X\nclass A\n  B Nada@X o", "u.soap:4: U declares no Nada@X"},
        {"unknown name", "unit U\nnamespace X\nclass A\n  B Nada o", "u.soap:4: U declares no type Nada"},
        {"ambiguous type", "unit U\nnamespace X\nclass A T\nclass B T\nclass C\n  D T@X o", "u.soap:6: U declares several T@X"},
        {"duplicate name", "unit U\nnamespace X\nclass A\nenum A\n  V", "u.soap:4: name 'A' is empty or already declared"},
        {"scalar name", "unit U\nnamespace X\nclass string", "u.soap:3: 'string' is the name of a scalar type"},
        {"item on no array", "unit U\nnamespace X\nclass A\n  B string item x o", "u.soap:4: B is no array"},
        {"reference no document", "unit U\nnamespace X\nclass A\n  B string r", "u.soap:4: only an XML document member"},
        {"element of nothing", "unit U\nnamespace X\nelement E of Nada", "u.soap:3: E: no type class Nada"},
        {"element of enum", "unit U\nnamespace X\nenum V\n  A\nelement E of V", "u.soap:5: E: no type class V"},
        {"repeated value", "unit U\nnamespace X\nenum V\n  A B A", "u.soap:3: V repeats a value"},
        {"copy of nothing", "unit U\nnamespace X\ncopy Nada", "u.soap:3: no unit defines Nada in X"},
        {"bad guid", "unit U\nporttype I nada\n  operation A", "u.soap:2: invalid GUID nada"},
        {"param type", "unit U\nporttype I {962A44B6-80C1-3A54-84D7-09A893F36BCC}\n  operation A\n    p Nada@X",
         "u.soap:4: U declares no Nada@X"},
        {"duplicate operation", "unit U\nporttype I {962A44B6-80C1-3A54-84D7-09A893F36BCC}\n  operation A\n  operation A",
         "I declares A twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = catalogError({{"u.soap", c.text}});
        // Looks for a fragment, so the full message may hold more text around it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ServiceUnit, CopiesNeedOneDefinitionNamedByNamespace)
{
    // A definition that names a type of its unit without namespace cannot be copied.
    const char* local = "unit L\nnamespace X\nclass A\n  B C o\nclass C";
    // K copies C as well as A, so a missing C cannot be the cause; what fails is the member type
    // written as C instead of C@X.
    EXPECT_NE(catalogError({{"l.soap", local}, {"c.soap", "unit K\nnamespace X\ncopy A\ncopy C"}})
                  .find("a copied definition names C without namespace"),
              std::string::npos);
    // Two units defining one type leave a copy nothing to choose.
    const char* one = "unit L\nnamespace X\nenum E\n  A";
    const char* two = "unit M\nnamespace X\nenum E\n  B";
    EXPECT_NE(catalogError({{"l.soap", one}, {"m.soap", two}, {"c.soap", "unit K\nnamespace X\ncopy E"}})
                  .find("Several units define E"),
              std::string::npos);
    // File names, namespaces and enums differ here, so the repeated unit name L is the sole
    // conflict.
    EXPECT_NE(catalogError({{"l.soap", one}, {"m.soap", "unit L\nnamespace Y\nenum F\n  A"}}).find("unit L declared twice"),
              std::string::npos);
}
