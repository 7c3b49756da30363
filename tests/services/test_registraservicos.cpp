/*
 * Checks what the start-up routine leaves in the two process-wide registries: port types with
 * their methods and parameters in InvokableRegistry, data types with their XML names, namespaces
 * and array item names in RemotableTypeRegistry. RegistraServicos runs once before the first test
 * of the suite; the tests then read the registries, and one runs the routine again to show that
 * nothing is added. Expected values stand in tables, while types are reached either through the
 * registries or by declared name through the service catalogue. Several checks depend on
 * registration order, so a change in that order can fail tests even when the same entries are
 * present.
 */
#include "platform/soap/attributetext.h"
#include "platform/soap/invokableregistry.h"
#include "platform/soap/remotabletyperegistry.h"
#include "services/registraservicos.h"
#include "services/servicecatalog.h"

#include <gtest/gtest.h>

#include <QSet>

// These tests link the services library as the plug-ins do, run the start-up
// routine and read back the library's own registries.

using namespace skorv;
using namespace skorv::services;
using soap::InvokableRegistry;
using soap::RemotableTypeRegistry;
using soap::TypeInfo;
using soap::TypeKind;

namespace {

// The namespace tables give only the tail after this prefix; contract() joins the two.
const QString kContract = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QString kArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
const QString kService = QStringLiteral("http://tempuri.org/");
// This address has no slash at its end, unlike kService, so the expected SOAP action for
// Autenticar adds "/Autenticar" where other cases append the operation name directly.
const QString kTracking = QStringLiteral("http://tempuri.org/sivirafull/Service.asmx");
const QString kDov = QStringLiteral("Dominio.ObjetosDeValor.");

// Each test gets a new fixture object, but the references in it lead to the same two registries.
// What one test registers would be visible to the next.
class RegistraServicosTest : public ::testing::Test {
protected:
    // Runs once for the suite and not before each test. It must come before the first lookup,
    // because the tests expect the registries to be filled already.
    static void SetUpTestSuite() { RegistraServicos(); }

    InvokableRegistry& invokables = InvokableRegistry::instance();
    RemotableTypeRegistry& types = RemotableTypeRegistry::instance();

    static QString contract(const QString& name) { return kContract + name; }

    // Copies out the entries whose type belongs to the unit and keeps their registration order.
    // The order test below works on positions in this list, so the result must not be sorted or
    // grouped.
    std::vector<RemotableTypeRegistry::Entry> unitEntries(const QString& unit) const
    {
        std::vector<RemotableTypeRegistry::Entry> result;
        for (const auto& e : types.entries()) {
            if (e.info->unitName() == unit)
                result.push_back(e);
        }
        return result;
    }

    // Looks up by declared name, such as NotaFiscal4, and not by XML name, which several types of
    // a unit can share. An unknown unit gives nullptr, so callers that go on to read the type
    // assert on it first.
    const TypeInfo* typeOf(const QString& unit, const QString& name) const
    {
        const ServiceUnit* u = CatalogoServicos().unit(unit);
        return u ? u->type(name) : nullptr;
    }
};

// The unit table fills this struct by position, as in {87, 87, 30, 50, 0, 52, 904, 564}.
// Reordering or inserting a field would silently give those numbers another meaning.
struct TypeCounts {
    int typeClasses = 0;
    int elementClasses = 0;
    int arrays = 0;
    int enumerations = 0;
    int texts = 0;
    int owning = 0;
    int members = 0;
    int nillable = 0;
};

// An empty set of namespaces means no filter, so the whole list is counted. Otherwise only entries
// registered under one of the given URIs are taken.
TypeCounts countOf(const std::vector<RemotableTypeRegistry::Entry>& entries, const QSet<QString>& uris = {})
{
    TypeCounts c;
    for (const auto& e : entries) {
        if (!uris.isEmpty() && !uris.contains(e.uri))
            continue;
        const TypeInfo& t = *e.info;
        switch (t.kind()) {
        case TypeKind::Class:
            // A class with a parent counts as an element class, and the break leaves the switch
            // before members are added. Members, nillable members and owning classes are thus
            // counted on type classes alone, and a pair of type class and element class does not
            // count twice.
            if (t.parent()) {
                ++c.elementClasses;
                break;
            }
            ++c.typeClasses;
            c.members += int(t.members().size());
            for (const auto& m : t.members())
                c.nillable += m.isNillable() ? 1 : 0;
            c.owning += t.releasesMembers() ? 1 : 0;
            break;
        case TypeKind::Array:
            ++c.arrays;
            break;
        case TypeKind::Enumeration:
            ++c.enumerations;
            break;
        case TypeKind::Text:
            ++c.texts;
            break;
        }
    }
    return c;
}

} // namespace

TEST_F(RegistraServicosTest, RegistersEveryPortTypeWithItsSettings)
{
    // operations is the number the port type declares, while methods and params count what was
    // registered for it. The two can differ: SiviraFullWebServiceSoap declares 27 operations and
    // registers no method or parameter information.
    struct Case {
        const char* port;
        const char* unit;
        const char* guid;
        std::size_t operations;
        std::size_t methods;
        std::size_t params;
        QString nameSpace;
        const char* encoding;
        const char* operation;
        QString soapAction;
        bool document;
    };
    // The parameter totals include the entry for each operation's result. ICargas has 101
    // operations and 187 entries, which leaves 86 for ordinary parameters; IMDFe has 28 entries
    // for 11 operations, which leaves 17. The last four columns before the flag check the
    // namespace, the encoding and the SOAP action of one sample operation.
    const Case cases[] = {
        {"ICargas", "WSCargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", 101, 101, 187, kService, "utf-8",
         "GerarEncaixeRetira", kService + QStringLiteral("ICargas/GerarEncaixeRetira"), true},
        {"INFe", "WSNFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", 34, 34, 82, kService, "utf-8", "BuscarCanhoto",
         kService + QStringLiteral("INFe/BuscarCanhoto"), true},
        {"ICTe", "WSCTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", 42, 42, 110, kService, "utf-8", "EnviarCTe",
         kService + QStringLiteral("ICTe/EnviarCTe"), true},
        {"IMDFe", "WSMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", 11, 11, 28, kService, "utf-8", "BuscarMDFes",
         kService + QStringLiteral("IMDFe/BuscarMDFes"), true},
        {"SiviraFullWebServiceSoap", "WSIntegracaoRavex", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", 27, 0, 0,
         kTracking, "utf-8", "Autenticar", kTracking + QStringLiteral("/Autenticar"), true},
        {"SiviraFullWebServiceHttpGet", "WSIntegracaoRavex", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", 11, 0, 0,
         kTracking, "utf-8", "Autenticar", QString(), false},
        {"SiviraFullWebServiceHttpPost", "WSIntegracaoRavex", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", 11, 0, 0,
         kTracking, "utf-8", "Autenticar", QString(), false},
        {"WSTransacional", "WS_PamCard", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", 1, 1, 2,
         QStringLiteral("http://tempuri.org/transacional"), "", "execute", QString(), true},
        {"IKTWCep", "WS_CEP", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", 9, 0, 0, QStringLiteral("urn:U_KTW-IKTWCep"),
         "utf-8", "ConsultaCep", QStringLiteral("urn:U_KTW-IKTWCep#ConsultaCep"), false},
        {"LeitorCarnesWS", "WSIntegracaoSafeTrace", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", 1, 0, 0,
         QStringLiteral("http://tempuri.org/leitorcarnes/"), "UTF-8", "xml", QString(), true},
        {"InvoiceCareServicesSoap", "InvoiceCareServices1", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", 2, 0, 0, kService,
         "utf-8", "ObterDadosNFe", kService + QStringLiteral("ObterDadosNFe"), true},
        {"IKTW", "WS_MDE", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", 9, 0, 0, QStringLiteral("urn:U_KTW-IKTW"), "utf-8",
         "XmlArmazenado", QStringLiteral("urn:U_KTW-IKTW#XmlArmazenado"), false},
        {"VisiLog_Rotas_PRO_WSSoap", "U_RoterizacaoVisilogWS", "{9077118E-58D1-808B-0617-66BCB229FBDB}", 3, 0, 0,
         kService, "utf-8", "getRotas", kService + QStringLiteral("getRotas"), true},
        {"ATMWebSvrPortType", "U_AverbacaoSeguroATM", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", 7, 0, 0,
         QStringLiteral("urn:ATMWebSvr"), "ISO-8859-1", "averbaCTe", QStringLiteral("urn:ATMWebSvr#averbaCTe"), false},
    };
    // The loop can only show that the listed port types exist. This count, 14, is what makes an
    // additional one fail.
    ASSERT_EQ(invokables.interfaces().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        const auto entry = invokables.find(QString::fromLatin1(c.port));
        // The ASSERT form leaves the test when nothing was found, so the optional is not read
        // empty below.
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->info->unitName(), QString::fromLatin1(c.unit));
        // Both sides are QUuid values, so the comparison does not depend on the letter case of the
        // text in the table.
        EXPECT_EQ(entry->info->guid(), QUuid(QString::fromLatin1(c.guid)));
        EXPECT_EQ(entry->info->operations().size(), c.operations);
        EXPECT_EQ(entry->methods.size(), c.methods);
        EXPECT_EQ(entry->params.size(), c.params);
        EXPECT_EQ(entry->nameSpace, c.nameSpace);
        // The encoding is compared letter for letter: LeitorCarnesWS is expected with "UTF-8" and
        // most others with "utf-8". WSTransacional is expected to have none.
        EXPECT_EQ(entry->wsdlEncoding, QString::fromLatin1(c.encoding));
        EXPECT_EQ(entry->documentation, QString());
        EXPECT_EQ(entry->externalName, QString());
        // An empty expected action is a real expectation too: the HTTP GET and POST port types and
        // WSTransacional must yield no SOAP action for the operation asked.
        EXPECT_EQ(invokables.soapAction(entry->info->name(), QString::fromLatin1(c.operation)), c.soapAction);
        EXPECT_EQ(invokables.isDocumentStyle(entry->info->name()), c.document);
    }
}

