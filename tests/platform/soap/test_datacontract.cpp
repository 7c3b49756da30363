/*
 * Checks how a DataContract stores its members, guards their types and owns the objects put into
 * it. A contract is driven by a TypeInfo: each setter looks up the member by name, checks the
 * value against the declared type, stores it and marks an optional member as specified. Object
 * setters take ownership and hand back what they replace. The ownership tests use subclasses whose
 * destructors raise a shared counter, so the number of objects freed can be compared at each step.
 * The hand-built types in Types stand in for the tables that describe a service.
 */
#include "platform/soap/datacontract.h"
#include "platform/soap/soaperror.h"

#include <gtest/gtest.h>

#include <functional>

using namespace skorv::soap;

namespace {

// A small unit: an enumeration, a contract with its element class, arrays,
// a self-referencing contract and a root contract with one member of each kind.
struct Types {
    TypeInfo cor{TypeKind::Enumeration, QStringLiteral("Cor"), QStringLiteral("Teste")};
    TypeInfo item{TypeKind::Class, QStringLiteral("Item2"), QStringLiteral("Teste")};
    // Gets no members of its own: everything it offers comes from item, which becomes its parent.
    // It stands for a derived class wherever an Item2 is expected.
    TypeInfo itemElement{TypeKind::Class, QStringLiteral("Item"), QStringLiteral("Teste")};
    TypeInfo arrayOfItem{TypeKind::Array, QStringLiteral("ArrayOfItem"), QStringLiteral("Teste")};
    TypeInfo arrayOfString{TypeKind::Array, QStringLiteral("ArrayOfstring"), QStringLiteral("Teste")};
    TypeInfo arrayOfInt{TypeKind::Array, QStringLiteral("ArrayOfint"), QStringLiteral("Teste")};
    TypeInfo arrayOfCor{TypeKind::Array, QStringLiteral("ArrayOfCor"), QStringLiteral("Teste")};
    TypeInfo veiculo{TypeKind::Class, QStringLiteral("Veiculo2"), QStringLiteral("Teste")};
    TypeInfo arrayOfVeiculo{TypeKind::Array, QStringLiteral("ArrayOfVeiculo"), QStringLiteral("Teste")};
    TypeInfo raiz{TypeKind::Class, QStringLiteral("Raiz2"), QStringLiteral("Teste")};

    // A TypeRef names either a scalar or another type. Here the pointer is null; in the function
    // below the scalar is None and the pointer is set.
    static TypeRef scalar(ScalarType s) { return TypeRef{s, nullptr}; }
    // Keeps the address of the argument, so the TypeInfo has to outlive the reference.
    static TypeRef of(const TypeInfo& t) { return TypeRef{ScalarType::None, &t}; }

