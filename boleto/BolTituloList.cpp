/*
 * Keeps boleto titles in a vector of owning pointers, so positions shift as items come and go. Add
 * stores a copy, while Insert and SetItem take over the very object given, first detaching it from
 * its parent.
 */
#include "boleto/BolTituloList.h"

#include "boleto/BolTitulo.h"
#include "platform/core/errors.h"

namespace skorv::boleto {
namespace {

// A title taken over by the list must not also die with a former owner.
TBolTitulo* adota(TBolTitulo* titulo)
{
    if (titulo)
        titulo->setParent(nullptr);
    return titulo;
}

} // namespace

TBolTituloList::TBolTituloList() = default;

TBolTituloList::~TBolTituloList() = default;

int TBolTituloList::Add(const TBolTitulo& ATitulo)
{
    auto copia = std::make_unique<TBolTitulo>();
    copia->Assign(ATitulo);
    itens_.push_back(std::move(copia));
    return Count() - 1;
}

void TBolTituloList::Insert(int Index, TBolTitulo* ATitulo)
{
    // Index may equal Count(), which appends: with 3 titles, 0 to 3 pass and 4 throws. Checking
    // before adota leaves a refused title with its old parent.
    if (Index < 0 || Index > Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
    itens_.insert(itens_.begin() + Index, std::unique_ptr<TBolTitulo>(adota(ATitulo)));
}

int TBolTituloList::Remove(TBolTitulo* ATitulo)
{
    const int index = IndexOf(ATitulo);
    // Erasing destroys the title, so the caller's pointer dangles afterwards.
    if (index >= 0)
        itens_.erase(itens_.begin() + index);
    return index;
}

int TBolTituloList::IndexOf(const TBolTitulo* ATitulo) const
{
    for (int i = 0; i < Count(); ++i)
        if (itens_[i].get() == ATitulo)
            return i;
    return -1;
}

int TBolTituloList::FindInstanceOf(const QMetaObject& AClass, bool AExact, int AStartAt) const
{
    for (int i = AStartAt < 0 ? 0 : AStartAt; i < Count(); ++i) {
        // Slots can be null because Insert and SetItem accept a null pointer.
        if (!itens_[i])
            continue;
        const QMetaObject* classe = itens_[i]->metaObject();
        if (AExact ? classe == &AClass : classe->inherits(&AClass))
            return i;
    }
    return -1;
}

TBolTitulo* TBolTituloList::GetItem(int Index) const
{
    confereIndice(Index);
    return itens_[Index].get();
}

void TBolTituloList::SetItem(int Index, TBolTitulo* ATitulo)
{
    confereIndice(Index);
    // Resetting a slot to the pointer it already holds would free the title and keep a dangling
    // pointer.
    if (itens_[Index].get() != ATitulo)
        itens_[Index].reset(adota(ATitulo));
}

void TBolTituloList::Clear() { itens_.clear(); }

void TBolTituloList::confereIndice(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

} // namespace skorv::boleto
