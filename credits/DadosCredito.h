#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

struct ContaCorrente;

/// The three status boxes of the credit register, in the order the screen shows them.
struct CaixasSituacao {
    bool pendentes = true;
    bool identificados = false;
    bool estornados = false;
};

/// How the reversal button stands on a credit row.
struct EstadoEstorno {
    QString legenda;
    int largura = 72;
    bool habilitado = false;
    /// True: the button reverses; false: it undoes a reversal.
    bool estornar = true;
};

/// The credit register's data: the companies the user may work for, the
/// list of credits of a company over a period and by status, the statements
/// that write a credit row, and the register's rules: status blocks, defaults
/// of a manual credit, the checks of a save and the return movement of a
/// credit to be returned, the reversal and its undo, and the states and
/// colours that a row gives the screen.
class DadosCredito {
public:
    explicit DadosCredito(QObject* dono);
    ~DadosCredito();
    DadosCredito(const DadosCredito&) = delete;
    DadosCredito& operator=(const DadosCredito&) = delete;

    skorv::db::Query* Q_Empresa;
    skorv::db::Query* Q_Identificao_Credito;
    skorv::db::UpdateSql* UpdateSQL1;

    /// The optional blocks of the list query, each a status condition.
    static const QStringList BlocosSituacao;
    /// The one block that the boxes switch on (none when all three are checked).
    static QString BlocoSituacao(const CaixasSituacao& caixas);
    /// Switches the list query's blocks for the boxes.
    void AlternaBlocos(const CaixasSituacao& caixas);
    /// The boxes never stand all unchecked: when the box just unchecked
    /// (0, 1 or 2) left none, "Identificados" comes back after
    /// "Pendentes", "Pendentes" after either of the others.
    static void CliqueCheck(CaixasSituacao& caixas, int desmarcada);
    /// Binds the list's parameters: account (0 for all), period and company.
    void Parametros(double contaCorrente, const QDate& inicio, const QDate& fim, const QVariant& empresa);

    /// The defaults of a new manual credit on the chosen account.
    static void NovoCredito(skorv::db::DataSet& credito, const ContaCorrente& conta, const QString& numeroConta);
    /// The checks before a credit is written, in order; `empresa` is the
    /// chosen company and `atualizaDataIdentificacao` brings the
    /// identification date up to date. Refusals are error boxes followed by
    /// the silent abort.
    void AntesDeGravar(skorv::db::DataSet& credito, const QVariant& empresa,
                       const std::function<void()>& atualizaDataIdentificacao);
    /// Hands the package the values of the credit's movement.
    static void DepoisDeGravar(skorv::db::DataSet& credito, const QVariant& empresa);
    /// Whether the last AntesDeGravar made the return movement of a type 'V'
    /// credit (so a failed save must forget it).
    bool MovimentoDevolucaoCriado() const { return movimentoDevolucaoCriado_; }
    /// Forgets a return movement that a failed save rolled back, so that a
    /// retry makes it again.
    void EsqueceMovimentoDevolucao(skorv::db::DataSet& credito);

    /// Reverses a credit still pending and without titles or cheques, or
    /// undoes the reversal of a credit still reversed. False when the credit
    /// is no longer in that state (nothing changed).
    static bool Estorna(const QVariant& idCredito, bool estornar);
    /// The reversal button for the current row.
    static EstadoEstorno EstadoDoEstorno(skorv::db::DataSet& credito);
    /// Whether the current row may be deleted by a user with (or without) the delete right.
    static bool PodeExcluir(skorv::db::DataSet& credito, bool semDireitoDeExcluir);
    /// The text colour of a row by its status.
    static QColor CorDaSituacao(const QString& situacao);

private:
    std::unique_ptr<skorv::db::UpdateSql> atualizacao_;
    bool movimentoDevolucaoCriado_ = false;
};
