/*
 * Builds DataContract objects from the type descriptors in the service catalogue and checks which
 * members count as stored, which objects a contract frees, and which values and classes a member
 * accepts. The tests share a fixture that looks descriptors up by unit and class name and hands
 * out counted objects. Ownership tests build a tree from the leaves up, moving each child into its
 * parent, then destroy the root and compare the number freed with the number created. The other
 * tests set and read members on plain contracts, or only query the descriptors.
 */
#include "platform/soap/datacontract.h"
#include "platform/soap/soaperror.h"
#include "services/servicecatalog.h"
#include "services/registraservicos.h"

#include <gtest/gtest.h>

// Data contracts of the declared services, as the SOAP runtime would create
// and fill them: the specified rule and the ownership rule on the real classes.

using namespace skorv;
using namespace skorv::services;
using soap::DataContract;
using soap::TypeInfo;

namespace {

// Behaves as a plain DataContract but adds one to the caller's counter when destroyed. The
// destructor overrides a virtual one, so the count also rises when a parent deletes it through a
// DataContract pointer.
class CountedContract : public DataContract {
public:
    CountedContract(const TypeInfo& cls, int& freed) : DataContract(cls), freed_(freed) {}
    ~CountedContract() override { ++freed_; }

private:
    // Refers to the fixture's counter, so a counted object must not outlive the fixture. Objects
    // held by locals of a test body meet this, as they go before the fixture does.
    int& freed_;
};

// Decimal counterpart of CountedContract, for seeing that a contract frees a decimal assigned to
// one of its members. The value 1.25 is only filler; no test reads it back.
class CountedDecimal : public soap::XSDecimal {
public:
    CountedDecimal(int& freed) : XSDecimal(QStringLiteral("1.25")), freed_(freed) {}
    ~CountedDecimal() override { ++freed_; }

private:
    int& freed_;
};

// Date and time counterpart, used the same way. Here too the fixed timestamp is never compared
// with anything.
class CountedDateTime : public soap::XSDateTime {
public:
    CountedDateTime(int& freed) : XSDateTime(QStringLiteral("2024-05-02T10:30:00-03:00")), freed_(freed) {}
    ~CountedDateTime() override { ++freed_; }

private:
    int& freed_;
};

// GoogleTest makes a new fixture object for each test, so both counters start at zero every time.
// Only objects made through counted(), decimal() and dateTime() are tallied; contracts built
// directly as DataContract leave the counters alone.
class ContratosTest : public ::testing::Test {
protected:
    int freed = 0;
    int created = 0;

    // Finds a descriptor by unit and class name. An unknown unit and an unknown class both end as
    // a null pointer and throw, so a misspelt name fails the test with that name in the message
    // instead of dereferencing null.
    static const TypeInfo& type(const char* unit, const char* name)
    {
        const ServiceUnit* u = CatalogoServicos().unit(QString::fromLatin1(unit));
        const TypeInfo* t = u ? u->type(QString::fromLatin1(name)) : nullptr;
        if (!t)
            throw soap::ESoapError(QStringLiteral("%1.%2 not declared").arg(QString::fromLatin1(unit), QString::fromLatin1(name)));
        return *t;
    }

    // Creates a counted contract and hands its ownership to the caller. Each call raises created
    // by one, and the object's destruction later raises freed by one, so equal counters after a
    // reset mean nothing was left behind.
    std::unique_ptr<DataContract> counted(const char* unit, const char* name)
    {
        ++created;
        return std::make_unique<CountedContract>(type(unit, name), freed);
    }
    std::unique_ptr<soap::XSDecimal> decimal()
    {
        ++created;
        return std::make_unique<CountedDecimal>(freed);
    }
    std::unique_ptr<soap::XSDateTime> dateTime()
    {
        ++created;
        return std::make_unique<CountedDateTime>(freed);
    }