TEST_F(RegistraServicosTest, TransportPortTypesRegisterEveryOperationAndResult)
{
    // Only the four transport port types follow this pattern. WSTransacional also registers method
    // information, but with other names and options, and has its own test.
    for (const char* port : {"ICargas", "INFe", "ICTe", "IMDFe"}) {
        SCOPED_TRACE(port);
        const auto entry = invokables.find(QString::fromLatin1(port));
        ASSERT_TRUE(entry.has_value());
        // Walks the registered methods in step with the declared operations, so a method that is
        // missing or out of place is caught at the first operation where the lists part.
        std::size_t k = 0;
        for (const auto& op : entry->info->operations()) {
            // Stops before the index below could run past the registered methods.
            ASSERT_LT(k, entry->methods.size());
            const auto& m = entry->methods[k++];  // in declaration order
            EXPECT_EQ(m.internalName, op.name);
            EXPECT_EQ(m.externalName, QString());
            // The return name is the operation name plus "Result" in attribute form: for
            // BuscarCanhoto it is [ReturnName="BuscarCanhotoResult"].
            EXPECT_EQ(m.returnName, QStringLiteral("[ReturnName=\"") + op.name + QStringLiteral("Result\"]"));
            EXPECT_EQ(m.xmlOptions, 5);
            const auto params = invokables.paramInfos(entry->info->name(), op.name);
            ASSERT_FALSE(params.empty()) << op.name.toStdString();
            // The result is registered after the operation's parameters, so it is expected at the
            // end of the list. The assertion above makes back() valid even for an operation whose
            // registration is missing.
            EXPECT_EQ(params.back().internalName, op.name + QStringLiteral("Result"));
            EXPECT_EQ(params.back().namespaceText, QStringLiteral("[Namespace=\"") + contract(QStringLiteral("SGT.WebService")) + QStringLiteral("\"]"));
            EXPECT_EQ(params.back().xmlOptions, 4);
        }
    }
}

TEST_F(RegistraServicosTest, ParametersAreRegisteredByTheirTypeRules)
{
    // When registered is false, nameSpace and options are not looked at; those rows hold an empty
    // string and 0 only to fill the columns.
    struct Case {
        const char* port;
        const char* operation;
        const char* param;
        bool registered;
        QString nameSpace;
        int options;
    };
    const QString ws = kDov + QStringLiteral("WebService.");
    // The rows pair like names with different outcomes. "protocolo" is registered for
    // BuscarDocumentacao and ConfirmarFrete, under different namespaces, but not for
    // ConfirmarIntegracaoCargaTransportador. "faixaInicial" is registered for
    // AtualizarFaixaTemperatura and not for CriarFaixaTemperatura. Array parameters carry an
    // ArrayItemName beside the namespace, as with ProtocoloCargas and its "int".
    const Case cases[] = {
        {"ICargas", "GerarEncaixeRetira", "carregamentoIntegracao", true,
         QStringLiteral("[Namespace=\"") + contract(ws + QStringLiteral("Carregamento.EncaixeRetira")) + QStringLiteral("\"]"), 4},
        {"ICargas", "GerarCarregamento", "carregamento", true, QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("Embarcador.Carga")) + QStringLiteral("\"]"), 4},
        {"ICargas", "AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", true,
         QStringLiteral("[Namespace=\"") + contract(ws + QStringLiteral("Carga")) + QStringLiteral("\", ArrayItemName=\"PostagemCorreios\"]"), 4},
        {"ICargas", "AgruparCargas", "ProtocoloCargas", true, QStringLiteral("[Namespace=\"") + kArrays + QStringLiteral("\", ArrayItemName=\"int\"]"), 4},
        {"ICargas", "BuscarDocumentacao", "protocolo", true,
         QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("Embarcador.Documentos")) + QStringLiteral("\"]"), 4},
        {"ICargas", "ConfirmarFrete", "protocolo", true, QStringLiteral("[Namespace=\"") + contract(ws + QStringLiteral("Carga")) + QStringLiteral("\"]"), 4},
        {"ICargas", "ConfirmarIntegracaoCargaTransportador", "protocolo", false, QString(), 0},
        {"ICargas", "AverbarCarga", "forma", true, QStringLiteral("[Namespace=\"") + contract(QStringLiteral("Dominio.Enumeradores")) + QStringLiteral("\"]"), 0},
        {"ICargas", "AverbarCarga", "numeroOrgemServico", true, QString(), 4},
        {"ICargas", "AverbarCarga", "codigoBooking", false, QString(), 0},
        {"ICargas", "AverbarCarga", "novoValorMercadoria", false, QString(), 0},
        {"ICargas", "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", true, QString(), 4},
        {"ICargas", "InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", false, QString(), 0},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaInicial", true, QString(), 4},
        {"ICargas", "CriarFaixaTemperatura", "faixaInicial", false, QString(), 0},
        {"ICargas", "EncerrarCarga", "ObservacaoEncerramento", true, QString(), 4},
        {"INFe", "EnviarStreamImagemCanhoto", "imagem", true, QStringLiteral("[Namespace=\"http://schemas.microsoft.com/Message\"]"), 0},
        {"INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, QString(), 4},
        {"INFe", "EnvioNFeColeta", "taraContainer", false, QString(), 0},
        {"INFe", "EnvioNFeColeta", "listaChaves", true, QStringLiteral("[Namespace=\"") + kArrays + QStringLiteral("\", ArrayItemName=\"string\"]"), 4},
        {"INFe", "RemoverNotaFiscal", "notaFiscal", true, QStringLiteral("[Namespace=\"") + contract(ws + QStringLiteral("Carga")) + QStringLiteral("\"]"), 4},
        {"INFe", "InformarNotasFiscaisPorNumeroControle", "notasFiscais", true,
         QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("Embarcador.NFe")) + QStringLiteral("\", ArrayItemName=\"NotaFiscal\"]"), 4},
        {"INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", true,
         QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("MDFe")) + QStringLiteral("\"]"), 4},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, QString(), 0},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", true,
         QStringLiteral("[Namespace=\"") + contract(QStringLiteral("Dominio.Enumeradores")) + QStringLiteral("\"]"), 0},
        {"IMDFe", "BuscarMDFes", "tipoDocumentoRetorno", true,
         QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("Embarcador.Enumeradores")) + QStringLiteral("\"]"), 0},
        {"IMDFe", "SolicitarEmissaoMDFe", "mdfeManual", true, QStringLiteral("[Namespace=\"") + contract(ws + QStringLiteral("MDFe")) + QStringLiteral("\"]"), 4},
        {"ICTe", "IntegrarDadosCTesAnteriores", "Ctes", true,
         QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("Embarcador.CTe")) + QStringLiteral("\", ArrayItemName=\"CTe\"]"), 4},
        {"ICTe", "IntegrarCTesAnteriores", "TokensXMLCtes", true,
         QStringLiteral("[Namespace=\"") + contract(kDov + QStringLiteral("Embarcador.CTe")) + QStringLiteral("\", ArrayItemName=\"TokenCte\"]"), 4},
        {"ICTe", "QuitarTituloCTe", "valorAcrescimo", false, QString(), 0},
        {"ICTe", "AnularCTe", "valorCTeSustituicao", false, QString(), 0},
        {"ICTe", "EnviarArquivoXMLCTe", "arquivo", true, QStringLiteral("[Namespace=\"http://schemas.microsoft.com/Message\"]"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + "." + c.param);
        const auto params = invokables.paramInfos(QString::fromLatin1(c.port), QString::fromLatin1(c.operation));
        // Searches by name because the place of a parameter in the list depends on how many before
        // it were registered.
        const auto it = std::find_if(params.begin(), params.end(),
                                     [&](const auto& p) { return p.internalName == QString::fromLatin1(c.param); });
        // Compares "was found" with "should be found", so it fails in both directions. Once it has
        // passed, the registered rows can read the iterator.
        ASSERT_EQ(it != params.end(), c.registered);
        if (c.registered) {
            EXPECT_EQ(it->namespaceText, c.nameSpace);
            EXPECT_EQ(it->xmlOptions, c.options);
        }
        // The declaration keeps every parameter, registered or not.
        const auto port = invokables.find(QString::fromLatin1(c.port));
        // This also protects the rows expected to be unregistered: a misspelt parameter name would
        // be absent from the registry as well and pass above, but it is not in the declaration and
        // fails here.
        EXPECT_NE(port->info->operation(QString::fromLatin1(c.operation))->param(QString::fromLatin1(c.param)), nullptr);
    }
}