    // The types are linked here, after all the fields exist, because they point at each other. The
    // links are addresses of sibling fields and hold only while this object stays where it is.
    Types()
    {
        // The order sets the ordinals: Vermelho is 0, Verde 1 and Poupança 2. The tests rely on
        // both the 0 and the 2.
        cor.setValues({QStringLiteral("Vermelho"), QStringLiteral("Verde"), QStringLiteral("Poupança")});
        item.addMember({QStringLiteral("Codigo"), scalar(ScalarType::Int), Optional});
        item.addMember({QStringLiteral("Nome"), scalar(ScalarType::String), Optional | Nillable});
        itemElement.setParent(&item);
        arrayOfItem.setItemType(of(item));
        arrayOfString.setItemType(scalar(ScalarType::String));
        arrayOfInt.setItemType(scalar(ScalarType::Int));
        arrayOfCor.setItemType(of(cor));
        veiculo.addMember({QStringLiteral("Placa"), scalar(ScalarType::String), Optional | Nillable});
        // A type can refer to itself because only its address is stored. This member and the array
        // below it give two ways to build nested trees and cycles.
        veiculo.addMember({QStringLiteral("Reboque"), of(veiculo), Optional | Nillable});
        veiculo.addMember({QStringLiteral("Reboques"), of(arrayOfVeiculo), Optional | Nillable});
        arrayOfVeiculo.setItemType(of(veiculo));
        raiz.addMember({QStringLiteral("Texto"), scalar(ScalarType::String), Optional | Nillable});
        raiz.addMember({QStringLiteral("Numero"), scalar(ScalarType::Int), Optional});
        raiz.addMember({QStringLiteral("Grande"), scalar(ScalarType::Long), Optional});
        raiz.addMember({QStringLiteral("Curto"), scalar(ScalarType::Short), Optional});
        raiz.addMember({QStringLiteral("Byte"), scalar(ScalarType::UnsignedByte), Optional});
        raiz.addMember({QStringLiteral("Ativo"), scalar(ScalarType::Boolean), Optional});
        raiz.addMember({QStringLiteral("Real"), scalar(ScalarType::Double), Optional});
        raiz.addMember({QStringLiteral("Valor"), scalar(ScalarType::Decimal), Optional});
        raiz.addMember({QStringLiteral("Data"), scalar(ScalarType::DateTime), Optional | Nillable});
        raiz.addMember({QStringLiteral("Cor"), of(cor), Optional});
        raiz.addMember({QStringLiteral("Qualquer"), scalar(ScalarType::AnyType), Optional | Nillable});
        raiz.addMember({QStringLiteral("Filho"), of(item), Optional | Nillable});
        raiz.addMember({QStringLiteral("Itens"), of(arrayOfItem), Optional | Nillable});
        raiz.addMember({QStringLiteral("Nomes"), of(arrayOfString), Optional | Nillable});
        raiz.addMember({QStringLiteral("Numeros"), of(arrayOfInt), Optional | Nillable});
        raiz.addMember({QStringLiteral("Cores"), of(arrayOfCor), Optional | Nillable});
        // The flags are 0, so the member is not optional: it is stored whether or not it was
        // assigned.
        raiz.addMember({QStringLiteral("Obrigatorio"), scalar(ScalarType::Int), 0});
        // ByReference comes without Optional, so this member too is stored unasked and never
        // counts as specified.
        raiz.addMember({QStringLiteral("Documento"), scalar(ScalarType::XmlDocument), ByReference});
    }
};

// Objects that count their own destruction, so a test sees exactly what a
// contract freed.
class CountedContract : public DataContract {
public:
    // The counter is held by reference and written in the destructor, so it must outlive the
    // object.
    CountedContract(const TypeInfo& cls, int& freed) : DataContract(cls), freed_(freed) {}
    ~CountedContract() override { ++freed_; }

private:
    int& freed_;
};

// Same counting as above for a decimal, which shows that the contract also frees members that are
// not contracts.
class CountedDecimal : public XSDecimal {
public:
    CountedDecimal(const QString& text, int& freed) : XSDecimal(text), freed_(freed) {}
    ~CountedDecimal() override { ++freed_; }

private:
    int& freed_;
};

class CountedDateTime : public XSDateTime {
public:
    CountedDateTime(const QString& text, int& freed) : XSDateTime(text), freed_(freed) {}
    ~CountedDateTime() override { ++freed_; }

private:
    int& freed_;
};

// Each test gets a new fixture, so the types are rebuilt and the counter starts at 0. Objects
// local to a test body are destroyed before the fixture, while both are still valid.
class DataContractTest : public ::testing::Test {
protected:
    Types t;
    int freed = 0;

    // The result is typed as the base class, so the count goes up only because the destructor is
    // virtual.
    std::unique_ptr<DataContract> counted(const TypeInfo& cls) { return std::make_unique<CountedContract>(cls, freed); }
};

} // namespace

