/*
 * Exercises the two registries that tell the SOAP code how types and operations are named on the
 * wire, and the small bracketed attribute texts they store. InvokableRegistry is filled per port
 * type: the interface comes first, then its SOAP action, options, methods and parameters, and
 * lookups go by interface and operation name. RemotableTypeRegistry links a TypeInfo to a
 * namespace and an XML name, which several types may share. In both, a registration that doesn't
 * fit raises ESoapError.
 */
#include "platform/soap/attributetext.h"
#include "platform/soap/invokableregistry.h"
#include "platform/soap/remotabletyperegistry.h"
#include "platform/soap/soaperror.h"

#include <gtest/gtest.h>

using namespace skorv::soap;

namespace {

// Builds a port with two operations: Consultar takes one string and returns a boolean, while
// Enviar is left without parameters or result. The identifier is fixed, so two ports made here
// with the same name differ only as objects.
std::unique_ptr<PortTypeInfo> makePort(const QString& name)
{
    auto port = std::make_unique<PortTypeInfo>(name, QUuid(QStringLiteral("{84AE44A1-D31A-3469-0250-07F89224BC94}")),
                                               QStringLiteral("Teste"));
    OperationInfo consultar;
    consultar.name = QStringLiteral("Consultar");
    consultar.params.push_back({QStringLiteral("codigo"), TypeRef{ScalarType::String, nullptr}, ParamDirection::In});
    consultar.result = TypeRef{ScalarType::Boolean, nullptr};
    port->addOperation(std::move(consultar));
    // Enviar exists in the port but is given no method details later, so lookups can tell a known
    // operation from one with registered details.
    OperationInfo enviar;
    enviar.name = QStringLiteral("Enviar");
    port->addOperation(std::move(enviar));
    return port;
}

} // namespace

TEST(AttributeText, ValuesAreFoundByTheirWholeKey)
{
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    // The key has to match as a whole: Name is not found inside ReturnName. Nor is a value
    // mistaken for a key, and a key in second place is found as well as one in first.
    const Case cases[] = {
        {R"([Namespace="urn:a", ArrayItemName="int"])", "Namespace", "urn:a"},
        {R"([Namespace="urn:a", ArrayItemName="int"])", "ArrayItemName", "int"},
        {R"([ArrayItemName="fields"])", "ArrayItemName", "fields"},
        {R"([ReturnName="execute"])", "Name", ""},
        {R"([ReturnName="execute"])", "ReturnName", "execute"},
        {R"([Namespace=""])", "Namespace", ""},
        {"", "Namespace", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.key);
        EXPECT_EQ(attributeValue(QString::fromLatin1(c.text), QString::fromLatin1(c.key)), QString::fromLatin1(c.value));
    }
    // The builders write the same form that attributeValue reads. The item name is left out
    // together with its comma when it isn't given.
    EXPECT_EQ(namespaceAttribute(QStringLiteral("urn:a"), QStringLiteral("int")), u"[Namespace=\"urn:a\", ArrayItemName=\"int\"]");
    EXPECT_EQ(namespaceAttribute(QStringLiteral("urn:a")), u"[Namespace=\"urn:a\"]");
    EXPECT_EQ(returnNameAttribute(QStringLiteral("XResult")), u"[ReturnName=\"XResult\"]");
}

