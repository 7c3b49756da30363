#pragma once

#include <QMetaObject>

#include <memory>
#include <vector>

namespace skorv::boleto {

class TBolTitulo;

// The titles of a collection. The list owns its titles: removing one,
// clearing the list and destroying it free them.
class TBolTituloList {
public:
    TBolTituloList();
    ~TBolTituloList();
    TBolTituloList(const TBolTituloList&) = delete;
    TBolTituloList& operator=(const TBolTituloList&) = delete;

    // Appends a copy (Assign) of the title, which stays the caller's; returns its index.
    int Add(const TBolTitulo& ATitulo);
    // Puts the title itself at Index; the list owns it from then on.
    void Insert(int Index, TBolTitulo* ATitulo);
    // Removes and frees the title; its former index, or -1 when absent.
    int Remove(TBolTitulo* ATitulo);
    int IndexOf(const TBolTitulo* ATitulo) const;
    // First index from AStartAt on whose class is AClass (AExact) or derives
    // from it; -1 when none.
    int FindInstanceOf(const QMetaObject& AClass, bool AExact, int AStartAt) const;

    TBolTitulo* GetItem(int Index) const;
    // Stores the title itself in place of the item at Index, which is freed.
    void SetItem(int Index, TBolTitulo* ATitulo);
    TBolTitulo* operator[](int Index) const { return GetItem(Index); }

    int Count() const { return int(itens_.size()); }
    void Clear();

private:
    void confereIndice(int Index) const;
    std::vector<std::unique_ptr<TBolTitulo>> itens_;
};

} // namespace skorv::boleto