TEST_F(DataContractTest, NewObjectHasNoOptionalMemberSpecified)
{
    const DataContract raiz(t.raiz);
    for (const auto& m : t.raiz.members()) {
        SCOPED_TRACE(m.name.toStdString());
        // Being specified and being stored are different questions. A required member is never
        // specified, yet it is stored.
        EXPECT_FALSE(raiz.isSpecified(m.name));
        // Only members without the optional flag are written unasked.
        EXPECT_EQ(raiz.isStored(m.name), !m.isOptional());
    }
    // Reading an unassigned member gives a default and doesn't raise: zero, false, a null pointer
    // or an empty list. An enumeration reads as its first value, so Cor gives Vermelho.
    EXPECT_EQ(raiz.text(u"Texto"), QString());
    EXPECT_EQ(raiz.integer(u"Numero"), 0);
    EXPECT_FALSE(raiz.boolean(u"Ativo"));
    EXPECT_EQ(raiz.enumValue(u"Cor"), u"Vermelho");
    EXPECT_EQ(raiz.decimal(u"Valor"), nullptr);
    EXPECT_EQ(raiz.dateTime(u"Data"), nullptr);
    EXPECT_EQ(raiz.contract(u"Filho"), nullptr);
    EXPECT_TRUE(raiz.contracts(u"Itens").empty());
    EXPECT_TRUE(raiz.values(u"Nomes").isEmpty());
    EXPECT_EQ(raiz.document(u"Documento"), nullptr);
}

TEST_F(DataContractTest, EverySetterSpecifiesItsMemberWhateverTheValue)
{
    struct Case {
        const char16_t* member;
        std::function<void(DataContract&)> assign;
    };
    // The values are the ones an unassigned member would read as, or null and empty ones. What
    // marks a member is therefore the act of assigning, not a difference from the default.
    const Case cases[] = {
        {u"Texto", [](DataContract& c) { c.setText(u"Texto", QString()); }},
        {u"Numero", [](DataContract& c) { c.setInteger(u"Numero", 0); }},
        {u"Ativo", [](DataContract& c) { c.setBoolean(u"Ativo", false); }},
        {u"Real", [](DataContract& c) { c.setDouble(u"Real", 0.0); }},
        {u"Cor", [](DataContract& c) { c.setEnumOrdinal(u"Cor", 0); }},
        {u"Qualquer", [](DataContract& c) { c.setVariant(u"Qualquer", QVariant()); }},
        {u"Valor", [](DataContract& c) { c.setDecimal(u"Valor", nullptr); }},
        {u"Data", [](DataContract& c) { c.setDateTime(u"Data", nullptr); }},
        {u"Filho", [](DataContract& c) { c.setContract(u"Filho", nullptr); }},
        {u"Itens", [](DataContract& c) { c.setContracts(u"Itens", {}); }},
        {u"Nomes", [](DataContract& c) { c.setValues(u"Nomes", {}); }},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.member);
        SCOPED_TRACE(name.toStdString());
        DataContract raiz(t.raiz);
        c.assign(raiz);
        // Looking at all the members also catches a setter that marks a neighbour. Required
        // members are passed over because they are stored in any case.
        for (const auto& m : t.raiz.members()) {
            if (m.isOptional())
                EXPECT_EQ(raiz.isStored(m.name), m.name == name) << m.name.toStdString();
        }
    }
}

TEST_F(DataContractTest, RequiredMemberIsAlwaysStoredAndHasNoFlag)
{
    DataContract raiz(t.raiz);
    // Assigning changes the value but sets no flag, since a required member has no unspecified
    // state to leave.
    raiz.setInteger(u"Obrigatorio", 7);
    EXPECT_FALSE(raiz.isSpecified(u"Obrigatorio"));
    EXPECT_TRUE(raiz.isStored(u"Obrigatorio"));
    EXPECT_EQ(raiz.integer(u"Obrigatorio"), 7);
}

TEST_F(DataContractTest, IntegerMembersTakeOnlyValuesOfTheirType)
{
    struct Case {
        const char16_t* member;
        qint64 value;
        bool fits;
    };
    // The values sit at or near the edges of each type. Numero is a 32-bit integer, so 2147483647
    // fits and 2147483648 doesn't; Byte is unsigned, so 255 fits while 256 and -1 don't.
    const Case cases[] = {
        {u"Numero", 2147483647, true},          {u"Numero", 2147483648LL, false},
        {u"Numero", -2147483648LL, true},       {u"Grande", 9000000000000000000LL, true},
        {u"Curto", 32767, true},                {u"Curto", 40000, false},
        {u"Byte", 255, true},                   {u"Byte", 256, false},
        {u"Byte", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.member).toStdString() + " " + std::to_string(c.value));
        DataContract raiz(t.raiz);
        if (c.fits) {
            raiz.setInteger(c.member, c.value);
            EXPECT_EQ(raiz.integer(c.member), c.value);
        } else {
            EXPECT_THROW(raiz.setInteger(c.member, c.value), ESoapError);
            // The range check has to come before the flag is set, or a refused value would leave
            // the member marked as specified.
            EXPECT_FALSE(raiz.isSpecified(c.member));
        }
    }
}

