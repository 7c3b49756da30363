#pragma once

#include "modalities/DefinicaoAba.h"

#include <QString>

class QObject;
class QWidget;
class TF_Titulo_Pagar_Detalhe_Modalidade;

namespace skorv::modalidades {

/// Applies the rows of the tabs' tables to the editor: the page and field
/// rules of the row's paying bank and modality code, the favoured-party
/// defaults, and the entries of the forms of launching.
class RegrasTela {
public:
    explicit RegrasTela(TF_Titulo_Pagar_Detalhe_Modalidade& tela) : tela_(tela) {}

    /// All rules for the current row (hidden PIX page and observation
    /// first, the bank's rules, then the favoured-party defaults).
    void AjustaTelaModalidade();
    /// The form of launching of `aba` for the entry its list shows (at a
    /// change of the list), or for the row's stored code (at the show step).
    void AplicaForma(const DefinicaoAba& aba, Momento momento);
    /// Runs steps, as a change does, the show step does, or a rule does.
    void executa(std::initializer_list<Passo> passos, Momento momento);
    void executa(const Passo& passo, Momento momento);
    /// Whether the step's conditions hold for the row as it is.
    bool vale(const Passo& passo) const;
    /// Clears fields and field groups ("boleto", "fgts", "tributo", "inss",
    /// "transferencia", "conta", "agenciaConta", "contribuinte", "blocos",
    /// "datasBoleto") of a row being edited.
    void limpa(const QString& nomes);
    /// The supplier's PIX key and key type into a row that has none.
    void chavePixDoFornecedor();
    /// Whether a code is in a blank-separated list.
    static bool contem(const char* lista, const QString& codigo);

private:
    enum class Tipo { Exibicao, Escrita, Execucao };
    static Tipo tipo(Acao acao);
    bool roda(const Passo& p, Momento momento) const;
    bool teste(const QString& t) const;
    void aplicaRegras(const RegrasBanco& regras, const DefinicaoAba& aba);
    void mostraPagina(const char* pagina, Exibe modo);
    void mostraPaineis(const RegrasBanco& regras, const Regra& regra);
    void padroesFavorecido(const DefinicaoAba* aba);
    void rotina(const QString& nome);
    void escreve(const QString& campo, const QString& valor);
    QWidget* widget(const char* nome) const;
    QString textoForma() const;

    TF_Titulo_Pagar_Detalhe_Modalidade& tela_;
    /// The tab whose rules or list run (for "{forma}").
    const DefinicaoAba* aba_ = nullptr;
};

/// Whether a control is set visible: its own visibility (a page: its tab's),
/// whatever its parents show.
bool definidoVisivel(const QObject* controle);

} // namespace skorv::modalidades