    // Counts the members for which isStored() holds, going through the descriptor's own member
    // list. Members without a specified flag count even when nothing was assigned, so the result
    // is not simply the number of setter calls.
    static int stored(const DataContract& c)
    {
        int n = 0;
        for (const auto& m : c.classInfo().members())
            n += c.isStored(m.name) ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(ContratosTest, AContractWritesOnlyTheOptionalMembersAssigned)
{
    DataContract carga(type("WSCargas", "CargaIntegracao2"));
    EXPECT_EQ(stored(carga), 0);
    carga.setText(u"NumeroCarga", QStringLiteral("4711"));
    EXPECT_EQ(stored(carga), 1);
    EXPECT_TRUE(carga.isStored(u"NumeroCarga"));

    // A person whose Cliente was never set writes no Cliente; false once assigned.
    DataContract pessoa(type("WSCargas", "Pessoa2"));
    EXPECT_FALSE(pessoa.isStored(u"Cliente"));
    pessoa.setBoolean(u"Cliente", false);
    EXPECT_TRUE(pessoa.isStored(u"Cliente"));
    EXPECT_FALSE(pessoa.boolean(u"Cliente"));
}

// The flag follows the assignment, not the value: Status, Mensagem and Objeto are set, one to a
// null string and one to false, and all three count. CodigoMensagem and DataRetorno are never
// touched and stay unflagged.
TEST_F(ContratosTest, ResultEnvelopesFlagExactlyWhatTheAnswerCarried)
{
    DataContract retorno(type("WSCargas", "RetornoOfboolean"));  // the element class
    EXPECT_EQ(stored(retorno), 0);
    EXPECT_FALSE(retorno.isStored(u"Objeto"));
    // The runtime stores what it reads through the setters.
    retorno.setBoolean(u"Status", true);
    retorno.setText(u"Mensagem", QString());
    retorno.setBoolean(u"Objeto", false);
    EXPECT_EQ(stored(retorno), 3);
    EXPECT_FALSE(retorno.isStored(u"CodigoMensagem"));
    EXPECT_FALSE(retorno.isStored(u"DataRetorno"));
    EXPECT_TRUE(retorno.isStored(u"Objeto"));
    EXPECT_FALSE(retorno.boolean(u"Objeto"));
}

// For these classes isStored() and isSpecified() part ways: on an untouched contract every member
// is stored, yet none is specified. Code that decides what to write must therefore ask isStored(),
// or these members would be left out.
TEST_F(ContratosTest, BookingMembersHaveNoFlagAndAreAlwaysWritten)
{
    for (const char* cls : {"Booking2", "BookingStatus2", "BookingStatusMaritme2", "BookingStatusAir2", "BookingPortage2",
                            "BookingPortageFreight2", "BookingPortageRoutingInformation2", "BookingPortageCargoDetails2",
                            "BookingContainer2", "BookingContainerDetails2"}) {
        // Adds the class name to any failure message, since the same assertions run for each class
        // in the list.
        SCOPED_TRACE(cls);
        const DataContract booking(type("WSCargas", cls));
        EXPECT_EQ(stored(booking), int(booking.classInfo().members().size()));
        for (const auto& m : booking.classInfo().members())
            EXPECT_FALSE(booking.isSpecified(m.name));
    }
    // RetornoBooking, the acknowledgement, has the usual optional members.
    EXPECT_EQ(stored(DataContract(type("WSCargas", "RetornoBooking2"))), 0);
}

// Each child is filled before it is moved into its parent, because the local pointer is null after
// std::move. The tree mixes nested contracts with date members, so both kinds of owned object are
// covered.
TEST_F(ContratosTest, DestroyingABookingFreesItsWholeTree)
{
    auto booking = counted("WSCargas", "Booking2");
    auto status = counted("WSCargas", "BookingStatus2");
    auto maritimo = counted("WSCargas", "BookingStatusMaritme2");
    maritimo->setDateTime(u"StatusDateTime", dateTime());
    auto aereo = counted("WSCargas", "BookingStatusAir2");
    aereo->setDateTime(u"StatusDateTime", dateTime());
    status->setContract(u"StatusMaritme", std::move(maritimo));
    status->setContract(u"StatusAir", std::move(aereo));
    auto portage = counted("WSCargas", "BookingPortage2");
    auto freight = counted("WSCargas", "BookingPortageFreight2");
    for (const char16_t* m : {u"BookingDate", u"PortOfLoadingETS", u"CargoDeadline"})
        freight->setDateTime(m, dateTime());
    portage->setContract(u"Freight", std::move(freight));
    portage->setContract(u"RoutingInformation", counted("WSCargas", "BookingPortageRoutingInformation2"));
    portage->setContract(u"CargoDetails", counted("WSCargas", "BookingPortageCargoDetails2"));
    auto container = counted("WSCargas", "BookingContainer2");
    auto details = counted("WSCargas", "BookingContainerDetails2");
    details->setDateTime(u"EmptyGate", dateTime());
    container->setContract(u"ContainerDetails", std::move(details));
    booking->setContract(u"Status", std::move(status));
    booking->setContract(u"Portage", std::move(portage));
    booking->setContract(u"Container", std::move(container));

    // The root has to be destroyed before the counters are compared; left to the end of the scope,
    // it would still be alive and freed would be 0.
    booking.reset();
    EXPECT_EQ(freed, created);
    // 10 contracts plus 6 dates: one each in the maritime status, air status and container
    // details, and three in the freight. The fixed total keeps the comparison above from passing
    // on a tree that was built smaller than intended.
    EXPECT_EQ(created, 16);
}

// Follows ownership through a single contract member (Objeto), then an array member (Itens), then
// a contract inside each array element (Destinatario).
TEST_F(ContratosTest, FreeingAnEnvelopeFreesItsPageAndEveryItem)
{
    auto retorno = counted("WSCargas", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2");
    auto pagina = counted("WSCargas", "PaginacaoOfProtocolosVQbIXuKl2");
    DataContract::ContractList itens;
    for (int i = 0; i < 3; ++i) {
        auto protocolo = counted("WSCargas", "Protocolos4");
        protocolo->setContract(u"Destinatario", counted("WSCargas", "Pessoa2"));
        itens.push_back(std::move(protocolo));
    }
    pagina->setContracts(u"Itens", std::move(itens));
    pagina->setInteger(u"NumeroTotalDeRegistro", 3);
    retorno->setContract(u"Objeto", std::move(pagina));
    retorno.reset();
    EXPECT_EQ(freed, created);
    // One envelope, one page, and three items with one Pessoa2 each: 1 + 1 + 3 * 2 = 8.
    EXPECT_EQ(created, 8);

    // An envelope of strings holds no objects of its own.
    const TypeInfo& strings = type("WSCargas", "RetornoOfArrayOfstringuHEDJ7Dj2");
    // Objeto is an array here as well, but its elements are plain values set through setValues()
    // rather than contracts, so the class reports nothing to release.
    EXPECT_FALSE(strings.releasesMembers());
    DataContract texto(strings);
    texto.setValues(u"Objeto", {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(texto.values(u"Objeto").size(), 2);
}

// Checks releasesMembers() on the descriptors alone; no contract is created. The answer belongs to
// the class itself: PaginacaoOfint2 expects false, while the envelope
// RetornoOfPaginacaoOfint51p1vPsU2 expects true. Veiculo3 expects true because its Reboques array
// holds contracts.
TEST_F(ContratosTest, ClassesThatHoldNoObjectsReleaseNothing)
{
    struct Case {
        const char* unit;
        const char* cls;
        bool releases;
    };
    const Case cases[] = {
        {"WSCargas", "RetornoOfint2", false},
        {"WSCargas", "RetornoOfboolean2", false},
        {"WSCargas", "RetornoOfstring2", false},
        {"WSCargas", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", false},
        {"WSCargas", "PaginacaoOfint2", false},
        {"WSCargas", "MesoRegiao2", false},
        {"WSCargas", "CodigosIntegracao2", false},
        {"WSCargas", "CargaSituacao2", false},
        {"WSCargas", "RetornoBooking2", false},
        {"WSCargas", "Filiais2", false},
        {"WSCargas", "CTeAnteriorNota2", false},
        {"WSCargas", "Canhoto2", false},
        {"WSCargas", "PerfilAcesso2", false},
        {"WSNFe", "DadosNotaFiscal2", false},
        {"WSNFe", "CanhotoNotaFiscal2", false},
        {"WSNFe", "NotaFiscalChave2", false},
        {"WSMDFe", "CIOT2", false},
        {"WSMDFe", "ProtocoloMDFeManual2", false},
        {"WSMDFe", "RetornoOfStatusMDFeCgwIm_SdB2", false},
        {"WSCTe", "Pedido2", false},
        {"WSCTe", "TokenCte2", false},
        {"WSIntegracaoRavex", "Retorno2", false},
        {"WSIntegracaoRavex", "Transportadora", false},
        {"WS_PamCard", "fieldTO", false},
        {"WS_CEP", "CepStruct", false},
        {"WS_MDE", "NFeStruct", false},
        {"WSCargas", "RetornoOfPaginacaoOfint51p1vPsU2", true},
        {"WSCargas", "PracaValePedagio2", true},
        {"WSCargas", "Veiculo3", true},
        {"WSNFe", "ValePedagio2", true},
        {"WSCTe", "Ocorrencia2", true},
        {"WSIntegracaoRavex", "ReturnDataset", true},
        {"WS_PamCard", "requestTO", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "." + c.cls);
        EXPECT_EQ(type(c.unit, c.cls).releasesMembers(), c.releases);
    }
}

// Pins the owned members by name, where the table of releasing classes gives only a yes or no.
// Adding or removing an owned member in one of these classes means updating its row.
TEST_F(ContratosTest, ContractsOwnExactlyTheirObjectMembers)
{
    struct Case {
        const char* unit;
        const char* cls;
        // Compared as an ordered list, so the names must stand in the order in which members()
        // yields them.
        QStringList owned;
    };
    const Case cases[] = {
        {"WSCTe", "FaturasCTe2", {"Desconto", "Empresa", "Faturas", "Favorecido", "ValorIndividual", "ValorTotal", "Viagem"}},
        {"WSCTe", "CTeFatura2",
         {"DataEmissaoFatura", "Desconto", "Empresa", "Favorecido", "ValorAgrupado", "ValorIndividual", "ValorTotal", "Viagem"}},
        {"WSCTe", "DadosAverbacao2", {"Adicional", "ApoliceSeguroAverbacao", "CTe", "DataRetorno", "Desconto", "IOF", "Percentual"}},
        {"WSCTe", "Ocorrencia2", {"Pedidos"}},
        {"WSCargas", "Veiculo3", {"Reboques"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "." + c.cls);
        QStringList owned;
        for (const auto& m : type(c.unit, c.cls).members()) {
            if (m.isOwned())
                owned << m.name;
        }
        EXPECT_EQ(owned, c.owned);
    }

    // NotaFiscal: 39 owned members, 29 of them decimals, and 3 arrays of contracts.
    int objects = 0, decimals = 0, arrays = 0;
    for (const auto& m : type("WSCargas", "NotaFiscal5").members()) {
        // isOwned() is also true for contract arrays, as Reboques in the table above shows, so
        // arrays are excluded here and counted separately below.
        objects += m.isOwned() && !m.isContractArray() ? 1 : 0;
        decimals += m.type.scalar == soap::ScalarType::Decimal ? 1 : 0;
        arrays += m.isContractArray() ? 1 : 0;
    }
    EXPECT_EQ(objects, 39);
    EXPECT_EQ(decimals, 29);
    EXPECT_EQ(arrays, 3);
}

// Veiculo3 can hold further Veiculo3 objects in Reboques. The tree has the vehicle at the top, two
// trailers under it, and one more trailer under the first of those.
TEST_F(ContratosTest, TrailersNestAndAreFreedAtEveryLevel)
{
    auto veiculo = counted("WSCargas", "Veiculo3");
    auto reboque = counted("WSCargas", "Veiculo3");
    DataContract::ContractList segundos;
    segundos.push_back(counted("WSCargas", "Veiculo3"));
    reboque->setContracts(u"Reboques", std::move(segundos));
    DataContract::ContractList primeiros;
    primeiros.push_back(std::move(reboque));
    primeiros.push_back(counted("WSCargas", "Veiculo3"));
    // Moving the unique_ptr later empties veiculo but leaves the object where it is, so this raw
    // pointer still reaches the vehicle while proprio owns it.
    DataContract* raw = veiculo.get();
    veiculo->setContracts(u"Reboques", std::move(primeiros));

    // A vehicle is never among its own trailers.
    DataContract::ContractList proprio;
    proprio.push_back(std::move(veiculo));
    // The target is the vehicle's first trailer, not the vehicle itself, so the check must look
    // beyond direct self-assignment. Accepting it would make vehicle and trailer own each other,
    // and neither would ever be freed.
    EXPECT_THROW(raw->contracts(u"Reboques").front()->setContracts(u"Reboques", std::move(proprio)), soap::ESoapError);
    // Takes the vehicle back out of the list, which relies on the refused call leaving the list
    // and its element intact. Without this step the reset below would act on a null pointer and
    // free nothing.
    veiculo = std::move(proprio.front());

    veiculo.reset();
    EXPECT_EQ(freed, created);
    // The vehicle, its two direct trailers and the one nested trailer.
    EXPECT_EQ(created, 4);
}

// Classes whose catalogue names differ only in the closing number are separate types, and a
// contract member accepts only those that fit its declaration. The setters enforce this when
// called, by throwing ESoapError.
TEST_F(ContratosTest, TheNamespaceDecidesWhichContractAMemberTakes)
{
    DataContract pedido(type("WSCargas", "Pedido7"));
    DataContract::ContractList notas;
    notas.push_back(std::make_unique<DataContract>(type("WSCargas", "NotaFiscal5")));  // Embarcador.NFe
    EXPECT_THROW(pedido.setContracts(u"NotasFiscais", std::move(notas)), soap::ESoapError);
    // Drops whatever the refused call left behind, so that the next attempt holds only the
    // accepted class.
    notas.clear();
    notas.push_back(std::make_unique<DataContract>(type("WSCargas", "NotaFiscal4")));  // WebService.Carga
    pedido.setContracts(u"NotasFiscais", std::move(notas));
    EXPECT_EQ(pedido.contracts(u"NotasFiscais").size(), 1u);

    // The summary order keeps its two document lists apart.
    DataContract resumo(type("WSCargas", "Pedido6"));
    DataContract::ContractList documentos;
    documentos.push_back(std::make_unique<DataContract>(type("WSCargas", "Documento2")));
    documentos.push_back(std::make_unique<DataContract>(type("WSCargas", "Documento")));
    resumo.setContracts(u"NFSe", std::move(documentos));
    // The two elements come from different catalogue classes, Documento2 and Documento, and NFSe
    // takes both. Filling it must neither add to CTe nor set its flag.
    EXPECT_EQ(resumo.contracts(u"NFSe").size(), 2u);
    EXPECT_TRUE(resumo.contracts(u"CTe").empty());
    EXPECT_FALSE(resumo.isStored(u"CTe"));

    // CT-e of the document unit is not the CT-e of the shipper namespace.
    DataContract dados(type("WSCTe", "DadosAverbacao2"));
    EXPECT_THROW(dados.setContract(u"CTe", std::make_unique<DataContract>(type("WSCTe", "CTe4"))), soap::ESoapError);
    dados.setContract(u"CTe", std::make_unique<DataContract>(type("WSCTe", "CTe3")));
}

// The range check depends on the member's declared type, not on the setter: 3000000000 is above
// the 32-bit maximum of 2147483647, so ProtocoloCarga refuses it while ProtocoloCotacao keeps it.
// Narrowing a long member to int would break the read-back here.
TEST_F(ContratosTest, LongMembersKeepValuesAboveTheIntRange)
{
    const qint64 big = 3000000000LL;
    DataContract carga(type("WSCargas", "CargaIntegracao2"));
    carga.setInteger(u"ProtocoloCotacao", big);
    EXPECT_EQ(carga.integer(u"ProtocoloCotacao"), big);
    EXPECT_THROW(carga.setInteger(u"ProtocoloCarga", big), soap::ESoapError);
    DataContract protocolos(type("WSCargas", "Protocolos3"));
    protocolos.setInteger(u"Protocolo", big);
    EXPECT_EQ(protocolos.integer(u"Protocolo"), big);
    DataContract aereo(type("WSCargas", "ModalAereo2"));
    aereo.setInteger(u"NumeroOperacionalConhecimentoAereo", big);
    EXPECT_EQ(aereo.integer(u"NumeroOperacionalConhecimentoAereo"), big);
}

TEST_F(ContratosTest, EnumerationMembersTakeTheValuesOfTheirOwnType)
{
    DataContract cte(type("WSCargas", "CTe3"));
    cte.setEnumValue(u"TipoCTE", u"Todos");
    cte.setEnumValue(u"TipoModal", u"Multimodal");
    EXPECT_EQ(cte.enumOrdinal(u"TipoCTE"), 0);
    EXPECT_EQ(cte.enumOrdinal(u"TipoModal"), 6);
    EXPECT_THROW(cte.setEnumValue(u"TipoCTE", u"Multimodal"), soap::ESoapError);

    DataContract conta(type("WSCargas", "DadosBancarios2"));
    conta.setEnumValue(u"TipoContaBanco", u"Poupança");
    EXPECT_EQ(conta.enumValue(u"TipoContaBanco"), u"Poupança");

    DataContract carga(type("WSCargas", "CargaIntegracao2"));
    carga.setValues(u"DiasRestricaoEntrega", {QStringLiteral("Sabado"), QStringLiteral("Domingo")});
    // An array of enumeration values comes back as strings, in the order assigned.
    EXPECT_EQ(carga.values(u"DiasRestricaoEntrega"), (QVariantList{QStringLiteral("Sabado"), QStringLiteral("Domingo")}));
    // Matching is exact, accents included: Sabado was accepted above, but the accented form is
    // refused. Poupança, in contrast, is declared with its cedilla.
    EXPECT_THROW(carga.setValues(u"DiasRestricaoEntrega", {QStringLiteral("Sábado")}), soap::ESoapError);
}

// Nests arrays three deep, from trip to deliveries to invoices to items, with a decimal or a date
// owned at each level, so a level that fails to release its members shows up in the count.
TEST_F(ContratosTest, DestroyingATripFreesEveryLevel)
{
    auto viagem = counted("WSIntegracaoRavex", "Viagem");
    viagem->setDecimal(u"Peso", decimal());
    viagem->setDateTime(u"EstimativaInicio", dateTime());
    DataContract::ContractList entregas;
    for (int i = 0; i < 2; ++i) {
        auto entrega = counted("WSIntegracaoRavex", "Entrega");
        entrega->setDecimal(u"Valor", decimal());
        auto nota = counted("WSIntegracaoRavex", "NotaFiscal");
        nota->setDecimal(u"Peso", decimal());
        nota->setDateTime(u"EstimativaFim", dateTime());
        auto item = counted("WSIntegracaoRavex", "Item");
        item->setDecimal(u"Quantidade", decimal());
        item->setDateTime(u"ValidoAte", dateTime());
        DataContract::ContractList itens;
        itens.push_back(std::move(item));
        nota->setContracts(u"Itens", std::move(itens));
        DataContract::ContractList notas;
        notas.push_back(std::move(nota));
        entrega->setContracts(u"NotasFiscais", std::move(notas));
        entregas.push_back(std::move(entrega));
    }
    viagem->setContracts(u"Entregas", std::move(entregas));
    viagem.reset();
    EXPECT_EQ(freed, created);
    // The trip with its decimal and date makes 3. Each of the two deliveries adds 8: the delivery
    // and its decimal, the invoice with a decimal and a date, and the item with a decimal and a
    // date, 19 in all.
    EXPECT_EQ(created, 3 + 2 * 8);
}

// Documents are shared, not owned outright: the caller keeps its own shared_ptr, and the contract
// must give up only the reference it holds.
TEST_F(ContratosTest, ReturnDatasetDropsOnlyItsReferenceToTheDocument)
{
    auto schema = std::make_shared<const soap::XmlDocument>(QStringLiteral("<xs:schema xmlns:xs=\"urn:x\"/>"));
    {
        DataContract dataset(type("WSIntegracaoRavex", "ReturnDataset2"));
        dataset.setDocument(u"schema", schema);
        EXPECT_TRUE(dataset.isStored(u"schema"));
    }
    // The dataset's scope has ended, so a count of 1 means the caller holds the last reference.
    // The root name is then read from the surviving document, and comes without the xs prefix.
    EXPECT_EQ(schema.use_count(), 1);
    EXPECT_EQ(schema->rootName(), u"schema");
}

TEST_F(ContratosTest, FreightPaymentRequestFreesItsFields)
{
    auto request = counted("WS_PamCard", "requestTO");
    EXPECT_FALSE(request->isStored(u"context"));
    EXPECT_FALSE(request->isStored(u"fields"));
    DataContract::ContractList fields;
    for (const char* key : {"a", "b", "c"}) {
        auto field = counted("WS_PamCard", "fieldTO");
        field->setText(u"key", QString::fromLatin1(key));
        fields.push_back(std::move(field));
    }
    request->setContracts(u"fields", std::move(fields));
    EXPECT_TRUE(request->isStored(u"fields"));
    request.reset();
    // One request and its three fields; the key texts are plain values and add nothing to the
    // count.
    EXPECT_EQ(freed, 4);
}