TEST(InvokableRegistry, AnswersWhatWasRegisteredForAPortType)
{
    const auto owner = makePort(QStringLiteral("IServico"));
    // The registry is handed a reference, so the owner above is kept for the whole test.
    const PortTypeInfo& port = *owner;
    InvokableRegistry registry;
    registry.registerInterface(port, QStringLiteral("urn:servico"), QStringLiteral("utf-8"));
    // The placeholder is filled in when an action is asked for, so one registered text serves both
    // operations.
    registry.registerDefaultSOAPAction(port, QStringLiteral("urn:servico#%operationName%"));
    registry.registerMethodInfo(port, QStringLiteral("Consultar"), {}, returnNameAttribute(QStringLiteral("ConsultarResult")), 5);
    registry.registerParamInfo(port, QStringLiteral("Consultar"), QStringLiteral("codigo"), {}, {}, 4);
    // The return value is described like a parameter, under its result name, although the port
    // lists only codigo as a parameter of Consultar.
    registry.registerParamInfo(port, QStringLiteral("Consultar"), QStringLiteral("ConsultarResult"), {},
                               namespaceAttribute(QStringLiteral("urn:tipos")), 4);

    EXPECT_EQ(registry.soapAction(u"IServico", u"Consultar"), u"urn:servico#Consultar");
    // Enviar needs no registration of its own to have an action: being an operation of the port is
    // enough.
    EXPECT_EQ(registry.soapAction(u"IServico", u"Enviar"), u"urn:servico#Enviar");
    EXPECT_FALSE(registry.isDocumentStyle(u"IServico"));  // the runtime's default until asked
    registry.registerInvokeOptions(port, InvokeOption::Document);
    EXPECT_TRUE(registry.isDocumentStyle(u"IServico"));

    const auto method = registry.methodInfo(u"IServico", u"Consultar");
    ASSERT_TRUE(method.has_value());
    EXPECT_EQ(method->returnName, u"[ReturnName=\"ConsultarResult\"]");
    EXPECT_EQ(method->xmlOptions, 5);
    // An operation without registered details gives an empty optional and not an error.
    EXPECT_FALSE(registry.methodInfo(u"IServico", u"Enviar").has_value());
    const auto params = registry.paramInfos(u"IServico", u"Consultar");
    // Parameters come back in the order they were registered, so the result entry is second.
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].internalName, u"codigo");
    EXPECT_EQ(params[1].internalName, u"ConsultarResult");
    EXPECT_EQ(params[1].namespaceText, u"[Namespace=\"urn:tipos\"]");

    // Registering again replaces the interface's texts and keeps its methods.
    registry.registerInterface(port, QStringLiteral("urn:outro"), QStringLiteral("ISO-8859-1"));
    const auto entry = registry.find(u"IServico");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->nameSpace, u"urn:outro");
    EXPECT_EQ(entry->wsdlEncoding, u"ISO-8859-1");
    // The one method and two parameters are those registered before the second call. Replacing the
    // whole entry would have lost them.
    EXPECT_EQ(entry->methods.size(), 1u);
    EXPECT_EQ(entry->params.size(), 2u);
    // The second call must not add another interface under the same name.
    EXPECT_EQ(registry.interfaces().size(), 1u);
}

TEST(InvokableRegistry, RefusesRegistrationsItCannotPlace)
{
    // Two separate port objects share a name and an identifier. This sets up the clash tested
    // further down.
    const auto owner = makePort(QStringLiteral("IServico"));
    const auto other = makePort(QStringLiteral("IServico"));
    const PortTypeInfo& port = *owner;
    const PortTypeInfo& homonym = *other;
    InvokableRegistry registry;
    // The interface has to be registered before anything can be attached to it, so both calls fail
    // on the empty registry.
    EXPECT_THROW(registry.registerDefaultSOAPAction(port, QStringLiteral("x")), ESoapError);
    EXPECT_THROW(registry.registerMethodInfo(port, QStringLiteral("Consultar"), {}, {}, 5), ESoapError);
    registry.registerInterface(port, QStringLiteral("urn:servico"), QStringLiteral("utf-8"));
    // Apagar is no operation of the port, so neither details nor a parameter can be attached to
    // it.
    EXPECT_THROW(registry.registerMethodInfo(port, QStringLiteral("Apagar"), {}, {}, 5), ESoapError);
    EXPECT_THROW(registry.registerParamInfo(port, QStringLiteral("Apagar"), QStringLiteral("x"), {}, {}, 0), ESoapError);
    // The name already belongs to another port object. Lookups go by name alone, so a second owner
    // would make them ambiguous. Registering the same object again is allowed.
    EXPECT_THROW(registry.registerInterface(homonym, QStringLiteral("urn:x"), {}), ESoapError);
    // soapAction raises for an unknown operation or interface, while find answers with an empty
    // optional. Callers that only want to test for presence use find.
    EXPECT_THROW(registry.soapAction(u"IServico", u"Apagar"), ESoapError);
    EXPECT_THROW(registry.soapAction(u"IOutro", u"Consultar"), ESoapError);
    EXPECT_FALSE(registry.find(u"IOutro").has_value());
}

// Four types set up the awkward cases: a class holding an array of itself, an element class
// derived from it, and an unrelated class that will share their XML name.
class RemotableTypeRegistryTest : public ::testing::Test {
protected:
    TypeInfo typeClass{TypeKind::Class, QStringLiteral("Carga4"), QStringLiteral("Teste")};
    TypeInfo element{TypeKind::Class, QStringLiteral("Carga2"), QStringLiteral("Teste")};
    TypeInfo array{TypeKind::Array, QStringLiteral("ArrayOfCarga"), QStringLiteral("Teste")};
    TypeInfo other{TypeKind::Class, QStringLiteral("Carga3"), QStringLiteral("Teste")};
    RemotableTypeRegistry registry;

