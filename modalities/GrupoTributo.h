#pragma once

#include "modalities/DefinicaoAba.h"

class QObject;
class TF_Titulo_Pagar_Detalhe_Modalidade;

namespace skorv::modalidades {

/// Taxes and PIX on the tabs: the collection barcode of bills and taxes and
/// its four blocks, the INSS payment code, the FGTS switch, the PIX key with
/// its type, and Banrisul's clearing chamber. One family of handlers each,
/// on the controls the tab's profiles name.
class GrupoTributo {
public:
    explicit GrupoTributo(TF_Titulo_Pagar_Detalhe_Modalidade& tela) : tela_(tela) {}

    /// The barcode ("B") or the four blocks editable on the row's bank's
    /// bills-and-taxes page; the due date read-only when the barcode holds one.
    void MostraCodBarOuBlocos(const QString& modo);
    void codigoSaida(const DefinicaoAba& aba);
    void blocoSaida(const DefinicaoAba& aba, QObject* bloco);
    void layoutClique(const DefinicaoAba& aba);
    void limpaCodigo(const DefinicaoAba& aba, QObject* botao);
    void limpaBlocos(const DefinicaoAba& aba);

    /// The INSS payment code left: "quieto" fills what it finds, any other
    /// kind tells a code that is not registered and clears key and description.
    void inssSaida(bool quieto);
    void pesquisaInss(QObject* codigo);
    void fgts();

    void tipoChave(const DefinicaoAba& aba);
    void chaveTecla(const DefinicaoAba& aba, QChar& tecla);
    /// The PIX key checks of a key memo: its type's form, then upper case.
    void verificaChave(QObject* chave);
    void compensacaoBanrisul();
    void tipoChaveBanrisul();
    /// Banrisul's PIX rules at saving.
    void verificaPixBanrisul();

private:
    QDate emissao() const;
    TF_Titulo_Pagar_Detalhe_Modalidade& tela_;
};

} // namespace skorv::modalidades