TEST_F(RegistraServicosTest, OperationsWithoutRegisteredParametersHaveOnlyTheirResult)
{
    // These four operations declare no parameters at all, so the single registered entry for each
    // must be the result.
    for (const char* op : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                           "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
        SCOPED_TRACE(op);
        EXPECT_TRUE(invokables.find(u"ICargas")->info->operation(QString::fromLatin1(op))->params.empty());
        // The method itself must still be registered; the absence of parameters does not leave the
        // operation out.
        EXPECT_TRUE(invokables.methodInfo(u"ICargas", QString::fromLatin1(op)).has_value());
        EXPECT_EQ(invokables.paramInfos(u"ICargas", QString::fromLatin1(op)).size(), 1u);
    }
    for (const char* op : {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", "BuscarCTesFaturadosPendenteDeIntegracao"})
        EXPECT_EQ(invokables.paramInfos(u"ICTe", QString::fromLatin1(op)).size(), 1u) << op;
    const auto porCarga = invokables.paramInfos(u"ICTe", u"BuscarCTesPorCarga");
    // One parameter plus the result gives two entries, with the parameter first.
    ASSERT_EQ(porCarga.size(), 2u);
    EXPECT_EQ(porCarga[0].internalName, u"tipoDocumentoRetorno");

    // Only tipoDocumentoRetorno (twelve operations) and arquivo go without the nillable flag.
    int plain = 0;
    const auto cte = invokables.find(u"ICTe");
    // Goes over the whole port type, results included. The results do not add to the count, since
    // the transport test expects options 4 on each of them.
    for (const auto& p : cte->params)
        plain += p.xmlOptions == 0 ? 1 : 0;
    EXPECT_EQ(plain, 13);
}

TEST_F(RegistraServicosTest, FreightPaymentRegistersItsOwnMethodInformation)
{
    // WSTransacional names its return "return" instead of operation name plus "Result", and uses
    // options 9 and 8 where the transport port types have 5 and 4.
    const auto method = invokables.methodInfo(u"WSTransacional", u"execute");
    ASSERT_TRUE(method.has_value());
    EXPECT_EQ(method->returnName, u"[ReturnName=\"return\"]");
    EXPECT_EQ(method->xmlOptions, 9);
    const auto params = invokables.paramInfos(u"WSTransacional", u"execute");
    // Asserted first because the checks below index the list directly: arg0 comes first and the
    // result second.
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].internalName, u"arg0");
    EXPECT_EQ(params[0].namespaceText, QString());
    EXPECT_EQ(params[0].xmlOptions, 8);
    EXPECT_EQ(params[1].internalName, u"return");
    // Reads one attribute out of the bracketed text, so the check does not depend on what else the
    // text holds or on the order of its parts.
    EXPECT_EQ(soap::attributeValue(params[1].namespaceText, u"ArrayItemName"), u"fields");
    EXPECT_EQ(params[1].xmlOptions, 8);
}