TEST_F(DataContractTest, MembersRefuseAccessOfAnotherType)
{
    DataContract raiz(t.raiz);
    // The cases cover an unknown name, a scalar of another type, a single object set on an array
    // member and the reverse, and plain values for an array of contracts. Nothing is converted:
    // the text 1 is no integer.
    EXPECT_THROW(raiz.setText(u"Inexistente", QString()), ESoapError);
    EXPECT_THROW(raiz.setText(u"Numero", QStringLiteral("1")), ESoapError);
    EXPECT_THROW(raiz.setInteger(u"Texto", 1), ESoapError);
    EXPECT_THROW(raiz.setBoolean(u"Real", true), ESoapError);
    EXPECT_THROW(raiz.setContract(u"Itens", nullptr), ESoapError);
    EXPECT_THROW(raiz.setContracts(u"Filho", {}), ESoapError);
    EXPECT_THROW(raiz.setValues(u"Itens", {}), ESoapError);
    EXPECT_THROW(raiz.setDecimal(u"Data", nullptr), ESoapError);
    // Reading is checked as strictly as writing: an enumeration is not reachable as text.
    EXPECT_THROW(raiz.text(u"Cor"), ESoapError);
    // Only a class can describe a contract, so an enumeration is refused on construction.
    EXPECT_THROW(DataContract(t.cor), ESoapError);
}

TEST_F(DataContractTest, EnumerationMembersHoldValueNamesExactly)
{
    DataContract raiz(t.raiz);
    raiz.setEnumValue(u"Cor", u"Poupança");
    EXPECT_EQ(raiz.enumOrdinal(u"Cor"), 2);
    EXPECT_EQ(raiz.enumValue(u"Cor"), u"Poupança");
    // Value names are compared with case, so verde is not Verde.
    EXPECT_THROW(raiz.setEnumValue(u"Cor", u"verde"), ESoapError);
    EXPECT_THROW(raiz.setEnumValue(u"Cor", u"Azul"), ESoapError);
    // Three values give the ordinals 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(raiz.setEnumOrdinal(u"Cor", 3), ESoapError);
    // Three refused assignments leave the earlier value in place.
    EXPECT_EQ(raiz.enumValue(u"Cor"), u"Poupança");
}

TEST_F(DataContractTest, ArraysOfScalarsAndEnumerationsCheckTheirItems)
{
    DataContract raiz(t.raiz);
    raiz.setValues(u"Nomes", {QStringLiteral("a"), QString()});
    EXPECT_EQ(raiz.values(u"Nomes"), (QVariantList{QStringLiteral("a"), QString()}));
    // An int and a qint64 are both accepted as items of an integer array.
    raiz.setValues(u"Numeros", {1, qint64(-2)});
    EXPECT_EQ(raiz.values(u"Numeros"), (QVariantList{qint64(1), qint64(-2)}));
    raiz.setValues(u"Cores", {QStringLiteral("Verde")});
    EXPECT_EQ(raiz.values(u"Cores"), QVariantList{QStringLiteral("Verde")});

    // Items aren't converted either: the text 12 and the fraction 1.5 are refused although a
    // QVariant could turn both into an integer. The next case shows that the range of the item
    // type applies inside arrays too.
    EXPECT_THROW(raiz.setValues(u"Numeros", {QStringLiteral("12")}), ESoapError);
    EXPECT_THROW(raiz.setValues(u"Numeros", {1.5}), ESoapError);
    EXPECT_THROW(raiz.setValues(u"Numeros", {qint64(2147483648LL)}), ESoapError);
    EXPECT_THROW(raiz.setValues(u"Nomes", {5}), ESoapError);
    EXPECT_THROW(raiz.setValues(u"Cores", {QStringLiteral("Azul")}), ESoapError);
    // A refused list replaces nothing, so the array still holds the single Verde.
    EXPECT_EQ(raiz.values(u"Cores"), QVariantList{QStringLiteral("Verde")});
}