    void SetUp() override
    {
        // The class and its array point at each other. The registry works with the addresses of
        // these fields, so they must stay in place for the whole test.
        array.setItemType(TypeRef{ScalarType::None, &typeClass});
        typeClass.addMember({QStringLiteral("Cargas"), TypeRef{ScalarType::None, &array}, Optional});
        element.setParent(&typeClass);
    }
};

TEST_F(RemotableTypeRegistryTest, KeepsOneEntryPerTypeAndSeveralPerXmlName)
{
    const QString uri = QStringLiteral("urn:carga");
    // The arguments after the namespace are the type's own name and then its name in XML. Carga4,
    // Carga2 and Carga3 all appear as Carga on the wire.
    registry.registerXSClass(typeClass, uri, QStringLiteral("Carga4"), QStringLiteral("Carga"));
    // The item name is attached to a member of a class and not to the array type, so different
    // members could name their items differently.
    registry.registerExternalPropName(typeClass, QStringLiteral("Cargas"), arrayItemNameAttribute(QStringLiteral("Carga")));
    registry.registerXSClass(element, uri, QStringLiteral("Carga2"), QStringLiteral("Carga"));
    registry.registerXSInfo(array, uri, QStringLiteral("ArrayOfCarga"));
    registry.registerXSClass(other, QStringLiteral("urn:resumo"), QStringLiteral("Carga3"), QStringLiteral("Carga"));

    // Namespace and XML name together still match two types, the type class and its element class.
    // The XML name alone also finds the one in urn:resumo, which makes three.
    const auto found = registry.find(uri, u"Carga");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].info, &typeClass);  // registration order
    EXPECT_EQ(found[1].info, &element);
    EXPECT_EQ(registry.findByXmlName(u"Carga").size(), 3u);
    // Of the two matches, the lookup picks the type class and not the element class derived from
    // it.
    EXPECT_EQ(registry.typeClass(u"Teste", uri, u"Carga"), &typeClass);
    EXPECT_EQ(registry.typeClass(u"Teste", QStringLiteral("urn:resumo"), u"Carga"), &other);
    // The first argument is compared with the unit name given to the TypeInfo. These types belong
    // to Teste, so another unit finds nothing.
    EXPECT_EQ(registry.typeClass(u"Outra", uri, u"Carga"), nullptr);

    // Registering a type again updates its one entry.
    registry.registerXSInfo(array, uri, QStringLiteral("ArrayOfCarga2"), QStringLiteral("ArrayOfCarga"));
    // Five calls registered a class or an array, but the array was registered twice, so four
    // entries remain.
    EXPECT_EQ(registry.entries().size(), 4u);
    EXPECT_EQ(registry.entry(array)->name, u"ArrayOfCarga2");
    // The second registration gave the array a new name and a separate XML name, and xmlName
    // answers with the latter.
    EXPECT_EQ(registry.entry(array)->xmlName(), u"ArrayOfCarga");

    EXPECT_EQ(registry.arrayItemName(typeClass, u"Cargas"), u"Carga");
    EXPECT_EQ(registry.arrayItemName(element, u"Cargas"), u"Carga");  // inherited member
    // This class has no member called Cargas and no item name registered, so the answer is an
    // empty string.
    EXPECT_EQ(registry.arrayItemName(other, u"Cargas"), QString());
    // A type that was never registered gives an empty optional.
    EXPECT_FALSE(registry.entry(TypeInfo(TypeKind::Class, QStringLiteral("X"), QStringLiteral("Teste"))).has_value());
}

TEST_F(RemotableTypeRegistryTest, RefusesRegistrationsThatDoNotFitTheType)
{
    // Each call accepts one kind of type: registerXSClass refuses an array and registerXSInfo
    // refuses a class.
    EXPECT_THROW(registry.registerXSClass(array, QStringLiteral("urn:a"), QStringLiteral("ArrayOfCarga")), ESoapError);
    EXPECT_THROW(registry.registerXSInfo(typeClass, QStringLiteral("urn:a"), QStringLiteral("Carga4")), ESoapError);
    EXPECT_THROW(registry.registerXSClass(typeClass, QString(), QStringLiteral("Carga4")), ESoapError);
    // The member must exist in the class, since an item name for an unknown one could never be
    // used.
    EXPECT_THROW(registry.registerExternalPropName(typeClass, QStringLiteral("Outro"), QStringLiteral("x")), ESoapError);
    // None of the refused calls may leave a partial entry behind.
    EXPECT_TRUE(registry.entries().empty());
}