TEST_F(RegistraServicosTest, DeclarationsKeepParameterTypesDirectionsAndResults)
{
    // The reference is bound to the type information that info points to, not to the temporary
    // that find returns, so it can be used through the rest of the test.
    const auto& cargas = *invokables.find(u"ICargas")->info;
    const auto* encaixe = cargas.operation(u"GerarEncaixeRetira")->param(u"carregamentoIntegracao");
    const auto* carregamento = cargas.operation(u"GerarCarregamento")->param(u"carregamento");
    // Compares addresses, not names: the parameter must refer to the very TypeInfo object held by
    // the WSCargas unit. Carregamento4 here and Carregamento3 below are separate types, and mixing
    // them up would fail.
    EXPECT_EQ(encaixe->type.type, typeOf(QStringLiteral("WSCargas"), QStringLiteral("Carregamento4")));
    EXPECT_EQ(carregamento->type.type, typeOf(QStringLiteral("WSCargas"), QStringLiteral("Carregamento3")));
    // Three operations call a parameter "protocolo", and each has its own type: a plain int here,
    // Protocolos4 for ConfirmarFrete and Protocolos3 for BuscarDocumentacao.
    EXPECT_EQ(cargas.operation(u"ConfirmarIntegracaoCargaTransportador")->param(u"protocolo")->type.scalar, soap::ScalarType::Int);
    EXPECT_EQ(cargas.operation(u"ConfirmarFrete")->param(u"protocolo")->type.type, typeOf(QStringLiteral("WSCargas"), QStringLiteral("Protocolos4")));
    EXPECT_EQ(cargas.operation(u"BuscarDocumentacao")->param(u"protocolo")->type.type, typeOf(QStringLiteral("WSCargas"), QStringLiteral("Protocolos3")));

    const auto& cte = *invokables.find(u"ICTe")->info;
    EXPECT_EQ(cte.operation(u"EnviarCTe")->param(u"cte")->type.type, typeOf(QStringLiteral("WSCTe"), QStringLiteral("CTe3")));
    // The result type is tied to the unit's own type object in the same way as the parameters are.
    EXPECT_EQ(cte.operation(u"BuscarCTePorProtocolo")->result.type, typeOf(QStringLiteral("WSCTe"), QStringLiteral("RetornoOfCTepIzbOyUQ2")));

    const auto& soapBinding = *invokables.find(u"SiviraFullWebServiceSoap")->info;
    const auto& httpGet = *invokables.find(u"SiviraFullWebServiceHttpGet")->info;
    // The same operation has another result type in each port type: sgrCancelaProgramacaoResult2
    // through SOAP and sgrCancelaProgramacaoResult through HTTP GET. name() gives the declared
    // name, which is what tells the two apart.
    EXPECT_EQ(soapBinding.operation(u"sgrCancelaProgramacao")->result.type->name(), u"sgrCancelaProgramacaoResult2");
    EXPECT_EQ(httpGet.operation(u"sgrCancelaProgramacao")->result.type->name(), u"sgrCancelaProgramacaoResult");
    EXPECT_EQ(soapBinding.operation(u"RetornarAnomalias")->result.type->name(), u"ArrayOfAnomalia2");
    EXPECT_EQ(httpGet.operation(u"RetornarAnomalias")->result.type->name(), u"ArrayOfAnomalia");
    // GravarLog returns nothing, which the declaration expresses as a null type reference and not
    // as a missing operation.
    EXPECT_TRUE(soapBinding.operation(u"GravarLog")->result.isNull());
    // Every parameter of the HTTP GET port type must be a string, whatever the operation.
    for (const auto& op : httpGet.operations()) {
        for (const auto& p : op.params)
            EXPECT_EQ(p.type.scalar, soap::ScalarType::String) << op.name.toStdString();
    }

    const auto& cep = *invokables.find(u"IKTWCep")->info;
    const auto* apply = cep.operation(u"AS_ApplyUpdates");
    // Direction is kept in the declaration even though IKTWCep registers no parameter information,
    // so it must be read from the port type and not through paramInfos.
    EXPECT_EQ(apply->param(u"OwnerData")->direction, soap::ParamDirection::Var);
    EXPECT_EQ(apply->param(u"ErrorCount")->direction, soap::ParamDirection::Out);
    EXPECT_EQ(apply->param(u"Delta")->type.scalar, soap::ScalarType::AnyType);
    EXPECT_TRUE(cep.operation(u"AS_Execute")->result.isNull());
    EXPECT_EQ(invokables.find(u"IKTW")->info->operation(u"XmlArmazenado")->result.scalar, soap::ScalarType::UnsignedByte);
    // The longest parameter list checked here; a parameter lost or doubled in the declaration
    // changes the 49.
    EXPECT_EQ(invokables.find(u"ATMWebSvrPortType")->info->operation(u"averbaATM")->params.size(), 49u);
}

TEST_F(RegistraServicosTest, EachUnitRegistersTheTypesItDeclares)
{
    // members and nillable members: -1 where the count is not part of the unit's description
    struct Case {
        // counts takes the fields in the order of TypeCounts, and itemNames is the number of array
        // item names registered for members of the unit's classes.
        const char* unit;
        TypeCounts counts;
        int itemNames;
    };
    // In the WSNFe, WSMDFe and WSCTe units, type classes and element classes come in equal
    // numbers, as in 87 and 87 for WSNFe. The others do not follow that: WSIntegracaoRavex has 31
    // and 4. WSCargas is absent because the next test counts it group by group.
    const Case cases[] = {
        {"WSNFe", {87, 87, 30, 50, 0, 52, 904, 564}, 32},
        {"WSMDFe", {47, 47, 17, 32, 0, 26, 453, 313}, 21},
        {"WSCTe", {119, 119, 49, 62, 0, 80, 1058, 678}, 53},
        {"WSIntegracaoRavex", {31, 4, 16, 0, 0, 26, -1, -1}, 6},
        {"WS_PamCard", {2, 0, 1, 0, 0, 1, -1, -1}, 1},
        {"WS_CEP", {1, 0, 1, 0, 0, 0, -1, -1}, 0},
        {"WS_MDE", {1, 0, 1, 0, 0, 0, -1, -1}, 0},
        {"InvoiceCareServices1", {0, 0, 0, 0, 2, 0, -1, -1}, 0},
    };
    // Fetched once for all cases; each case then counts the entries that belong to its unit.
    const auto props = types.externalPropNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const QString unit = QString::fromLatin1(c.unit);
        // No namespaces are passed, so this covers everything the unit registered.
        const TypeCounts counts = countOf(unitEntries(unit));
        EXPECT_EQ(counts.typeClasses, c.counts.typeClasses);
        EXPECT_EQ(counts.elementClasses, c.counts.elementClasses);
        EXPECT_EQ(counts.arrays, c.counts.arrays);
        EXPECT_EQ(counts.enumerations, c.counts.enumerations);
        EXPECT_EQ(counts.texts, c.counts.texts);
        EXPECT_EQ(counts.owning, c.counts.owning);
        // Units marked -1 still have their class, array and enumeration counts checked; only the
        // two member totals are passed over.
        if (c.counts.members >= 0) {
            EXPECT_EQ(counts.members, c.counts.members);
            EXPECT_EQ(counts.nillable, c.counts.nillable);
        }
        // An item name belongs to the class that has the array member, so the unit is taken from
        // that class and not from the array type.
        const auto items = std::count_if(props.begin(), props.end(), [&](const auto& p) { return p.info->unitName() == unit; });
        EXPECT_EQ(items, c.itemNames);
    }
}