TEST_F(DataContractTest, ReplacedObjectIsHandedBackAliveAndUnowned)
{
    auto raiz = std::make_unique<DataContract>(t.raiz);
    raiz->setContract(u"Filho", counted(t.item));
    raiz->setDecimal(u"Valor", std::make_unique<CountedDecimal>(QStringLiteral("1.5"), freed));

    // The setter returns the former object with its ownership. A caller that ignores the result
    // destroys that object on the spot.
    std::unique_ptr<DataContract> formerChild = raiz->setContract(u"Filho", counted(t.item));
    std::unique_ptr<XSDecimal> formerValue = raiz->setDecimal(u"Valor", std::make_unique<CountedDecimal>(QStringLiteral("2"), freed));
    ASSERT_NE(formerChild, nullptr);
    ASSERT_NE(formerValue, nullptr);
    EXPECT_EQ(formerValue->decimalString(), u"1.5");
    // Four counted objects exist now: two held by the contract and two by the local pointers. None
    // has been freed.
    EXPECT_EQ(freed, 0);

    raiz.reset();
    EXPECT_EQ(freed, 2);  // only what the contract held at the end
    formerChild.reset();
    formerValue.reset();
    EXPECT_EQ(freed, 4);
}

TEST_F(DataContractTest, ReplacedArrayIsHandedBackWithItsItems)
{
    DataContract raiz(t.raiz);
    DataContract::ContractList first;
    first.push_back(counted(t.item));
    first.push_back(counted(t.item));
    // The list is moved in because its unique_ptr items can't be copied.
    raiz.setContracts(u"Itens", std::move(first));
    // Assigning an empty list is how an array is emptied. The two old items leave with the
    // returned list and live until it goes.
    DataContract::ContractList former = raiz.setContracts(u"Itens", {});
    EXPECT_EQ(former.size(), 2u);
    EXPECT_EQ(freed, 0);
    EXPECT_TRUE(raiz.contracts(u"Itens").empty());
    // An emptied array remains specified, unlike one that was never assigned.
    EXPECT_TRUE(raiz.isSpecified(u"Itens"));
}

TEST_F(DataContractTest, DestroyingFreesTheWholeOwnedTreeOnce)
{
    auto raiz = std::make_unique<CountedContract>(t.raiz, freed);
    raiz->setContract(u"Filho", counted(t.itemElement));
    raiz->setDecimal(u"Valor", std::make_unique<CountedDecimal>(QStringLiteral("10.00"), freed));
    raiz->setDateTime(u"Data", std::make_unique<CountedDateTime>(QStringLiteral("2024-01-31T10:00:00Z"), freed));
    DataContract::ContractList itens;
    for (int i = 0; i < 3; ++i)
        itens.push_back(counted(t.item));
    // A null item is allowed in the list. It owns nothing, so it adds nothing to the count below.
    itens.push_back(nullptr);
    raiz->setContracts(u"Itens", std::move(itens));

    raiz.reset();
    // One each for the root, the child, the decimal and the date, plus three items, makes 7. A
    // larger number would mean something was freed twice, a smaller one a leak.
    EXPECT_EQ(freed, 1 + 1 + 1 + 1 + 3);
}

TEST_F(DataContractTest, DestroyingWithNothingAssignedFreesNothing)
{
    { DataContract raiz(t.raiz); }
    { CountedContract raiz(t.raiz, freed); }
    // The 1 is the counted root itself; the unassigned members hold no objects that could add to
    // it.
    EXPECT_EQ(freed, 1);
}

TEST_F(DataContractTest, NestedSelfTypedContractsAreFreedAtEveryLevel)
{
    // Five counted vehicles are built from the inside out: the outer one, its single trailer in
    // Reboque, and a trailer in its Reboques list that carries two more in its own list.
    auto veiculo = counted(t.veiculo);
    auto reboque = counted(t.veiculo);
    DataContract::ContractList segundos;
    segundos.push_back(counted(t.veiculo));
    segundos.push_back(counted(t.veiculo));
    reboque->setContracts(u"Reboques", std::move(segundos));
    DataContract::ContractList primeiros;
    primeiros.push_back(std::move(reboque));
    veiculo->setContracts(u"Reboques", std::move(primeiros));
    veiculo->setContract(u"Reboque", counted(t.veiculo));

    veiculo.reset();
    EXPECT_EQ(freed, 5);
}

