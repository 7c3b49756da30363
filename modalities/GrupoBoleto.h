#pragma once

#include "modalities/DefinicaoAba.h"

class TF_Titulo_Pagar_Detalhe_Modalidade;

namespace skorv::modalidades {

/// The boleto pages of the tabs: the boleto's bank and barcode type, the
/// barcode entry with its checks, the layout-driven split into the row and
/// the grid of the layout's fields. One family of handlers for every tab;
/// each tab's profile says on which controls it works and what differs.
class GrupoBoleto {
public:
    explicit GrupoBoleto(TF_Titulo_Pagar_Detalhe_Modalidade& tela) : tela_(tela) {}

    void SetarCodBarraBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    void CarregaCamposCodBar();
    double TipoCodBarPadrao(double banco);

    void bancoSaida(const DefinicaoAba& aba);
    void pesquisaTipo(const DefinicaoAba& aba, bool exigeBanco);
    void tipoSaida(const DefinicaoAba& aba);
    void codigoSaida(const DefinicaoAba& aba);
    void codigoTecla(const DefinicaoAba& aba, int& tecla);
    void limpa(const DefinicaoAba& aba);
    void layoutClique(const DefinicaoAba& aba);

private:
    void divide(const PerfilBoleto& p, const QString& texto);
    void codigoEnter(const PerfilBoleto& p);
    void escreveGrade();
    [[noreturn]] void exigeBancoFornecedor(const PerfilBoleto& p);
    TF_Titulo_Pagar_Detalhe_Modalidade& tela_;
};

} // namespace skorv::modalidades