TEST_F(RegistraServicosTest, FreightUnitRegistersEachGroupOfNamespaces)
{
    const auto entries = unitEntries(QStringLiteral("WSCargas"));
    // Builds full URIs from the short names of the table. "Arrays" is the one name that does not
    // lie under the contract prefix, so it is mapped to its own address. The std::string on one
    // side makes the comparison look at the characters; two const char pointers would be compared
    // by address.
    const auto uris = [](std::initializer_list<const char*> names) {
        QSet<QString> result;
        for (const char* n : names)
            result.insert(n == std::string("Arrays") ? kArrays : kContract + QString::fromLatin1(n));
        return result;
    };
    struct Case {
        const char* group;
        QSet<QString> uris;
        int typeClasses;
        int arrays;
        int enumerations;
        int owning;   // -1 when not part of the group's description
        int members;  // -1 likewise
    };
    // Each namespace belongs to one group only. Naming it in two would count its entries twice and
    // break the total after the loop.
    const Case cases[] = {
        {"envelopes", uris({"SGT.WebService", "Dominio.ObjetosDeValor.WebService", "Arrays"}), 43, 3, 0, 32, -1},
        {"enumerations", uris({"Dominio.ObjetosDeValor.Enumerador", "Dominio.Enumeradores",
                               "Dominio.ObjetosDeValor.Embarcador.Enumeradores"}), 0, 1, 91, 0, -1},
        {"load", uris({"Dominio.ObjetosDeValor.WebService.Carga"}), 40, 12, 0, 23, -1},
        {"other", uris({"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo",
                        "Dominio.ObjetosDeValor.WebService.CargaCancelamento",
                        "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira",
                        "Dominio.ObjetosDeValor.WebService.GestaoPatio", "Dominio.ObjetosDeValor.WebService.Pedido",
                        "Dominio.ObjetosDeValor.WebService.Rest", "Dominio.ObjetosDeValor.WebService.Rest.Unilever",
                        "Dominio.ObjetosDeValor.WebService.CTe"}), 28, 21, 0, 19, -1},
        {"shipper", uris({"Dominio.ObjetosDeValor.Embarcador.Carga", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga",
                          "Dominio.ObjetosDeValor.Embarcador.Documentos",
                          "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"}), 38, 20, 0, -1, -1},
        {"cte", uris({"Dominio.ObjetosDeValor.Embarcador.CTe", "Dominio.ObjetosDeValor.CTe", "Dominio.ObjetosDeValor"}),
         36, 19, 0, -1, -1},
        {"master data", uris({"Dominio.ObjetosDeValor.Embarcador.Pedido", "Dominio.ObjetosDeValor.Embarcador.NFe",
                              "Dominio.ObjetosDeValor.Embarcador.Frota", "Dominio.ObjetosDeValor.Embarcador.Pessoas",
                              "Dominio.ObjetosDeValor.Embarcador.Localidade", "Dominio.ObjetosDeValor.Embarcador.Frete",
                              "Dominio.ObjetosDeValor.Embarcador.ICMS", "Dominio.ObjetosDeValor.Embarcador.ISS",
                              "Dominio.ObjetosDeValor.Embarcador.Logistica", "Dominio.ObjetosDeValor.Embarcador.Financeiro",
                              "Dominio.ObjetosDeValor.Embarcador.Filial", "Dominio.ObjetosDeValor.Embarcador.Usuarios",
                              "Dominio.ObjetosDeValor.Embarcador.Produtos"}), 49, 13, 0, 30, 524},
    };
    // Adds up the expected figures, not the counted ones. The groups hold 234 type classes, 89
    // arrays and 91 enumerations, so the unit must have 234 * 2 + 89 + 91 = 648 entries.
    int total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const TypeCounts counts = countOf(entries, c.uris);
        EXPECT_EQ(counts.typeClasses, c.typeClasses);
        // In this unit every type class has an element class beside it, so the one expected number
        // serves for both.
        EXPECT_EQ(counts.elementClasses, c.typeClasses);
        EXPECT_EQ(counts.arrays, c.arrays);
        EXPECT_EQ(counts.enumerations, c.enumerations);
        if (c.owning >= 0)
            EXPECT_EQ(counts.owning, c.owning);
        if (c.members >= 0)
            EXPECT_EQ(counts.members, c.members);
        // Type classes count twice to include their element classes. Text types have no part in
        // the sum, so one registered in this unit would make the total differ.
        total += c.typeClasses * 2 + c.arrays + c.enumerations;
    }
    EXPECT_EQ(std::size_t(total), entries.size());  // the groups cover the unit

    struct Enums {
        const char* nameSpace;
        int count;
    };
    // Splits the 91 enumerations of the group above by namespace: 1 + 20 + 70.
    for (const auto& e : {Enums{"Dominio.ObjetosDeValor.Enumerador", 1}, Enums{"Dominio.Enumeradores", 20},
                          Enums{"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 70}})
        EXPECT_EQ(countOf(entries, uris({e.nameSpace})).enumerations, e.count) << e.nameSpace;
}

TEST_F(RegistraServicosTest, ContractsHaveTheirMembers)
{
    struct Case {
        const char* unit;
        const char* cls;
        std::size_t members;
    };
    // The number in a declared name has meaning only within its unit. Carga4 has 13 members and
    // Carga3 has 4, although both belong to WSCargas; Motorista6 and Motorista5 likewise differ,
    // with 30 and 5.
    const Case cases[] = {
        {"WSCargas", "CargaIntegracao2", 269}, {"WSCargas", "Pedido7", 88},      {"WSCargas", "Carga4", 13},
        {"WSCargas", "Carga3", 4},             {"WSCargas", "CTe4", 127},        {"WSCargas", "Motorista6", 30},
        {"WSCargas", "Motorista5", 5},         {"WSNFe", "Pedido2", 88},         {"WSCTe", "CTe4", 127},
        {"WSMDFe", "Motorista2", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "." + c.cls);
        const TypeInfo* t = typeOf(QString::fromLatin1(c.unit), QString::fromLatin1(c.cls));
        // Leaves the test on a name the unit does not have, before the pointer is used.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->members().size(), c.members);
    }
}

TEST_F(RegistraServicosTest, LooksUpTypesByNamespaceAndXmlName)
{
    struct Case {
        const char* unit;
        QString nameSpace;
        const char* xml;
        QStringList registered;  // declared name / external name, in registration order
    };
    // Classes usually give two entries, the type class and then its element class; arrays and
    // enumerations give one unless the XML name is shared. An empty part after the slash means
    // that no external name was registered, because the declared name already is the XML name.
    // Numbers differ between units: Empresa of Embarcador.Pessoas is Empresa3 in WSNFe and
    // Empresa4 in WSMDFe. ReturnDataset is the pair where the unnumbered name comes first.
    const Case cases[] = {
        {"WSNFe", kDov + QStringLiteral("Embarcador.NFe"), "NotaFiscal", {"NotaFiscal4/NotaFiscal", "NotaFiscal2/NotaFiscal"}},
        {"WSNFe", kDov + QStringLiteral("WebService.Carga"), "NotaFiscal", {"NotaFiscal3/NotaFiscal", "NotaFiscal/"}},
        {"WSCargas", kDov + QStringLiteral("WebService.Carga"), "NotaFiscal", {"NotaFiscal4/NotaFiscal", "NotaFiscal/"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.NFe"), "NotaFiscal", {"NotaFiscal5/NotaFiscal", "NotaFiscal2/NotaFiscal"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.CTe"), "NotaFiscal", {"NotaFiscal6/NotaFiscal", "NotaFiscal3/NotaFiscal"}},
        {"WSNFe", kDov + QStringLiteral("WebService.Carga"), "ArrayOfNotaFiscal", {"ArrayOfNotaFiscal2/ArrayOfNotaFiscal"}},
        {"WSNFe", kDov + QStringLiteral("Embarcador.NFe"), "ArrayOfNotaFiscal", {"ArrayOfNotaFiscal/"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.NFe"), "ArrayOfNotaFiscal", {"ArrayOfNotaFiscal2/ArrayOfNotaFiscal"}},
        {"WSNFe", kDov + QStringLiteral("Embarcador.Pessoas"), "Empresa", {"Empresa3/Empresa", "Empresa/"}},
        {"WSNFe", QStringLiteral("Dominio.ObjetosDeValor"), "Empresa", {"Empresa4/Empresa", "Empresa2/Empresa"}},
        {"WSMDFe", QStringLiteral("Dominio.ObjetosDeValor"), "Empresa", {"Empresa3/Empresa", "Empresa/"}},
        {"WSMDFe", kDov + QStringLiteral("Embarcador.Pessoas"), "Empresa", {"Empresa4/Empresa", "Empresa2/Empresa"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.Pessoas"), "Empresa", {"Empresa3/Empresa", "Empresa/"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.Frota"), "Veiculo", {"Veiculo4/Veiculo", "Veiculo2/Veiculo"}},
        {"WSMDFe", kDov + QStringLiteral("Embarcador.Frota"), "Veiculo", {"Veiculo2/Veiculo", "Veiculo/"}},
        {"WSCargas", kDov + QStringLiteral("WebService.Rest"), "Veiculo", {"Veiculo3/Veiculo", "Veiculo/"}},
        {"WSCTe", kDov + QStringLiteral("WebService.CTe"), "CTe", {"CTe4/CTe", "CTe2/CTe"}},
        {"WSCTe", kDov + QStringLiteral("Embarcador.CTe"), "CTe", {"CTe3/CTe", "CTe/"}},
        {"WSCTe", kDov + QStringLiteral("Embarcador.Carga"), "Motorista", {"Motorista4/Motorista", "Motorista2/Motorista"}},
        {"WSCTe", QStringLiteral("Dominio.ObjetosDeValor"), "Motorista", {"Motorista3/Motorista", "Motorista/"}},
        {"WSCTe", QStringLiteral("Dominio.ObjetosDeValor"), "ArrayOfMotorista", {"ArrayOfMotorista2/ArrayOfMotorista"}},
        {"WSCTe", kDov + QStringLiteral("Embarcador.CTe"), "CTeComplementar", {"CTeComplementar4/CTeComplementar", "CTeComplementar2/CTeComplementar"}},
        {"WSCTe", kDov + QStringLiteral("WebService.CTe"), "CTeComplementar", {"CTeComplementar3/CTeComplementar", "CTeComplementar/"}},
        {"WSCTe", kDov + QStringLiteral("Embarcador.Financeiro"), "CentroResultado", {"CentroResultado4/CentroResultado", "CentroResultado2/CentroResultado"}},
        {"WSCTe", QStringLiteral("Dominio.ObjetosDeValor.CTe"), "Observacao", {"Observacao4/Observacao", "Observacao2/Observacao"}},
        {"WSCargas", QStringLiteral("Dominio.Enumeradores"), "UnidadeMedida", {"UnidadeMedida2/UnidadeMedida"}},
        {"WSMDFe", QStringLiteral("Dominio.Enumeradores"), "UnidadeMedida", {"UnidadeMedida/"}},
        {"WSCTe", QStringLiteral("Dominio.Enumeradores"), "UnidadeMedida", {"UnidadeMedida2/UnidadeMedida"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.CTe"), "UnidadeMedida", {"UnidadeMedida3/UnidadeMedida", "UnidadeMedida/"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.Carga"), "BlocoCarregamento", {"BlocoCarregamento4/BlocoCarregamento", "BlocoCarregamento2/BlocoCarregamento"}},
        {"WSCargas", kDov + QStringLiteral("Embarcador.Carga.MontagemCarga"), "BlocoCarregamento", {"BlocoCarregamento3/BlocoCarregamento", "BlocoCarregamento/"}},
        {"WSNFe", kDov + QStringLiteral("MDFe"), "ValePedagio", {"ValePedagio2/ValePedagio", "ValePedagio/"}},
        {"WSCargas", kDov + QStringLiteral("WebService.Carga"), "ValePedagio", {"ValePedagio2/ValePedagio", "ValePedagio/"}},
        {"WSIntegracaoRavex", kTracking, "Retorno", {"Retorno2/Retorno", "Retorno/"}},
        {"WSIntegracaoRavex", kTracking, "ReturnDataset", {"ReturnDataset/", "ReturnDataset2/ReturnDataset"}},
        {"WSIntegracaoRavex", kTracking, "ArrayOfAnomalia", {"ArrayOfAnomalia2/ArrayOfAnomalia", "ArrayOfAnomalia/"}},
        {"WS_PamCard", QStringLiteral("http://tempuri.org/transacional"), "responseTO", {"responseTO/"}},
        {"InvoiceCareServices1", kService, "ObterDadosNFeResult", {"ObterDadosNFeResult/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.nameSpace.toStdString() + " " + c.xml);
        // A colon marks a complete address, such as kTracking, which is used as it is. A name like
        // Dominio.Enumeradores has none and gets the contract prefix.
        const QString uri = c.nameSpace.contains(u':') ? c.nameSpace : contract(c.nameSpace);
        QStringList found;
        // The lookup returns the entries of every unit under that namespace and name, so those of
        // other units are filtered out. The order is kept, and comparing the lists checks it along
        // with the names.
        for (const auto& e : types.find(uri, QString::fromLatin1(c.xml))) {
            if (e.info->unitName() == QString::fromLatin1(c.unit))
                found << e.name + u'/' + e.externalName;
        }
        EXPECT_EQ(found, c.registered);
    }
    // The XML name alone does not pick a contract: each unit has several NotaFiscal.
    int notas = 0;
    // This search ignores the namespace. WSNFe has NotaFiscal4 and NotaFiscal2 under
    // Embarcador.NFe, and NotaFiscal3 and NotaFiscal under WebService.Carga, which makes the four.
    for (const auto& e : types.findByXmlName(u"NotaFiscal"))
        notas += e.info->unitName() == u"WSNFe" ? 1 : 0;
    EXPECT_EQ(notas, 4);
    // Unit, namespace and XML name still leave two candidates here, NotaFiscal4 and NotaFiscal2.
    // The lookup has to return the type class, which is the first.
    EXPECT_EQ(types.typeClass(u"WSNFe", contract(kDov + QStringLiteral("Embarcador.NFe")), u"NotaFiscal")->name(), u"NotaFiscal4");
}

TEST_F(RegistraServicosTest, TypeClassesComeBeforeTheirElementClasses)
{
    // Takes the units from the catalogue and not from a table, so a unit added later is checked as
    // well.
    for (const auto& unit : CatalogoServicos().units()) {
        SCOPED_TRACE(unit->name().toStdString());
        const auto entries = unitEntries(unit->name());
        // Selects the units whose element classes must follow directly. The test on the unit name
        // comes first, so front() is only called for units starting with WS, which must then have
        // a port type. WS_CEP and WS_MDE also meet the condition, but they have no element classes
        // to check.
        const bool transport = unit->name().startsWith(u"WS") && unit->portTypes().front()->name().startsWith(u'I');
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TypeInfo* parent = entries[i].info->parent();
            if (!parent)
                continue;
            // Searches only the entries in front of this one. A parent registered later, or not at
            // all, is therefore not found and gives the end of the range, which is position i.
            const auto at = std::find_if(entries.begin(), entries.begin() + long(i),
                                         [&](const auto& e) { return e.info == parent; });
            ASSERT_NE(at, entries.begin() + long(i)) << entries[i].name.toStdString();
            // The pair must stand under the same namespace and XML name, so that a lookup by those
            // two returns both classes.
            EXPECT_EQ(at->uri, entries[i].uri);
            EXPECT_EQ(at->xmlName(), entries[i].xmlName());
            // Other units need only the right order, not adjacency. Here the parent at position 4,
            // for example, requires its element class at position 5.
            if (transport)
                EXPECT_EQ(at + 1, entries.begin() + long(i));  // right after its type class
        }
    }
}

TEST_F(RegistraServicosTest, EnumerationsHoldTheirValueNames)
{
    // value is one sample name and ordinal its place in the enumeration. Together with count this
    // notices a value that was dropped, added or moved before the sample.
    struct Case {
        const char* unit;
        const char* name;
        int count;
        const char* value;
        int ordinal;
    };
    const Case cases[] = {
        {"WSCargas", "TipoIntegracao", 117, "Deca", 116},
        {"WSCargas", "OrgaoEmissorRG", 17, "SEJUSP", 16},
        {"WSCargas", "TipoEmbarcacao", 56, "LançamentoDeLinhas", 50},
        {"WSCargas", "TipoContaBanco", 4, "Poupança", 2},
        {"WSCargas", "TipoComponenteFrete", 13, "TODOS", 0},
        {"WSCargas", "ParametroRateioFormula", 12, "todos", 0},
        {"WSCargas", "TipoPagamento", 3, "A_Pagar", 1},
        {"WSCargas", "SituacaoFilial", 9, "SemSitaucao", 0},
        {"WSCargas", "TipoCalculoCargaFracionada", 3, "MetroCubito", 2},
        {"WSCargas", "StatusEXP", 8, "EXPEXPParcialDistrib", 5},
        {"WSCargas", "UnidadeMedida2", 7, "M3_ST", 6},
        {"WSCargas", "TipoCTE", 5, "Todos", 0},
        {"WSCargas", "TipoModal", 7, "Todos", 0},
        {"WSNFe", "StatusNfe", 2, "Cancelado", 1},
        {"WSNFe", "TipoCompraValePedagio", 4, "Cupom", 3},
        {"WSMDFe", "TipoModalMDFe", 3, "Aquaviario", 2},
        {"WSMDFe", "TipoCompraValePedagio", 4, "Cupom", 3},
        {"WSMDFe", "TipoDocumentoRetorno", 4, "Todos", 3},
        {"WSCTe", "IntegradoraAverbacao", 6, "Quorum", 2},
        {"WSCTe", "SeguradoraAverbacao", 6, "Bradesco", 2},
        {"WSCTe", "SituacaoFatura", 9, "EmAntamento", 0},
        {"WSCTe", "StatusTitulo", 7, "Atrazada", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "." + c.name);
        const TypeInfo* t = typeOf(QString::fromLatin1(c.unit), QString::fromLatin1(c.name));
        ASSERT_NE(t, nullptr);
        // The kind is asserted before the values are read, so a class or an array that took over
        // the name is reported as such.
        ASSERT_EQ(t->kind(), TypeKind::Enumeration);
        EXPECT_EQ(t->values().size(), c.count);
        // The value goes through UTF-8 because LançamentoDeLinhas and Poupança are not plain
        // ASCII; the type names above are, so Latin-1 is enough for them.
        EXPECT_EQ(t->ordinalOf(QString::fromUtf8(c.value)), c.ordinal);
    }
    // Value names are exact: no case folding.
    EXPECT_EQ(typeOf(QStringLiteral("WSCargas"), QStringLiteral("TipoComponenteFrete"))->ordinalOf(u"Todos"), -1);
    // Covers the enumerations of every unit and not only those in the table. With 256 values the
    // highest ordinal is 255.
    for (const auto& e : types.entries()) {
        if (e.info->kind() == TypeKind::Enumeration)
            EXPECT_LE(e.info->values().size(), 256) << e.name.toStdString();
    }
}

TEST_F(RegistraServicosTest, CopiesDeclareWhatTheDefiningUnitDeclares)
{
    // Every type a unit registers under a namespace and XML name that the
    // freight unit also registers has the same members, flags, item names and values.
    int compared = 0;
    // The three other transport units are each compared with WSCargas, which serves as the
    // reference.
    for (const char* unitName : {"WSNFe", "WSMDFe", "WSCTe"}) {
        for (const auto& e : unitEntries(QString::fromLatin1(unitName))) {
            // Element classes are left out; the comparison is made on type classes, arrays and
            // enumerations.
            if (e.info->parent())
                continue;
            const TypeInfo* original = nullptr;
            // The lookup can return entries from all units, so only a WSCargas entry without a
            // parent is accepted. The declared name is no help in matching, since its number
            // differs from unit to unit.
            for (const auto& o : types.find(e.uri, e.xmlName())) {
                if (o.info->unitName() == u"WSCargas" && !o.info->parent())
                    original = o.info;
            }
            // A type that WSCargas does not have is no copy and is passed over. The total after
            // the loops keeps this from hiding a type whose namespace or name has gone wrong.
            if (!original)
                continue;
            SCOPED_TRACE(std::string(unitName) + " " + e.name.toStdString());
            // The expected total is 143 for the NF-e unit, 77 for the MDF-e unit and 173 for the
            // CT-e unit, 393 together. A type that stops matching its counterpart lowers this
            // count even though no comparison fails.
            ++compared;
            EXPECT_EQ(e.info->kind(), original->kind());
            EXPECT_EQ(e.info->values(), original->values());
            // The loop below uses one index for both lists, so unequal lengths must end the test
            // here.
            ASSERT_EQ(e.info->members().size(), original->members().size());
            for (std::size_t i = 0; i < original->members().size(); ++i) {
                const auto& m = e.info->members()[i];
                const auto& o = original->members()[i];
                // Members are compared by position, which makes their order part of the contract.
                EXPECT_EQ(m.name, o.name);
                EXPECT_EQ(m.flags, o.flags);
                EXPECT_EQ(m.type.scalar, o.type.scalar);
                EXPECT_EQ(m.type.type == nullptr, o.type.type == nullptr);
                if (m.type.type) {
                    // A member must refer to a type of its own unit. A reference to the WSCargas
                    // type of the same XML name would describe the same data and still be wrong
                    // here.
                    EXPECT_EQ(m.type.type->unitName(), QString::fromLatin1(unitName));
                    // Declared names may differ between the two units, so the member types are
                    // matched by XML name and, on the next line, by namespace. Both come from the
                    // registry entry of the type.
                    EXPECT_EQ(types.entry(*m.type.type)->xmlName(), types.entry(*o.type.type)->xmlName());
                    EXPECT_EQ(types.entry(*m.type.type)->uri, types.entry(*o.type.type)->uri);
                }
                // Both sides give an empty name for a member without a registered item name, so
                // this can run on every member and not just on arrays.
                EXPECT_EQ(types.arrayItemName(*e.info, m.name), types.arrayItemName(*original, o.name));
            }
        }
    }
    // All the copies of the freight unit's types: those of the NF-e, MDF-e and CT-e units.
    EXPECT_EQ(compared, (72 + 24 + 47) + (36 + 12 + 29) + (83 + 38 + 52));
}

TEST_F(RegistraServicosTest, ArrayMembersRegisterTheirItemNames)
{
    // member is the property that holds the array, and item is the element name expected for each
    // entry in it.
    struct Case {
        const char* unit;
        const char* cls;
        const char* member;
        const char* item;
    };
    // The item name belongs to the member and need not be the name of the array's type. In CTe3
    // both ObservacoesContribuinte and ObservacoesFisco use "Observacao", and in Produto3 the
    // items of Filiais are called "Filiais" too. Rows with an empty item expect that none is
    // registered: Viagem.Entregas, NotaFiscal.Itens and the member Protocolo of Carga4.
    const Case cases[] = {
        {"WSCargas", "CargaIntegracao2", "DiasRestricaoEntrega", "DiaSemana"},
        {"WSCargas", "CargaIntegracao", "DiasRestricaoEntrega", "DiaSemana"},  // the element class inherits it
        {"WSCargas", "CargaIntegracao2", "CTes", "CTe"},
        {"WSCargas", "CargaDocumentos2", "Conhecimentos", "CTe"},
        {"WSCargas", "Pedido6", "CTe", "Documento"},
        {"WSCargas", "Pedido6", "NFSe", "Documento"},
        {"WSCargas", "CTe3", "ObservacoesContribuinte", "Observacao"},
        {"WSCargas", "CTe3", "ObservacoesFisco", "Observacao"},
        {"WSCargas", "Produto3", "ProdutoLotes", "Lote"},
        {"WSCargas", "Produto3", "Filiais", "Filiais"},
        {"WSCargas", "Veiculo3", "Reboques", "Veiculo"},
        {"WSCargas", "Cliente2", "Cidades", "anyType"},
        {"WSCargas", "AgrupamentoCarga2", "ProtocoloCargasAgrupadas", "int"},
        {"WSCargas", "RetornoOfArrayOfstringuHEDJ7Dj2", "Objeto", "string"},
        {"WSCargas", "PaginacaoOfProtocolosoGuvdyq52", "Itens", "Protocolos"},
        {"WSNFe", "PaginacaoOfNotaFiscal6G1AQy_Sx2", "Itens", "NotaFiscal"},
        {"WSMDFe", "MDFe2", "ProtocolosDeCTe", "int"},
        {"WSMDFe", "MDFe2", "ChavesDeCTe", "string"},
        {"WSCTe", "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "Objeto", "SituacaoCTe"},
        {"WS_PamCard", "requestTO", "fields", "fields"},
        {"WSIntegracaoRavex", "sgrRetornaReservasCliente", "Table", "Table1"},
        {"WSIntegracaoRavex", "Viagem", "Entregas", ""},
        {"WSIntegracaoRavex", "NotaFiscal", "Itens", ""},
        {"WSCargas", "Carga4", "Protocolo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "." + c.cls + "." + c.member);
        const TypeInfo* t = typeOf(QString::fromLatin1(c.unit), QString::fromLatin1(c.cls));
        ASSERT_NE(t, nullptr);
        // The lookup takes the class together with the member name, since the same member name can
        // occur in many classes.
        EXPECT_EQ(types.arrayItemName(*t, QString::fromLatin1(c.member)), QString::fromLatin1(c.item));
    }
}

TEST_F(RegistraServicosTest, MembersKeepTheirOwnTypes)
{
    using soap::ScalarType;
    struct Case {
        const char* unit;
        const char* cls;
        const char* member;
        // None here means that the member has a declared type, and the next column then names it.
        // For a scalar that column stays empty.
        ScalarType scalar;
        const char* type;  // declared name when not a scalar
        unsigned flags;
    };
    // Short names for the two flag sets that most rows use: optional alone, and optional with
    // nillable.
    const unsigned o = soap::Optional;
    const unsigned on = soap::Optional | soap::Nillable;
    // Many rows set similar members side by side. DataCancelamento is a date in CargaCancelamento3
    // and a string in CargaCancelamento4. FormaAverbacaoCTE is nillable in CargaIntegracao2 and
    // not in Pedido7. QuantidadeCarga2 uses UnidadeMedida2 for Unidade and UnidadeMedida3 for
    // UnidadeMedida. Giving such members one common type would break at least one of the rows.
    const Case cases[] = {
        {"WSCargas", "CargaIntegracao2", "ProtocoloCotacao", ScalarType::Long, "", o},
        {"WSCargas", "CargaIntegracao2", "ExecaoCab", ScalarType::Boolean, "", on},
        {"WSCargas", "CargaIntegracao2", "FormaAverbacaoCTE", ScalarType::None, "FormaAverbacaoCTE", on},
        {"WSCargas", "Pedido7", "FormaAverbacaoCTE", ScalarType::None, "FormaAverbacaoCTE", o},
        {"WSCargas", "CargaIntegracao2", "CTes", ScalarType::None, "ArrayOfCTe", on},
        {"WSCargas", "CargaDocumentos2", "Conhecimentos", ScalarType::None, "ArrayOfCTe2", on},
        {"WSCargas", "Protocolos3", "Protocolo", ScalarType::Long, "", o},
        {"WSCargas", "ModalAereo2", "NumeroMinuta", ScalarType::Long, "", on},
        {"WSCargas", "EnvioCancelamentoCTe2", "Cancelado", ScalarType::String, "", on},
        {"WSCargas", "CargaCancelamento3", "DataCancelamento", ScalarType::DateTime, "", on},
        {"WSCargas", "CargaCancelamento4", "DataCancelamento", ScalarType::String, "", on},
        {"WSCargas", "Cliente2", "Codigo", ScalarType::Double, "", o},
        {"WSCargas", "SubareaCliente2", "CodigoCliente", ScalarType::Double, "", o},
        {"WSCargas", "FreteRota2", "rotaSemFrete", ScalarType::AnyType, "", on},
        {"WSCargas", "Stage2", "TipoPercurso", ScalarType::None, "Vazio", o},
        {"WSCargas", "Pedido5", "TipoPercurso", ScalarType::None, "TipoPercurso2", on},
        {"WSCargas", "QuantidadeCarga2", "Unidade", ScalarType::None, "UnidadeMedida2", o},
        {"WSCargas", "QuantidadeCarga2", "UnidadeMedida", ScalarType::None, "UnidadeMedida3", on},
        {"WSCargas", "Booking2", "ModeOfTransport", ScalarType::Int, "", 0},
        {"WSCargas", "Booking2", "Status", ScalarType::None, "BookingStatus2", soap::Nillable},
        {"WSCargas", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "Objeto", ScalarType::None, "RetornoSolicitacaoCancelamento", o},
        {"WSCargas", "RetornoOfboolean2", "Objeto", ScalarType::Boolean, "", o},
        {"WSCargas", "RetornoOfstring2", "Objeto", ScalarType::String, "", on},
        {"WSMDFe", "RetornoOfStatusMDFeCgwIm_SdB2", "Objeto", ScalarType::None, "StatusMDFe", o},
        {"WSMDFe", "MDFe2", "TransportadoraEmitente", ScalarType::None, "Empresa4", on},
        {"WSMDFe", "MDFeAquaviario2", "TransportadoraEmitente", ScalarType::None, "Empresa3", on},
        {"WSMDFe", "ProtocoloMDFeManual2", "protocoloMDFeManual", ScalarType::Int, "", o},
        {"WSCTe", "DadosAverbacao2", "SeguradoraAverbacao", ScalarType::None, "IntegradoraAverbacao", o},
        {"WSCTe", "ApoliceSeguro2", "SeguradoraAverbacao", ScalarType::None, "SeguradoraAverbacao", o},
        {"WSCTe", "DadosAverbacao2", "Percentual", ScalarType::Decimal, "", on},
        {"WSCTe", "Titulo2", "CTe", ScalarType::None, "CTe4", on},
        {"WSCTe", "DadosCTes2", "ListaCte", ScalarType::None, "ArrayOfCTe2", on},
        {"WSIntegracaoRavex", "ReturnDataset", "schema", ScalarType::XmlDocument, "", soap::ByReference},
        {"WSIntegracaoRavex", "sgrEditarProgramacaoResult", "ReturnDataset", ScalarType::None, "ReturnDataset2", o},
        {"WSIntegracaoRavex", "Item", "Sequencia", ScalarType::UnsignedByte, "", 0},
        {"WSIntegracaoRavex", "Entrega", "Sequencia", ScalarType::Short, "", 0},
        {"WSIntegracaoRavex", "Viagem", "IdCliente", ScalarType::Int, "", soap::Nillable},
        {"WS_PamCard", "requestTO", "fields", ScalarType::None, "responseTO",
         soap::Optional | soap::Unbounded | soap::Nillable | soap::Unqualified},
        {"WS_PamCard", "fieldTO", "key", ScalarType::String, "", soap::Optional | soap::Unqualified},
        {"WS_CEP", "CepStruct", "cod_munic", ScalarType::String, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "." + c.cls + "." + c.member);
        const TypeInfo* t = typeOf(QString::fromLatin1(c.unit), QString::fromLatin1(c.cls));
        ASSERT_NE(t, nullptr);
        const int i = t->memberIndex(QString::fromLatin1(c.member));
        // The index must be checked while it is still signed; converted to size_t, a negative
        // value would become a huge one.
        ASSERT_GE(i, 0);
        const auto& m = t->members()[std::size_t(i)];
        EXPECT_EQ(m.type.scalar, c.scalar);
        // A scalar member has no type object, so the null pointer is turned into an empty string,
        // which equals the empty column in the table.
        EXPECT_EQ(m.type.type ? m.type.type->name() : QString(), QString::fromLatin1(c.type));
        // Compares the whole mask, so an extra flag fails just as a missing one does.
        EXPECT_EQ(m.flags, c.flags);
    }
    // The two CT-e arrays hold different contracts under one item name.
    EXPECT_EQ(typeOf(QStringLiteral("WSCargas"), QStringLiteral("ArrayOfCTe"))->itemType().type->name(), u"CTe3");
    // CargaIntegracao2 uses ArrayOfCTe for CTes, and CargaDocumentos2 uses ArrayOfCTe2 for
    // Conhecimentos, both with the item name "CTe". Swapping the arrays would leave the item names
    // right and the contents wrong.
    EXPECT_EQ(typeOf(QStringLiteral("WSCargas"), QStringLiteral("ArrayOfCTe2"))->itemType().type->name(), u"CTe4");
}

TEST_F(RegistraServicosTest, RegisteringAgainChangesNothing)
{
    // The sizes are taken as plain numbers before the calls, so they stay fixed whatever the
    // registries do afterwards.
    const auto entries = types.entries().size();
    const auto props = types.externalPropNames().size();
    const auto ports = invokables.interfaces().size();
    // The fixture has already run the routine once, so these are the second and third runs.
    // Entries appended again instead of recognised would make the sizes grow.
    RegistraServicos();
    RegistraServicos();
    EXPECT_EQ(types.entries().size(), entries);
    EXPECT_EQ(types.externalPropNames().size(), props);
    EXPECT_EQ(invokables.interfaces().size(), ports);
    // Also looks at the entries themselves: none may stand for a scalar, and each must keep the
    // default multi-reference setting after the repeated runs.
    for (const auto& e : types.entries()) {
        EXPECT_FALSE(e.isScalar);
        EXPECT_EQ(e.multiRef, soap::MultiRefOption::Default);
    }
}
