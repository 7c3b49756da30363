#pragma once

#include "boleto/BolCobCodBar.h"
#include "boleto/impressao/BolLayoutTabela.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace skorv::boleto {
class TBolPessoa;
class TBolTitulo;
} // namespace skorv::boleto

namespace skorv::boleto::impressao {

class TBolLayout;
class TBoleto;
class TBoleto021;
class TBoleto104;
class TBoletoSemRegistro;

// Fills a freshly created layout from a title: the texts the bank's rules
// format, the instruction list, the bank header of every band, payee, payer
// and guarantor, the typeable line and the bars, and which of the two
// optional bands print. Writes nothing into the title but the ASBACE key
// that reading its barcode sets. Raises on the first error, leaving the
// layout partly filled.
class TBolPreenchimento {
public:
    static void PreencheBoleto(TBolTitulo& ATitulo, TBoleto& ABoleto);
    static void PreencheBoleto021(TBolTitulo& ATitulo, TBoleto021& ABoleto);
    static void PreencheBoleto104(TBolTitulo& ATitulo, TBoleto104& ABoleto);
    static void PreencheBoletoSemRegistro(TBolTitulo& ATitulo, TBoletoSemRegistro& ABoleto);

private:
    // What sets the four layouts' fills apart.
    enum class Tipo { Geral, Banestes, Caixa, SemRegistro };

    TBolPreenchimento(TBolTitulo& titulo, TBolLayout& layout, Tipo tipo);
    void preenche();

    void preparaTextos();
    void montaInstrucoes();
    void linhasGeradas();
    void preencheEntrega();
    void preencheBanda(Banda banda);
    void cabecalhoBanco(Banda banda);
    void logos(Banda banda);
    void cedente(Banda banda);
    void sacado(Banda banda);
    void avalista(Banda banda);
    void linhaDigitavelRecibo();
    void chaveAsbace(Banda banda);

    QString codigoBanco() const;
    QString localPagamento() const;
    QString cabecalhoLocalPagamento() const;
    QString especieMoeda() const;
    QString cabecalhoInstrucoes(Banda banda) const;
    QString nomeCedente(Banda banda) const;
    bool cobrancaItauSemRegistro() const;
    const TBolCobCodBar& codigoBarra();

    // The component `base` of a band and the text it gets.
    void define(const char* base, Banda banda, const QString& texto);

    TBolTitulo& t_;
    TBolLayout& layout_;
    const Tipo tipo_;
    const QString banco_;
    QString nomeBanco_;

    QString AAgenciaCodigoCedente;
    QString ANossoNumero;
    QString ACarteira;
    QString AEspecieDocumento;
    QString AUsoBanco;
    QString CIP;
    QStringList instrucoes_;
    std::optional<TBolCobCodBar> codigoBarra_;
};

} // namespace skorv::boleto::impressao
