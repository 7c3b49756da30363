#pragma once

#include "modalities/DefinicaoAba.h"

class QObject;
class TF_Titulo_Pagar_Detalhe_Modalidade;

namespace skorv::modalidades {

/// Binds the handler families to the controls of a tab, as its table of
/// bindings says, and keeps the families that are no bigger than a rule:
/// the supplier-bank look-ups and exits, F3, the bank register, the reader
/// LEDs, the small defaults and the one-tab helpers (Bradesco's DOC/TED
/// page, Citibank's branches, Unibanco's GPS codes).
class LigacoesAba {
public:
    explicit LigacoesAba(TF_Titulo_Pagar_Detalhe_Modalidade& tela) : tela_(tela) {}

    void liga(const DefinicaoAba& aba);

private:
    void despacha(const DefinicaoAba& aba, const Ligacao& l, QObject* sender);
    void tecla(const DefinicaoAba& aba, const Ligacao& l, QObject* sender, int& tecla);
    void caractere(const DefinicaoAba& aba, const Ligacao& l, QChar& tecla);
    void bancoCredito(const Ligacao& l, QObject* sender);
    void pesquisaBanco(const Ligacao& l);
    void formaLista(const DefinicaoAba& aba, QObject* combo);
    void led(const Ligacao& l);
    void pesquisaFilial();
    void filialSaida();
    void pesquisaGps(const Ligacao& l);
    void docTed(Familia f);

    TF_Titulo_Pagar_Detalhe_Modalidade& tela_;
};

} // namespace skorv::modalidades
