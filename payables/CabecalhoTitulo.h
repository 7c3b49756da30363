#pragma once

#include <QObject>
#include <QVariant>

class QWidget;
class TF_Titulo_Pagar_Detalhe;

namespace skorv::payables {

/// The code fields of the title detail that name another record: local
/// company, company, species, supplier and bank holding the title, the
/// title number's clean-up, and the favoured party with its account. Each
/// lookup writes its choice into the row and runs the field's exit check as
/// if the user had left the field; a cancelled lookup changes nothing.
class CabecalhoTitulo {
public:
    explicit CabecalhoTitulo(TF_Titulo_Pagar_Detalhe& tela);

    /// Binds the lookups and exit checks.
    void liga();

    void B_LocalClick(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void b_EmpresaClick(QObject* Sender);
    void DBEdit20Exit(QObject* Sender);
    void B_EspecieClick(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void b_FornecedorClick(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void b_BancoClick(QObject* Sender);
    void DBEdit10Exit(QObject* Sender);
    void btnFavorecidoClick(QObject* Sender);
    void edtFavorecidoExit(QObject* Sender);

    /// The tax-id caption and mask of the favoured party by its person kind.
    void mascaraFavorecido(const QString& tipoPessoa);

private:
    void VerificaEmpresaPermitida(const QVariant& codigo_empresa, QWidget* edit);
    void empresaSaida(const char* coluna, const char* razao, QWidget* edit, bool ajustaLocal);
    void gravaEscolha(const char* coluna, const QVariant& valor);

    TF_Titulo_Pagar_Detalhe& tela_;
};

} // namespace skorv::payables
