#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace skorv::db {
class DataSet;
class Query;
} // namespace skorv::db

class DadosCredito;
class DadosIdentificacao;

/// How one title or cheque is settled: its net value, which the credits
/// must match, its two additions and two discounts and their ledger
/// accounts (internal codes; null for none).
struct LiquidacaoItem {
    double liquido = 0;
    double acrescimo1 = 0;
    double acrescimo2 = 0;
    double desconto1 = 0;
    double desconto2 = 0;
    std::array<QVariant, 4> contas;
};

/// The data of the settlement of one title or one cheque by several credits:
/// the available credits of an account and period, the credits attached to
/// the item (key list 1 of SKORV.CLAUSULA_IN), the chosen title's and
/// cheque's work rows, the searches, and the save, which writes one receipt
/// (or cheque movement) and link per credit and the credits' identification
/// dates in one transaction.
class DadosPorTitulo {
public:
    /// `empresa` answers the company chosen in the credit register.
    DadosPorTitulo(QObject* dono, std::function<QVariant()> empresa);
    ~DadosPorTitulo();
    DadosPorTitulo(const DadosPorTitulo&) = delete;
    DadosPorTitulo& operator=(const DadosPorTitulo&) = delete;

    enum class Criterio { Chave, Numero, CodigoBarras };

    skorv::db::Query* Q_Empresa;
    skorv::db::Query* qryCreditoIndefinido;
    skorv::db::Query* qryCredito;
    skorv::db::Query* Q_Titulo;
    skorv::db::Query* Q_Cheque_Selecionado;
    /// The identification's totals of a bank movement and its ledger-account check.
    DadosIdentificacao* Identificacao;

    /// Reopens the available credits: one account (0: every account of the
    /// companies the user may work for), a period, and without the attached
    /// credits once some were attached.
    void AbreDisponiveis(double conta, const QDate& inicio, const QDate& fim, bool semAnexados);
    /// Reopens the attached credits from key list 1.
    void AbreAnexados();
    /// Adds credits to key list 1 (emptied first when nothing is attached).
    void Anexa(const QList<QVariant>& creditos);
    /// Takes credits out of key list 1.
    void Remove(const QList<QVariant>& creditos);
    /// Sum of the used amounts of the attached credits.
    double TotalAnexado() const;

    /// Open title of a company the user may work for by key, number or bank number.
    static std::optional<double> PesquisaTitulo(Criterio criterio, const QString& texto);
    /// Open cheque of the register's company by key, number with bank,
    /// agency and account, or barcode.
    std::optional<double> PesquisaCheque(Criterio criterio, const QString& texto, const QString& banco,
                                         const QString& agencia, const QString& conta) const;
    /// Lookup texts: open titles of the permitted companies; open cheques of
    /// the register's company (`:CODIGO_EMPRESA`) at `:DATA_BASE`.
    static QString SqlPesquisaTitulos();
    static QString SqlPesquisaCheques();

    /// Reopens a work row at the base date.
    void AbreTitulo(double chave, const QDate& base);
    void AbreCheque(double chave, const QDate& base);

    /// Refuses a settlement whose attached credits do not add up to the
    /// item's net value (as ",0.00" texts) or cannot bear its additions;
    /// otherwise writes, in one transaction, per credit in the attached
    /// list's order a receipt of the title (or a movement of the cheque) and
    /// its link, and sets or clears each credit's identification date. Any
    /// error rolls all of it back.
    void Grava(bool cheque, double chave, const LiquidacaoItem& item);

    /// Sets or clears the identification date of a credit from the title
    /// receipts and cheque movements of its bank movement.
    void AtualizaDataCredito(const QVariant& credito, const QVariant& movimento, double valorCredito);

private:
    std::unique_ptr<DadosCredito> registro_;
    // The available credits' statement as written, with its placeholder.
    QStringList sqlDisponiveis_;
    std::function<QVariant()> empresa_;
};