TEST_F(DataContractTest, AContractCannotBePlacedInsideItself)
{
    auto veiculo = std::make_unique<DataContract>(t.veiculo);
    // The plain pointer is needed because the call uses the object and offers its owner at the
    // same time.
    DataContract* raw = veiculo.get();
    EXPECT_THROW(raw->setContract(u"Reboque", std::move(veiculo)), ESoapError);
    // std::move only offers the pointer. The setter must take it after its checks have passed, or
    // the refused object would be destroyed with the argument.
    ASSERT_NE(veiculo, nullptr);  // a refused value stays with the caller

    auto reboque = std::make_unique<DataContract>(t.veiculo);
    // Keeps access to the trailer after its ownership has gone to the vehicle.
    DataContract* rawReboque = reboque.get();
    veiculo->setContract(u"Reboque", std::move(reboque));
    // The trailer would own the vehicle that owns it.
    EXPECT_THROW(rawReboque->setContract(u"Reboque", std::move(veiculo)), ESoapError);
    ASSERT_NE(veiculo, nullptr);
    DataContract::ContractList lista;
    lista.push_back(std::move(veiculo));
    // The vehicle is now owned by the list, and the trailer by the vehicle. The cycle check must
    // therefore look inside each item of a list, not only at a single object.
    EXPECT_THROW(rawReboque->setContracts(u"Reboques", std::move(lista)), ESoapError);
    // The refused list keeps its item, which also keeps the vehicle and its trailer alive until
    // the end of the test.
    EXPECT_EQ(lista.size(), 1u);
}

TEST_F(DataContractTest, MembersTakeObjectsOfTheirClassOrDerived)
{
    DataContract raiz(t.raiz);
    // A vehicle is neither Item2 nor derived from it. The next assignment passes because
    // itemElement has item as its parent.
    EXPECT_THROW(raiz.setContract(u"Filho", std::make_unique<DataContract>(t.veiculo)), ESoapError);
    raiz.setContract(u"Filho", std::make_unique<DataContract>(t.itemElement));
    // The child keeps its own, derived class; it isn't reduced to the declared type of the member.
    EXPECT_EQ(&raiz.contract(u"Filho")->classInfo(), &t.itemElement);
    DataContract::ContractList itens;
    itens.push_back(std::make_unique<DataContract>(t.raiz));
    // Items of an array are held to the item type in the same way as a single member.
    EXPECT_THROW(raiz.setContracts(u"Itens", std::move(itens)), ESoapError);

    // An element class has the members of its type class.
    DataContract element(t.itemElement);
    element.setInteger(u"Codigo", 3);
    EXPECT_TRUE(element.isSpecified(u"Codigo"));
    EXPECT_FALSE(element.isSpecified(u"Nome"));
}

TEST_F(DataContractTest, DocumentMemberHoldsACountedReference)
{
    // A document is shared and not owned alone, unlike the other objects a contract holds. The
    // weak pointer watches its lifetime without adding to the count.
    auto doc = std::make_shared<const XmlDocument>(QStringLiteral("<schema/>"));
    std::weak_ptr<const XmlDocument> watch = doc;
    {
        DataContract raiz(t.raiz);
        raiz.setDocument(u"Documento", doc);
        EXPECT_FALSE(raiz.isSpecified(u"Documento"));
        EXPECT_EQ(raiz.document(u"Documento")->rootName(), u"schema");
        // The two references are the local doc and the contract's own.
        EXPECT_EQ(doc.use_count(), 2);
    }
    EXPECT_EQ(doc.use_count(), 1);  // the contract dropped its reference only
    {
        DataContract raiz(t.raiz);
        // Moving leaves the contract with the last reference, so the document must end together
        // with it.
        raiz.setDocument(u"Documento", std::move(doc));
    }
    EXPECT_TRUE(watch.expired());
}
