#pragma once

// The bank tabs of the payment-modality editor as data: each tab is a table
// of controls for the screen builder, a table that binds handler families to
// its controls by name, the rows of its page and field rules, the entries of
// its form of launching, and the profiles that tell the shared handler
// families what differs on this tab. One builder makes the widgets, one rule
// engine applies the rows; no tab has code of its own.

#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <initializer_list>
#include <span>

namespace skorv::modalidades {

/// What one step of a rule does.
enum class Acao {
    // Display steps: they act whatever the row's state. The four valued ones
    // set true when the step's conditions hold and false otherwise (see
    // `sim` and `soSe`).
    Visivel,        ///< the control is set visible (a page: its tab)
    Habilitado,     ///< the control is enabled
    Editavel,       ///< the edit is editable (white) or read-only (menu colour)
    ItemHabilitado, ///< item `numero` of the radio group is enabled
    Ativa,          ///< the page becomes the active page of its page control
    Legenda,        ///< caption of a label, page or box; "{forma}" stands for the form of launching's text
    Tamanho,        ///< the most characters the edit or memo takes (`numero`)
    Seleciona,      ///< the radio group selects item `numero`; a bound one stores the item's value
    Fonte,          ///< the caption font of the control drawn plain
    // Field steps: only while the row is being inserted or edited.
    Campo,          ///< field `alvo` := `valor`
    CampoSeVazio,   ///< field `alvo` := `valor` when it is empty
    Limpa,          ///< the fields and field groups named in `alvo` are cleared
    // Steps that run other handlers or routines.
    Saida,          ///< the exit handler of control `alvo`
    Clique,         ///< the click handler of control `alvo`
    Rotina,         ///< the shared routine named `alvo`
    Recarrega,      ///< the barcode-field grid is rebuilt (CarregaCamposCodBar)
    CodBarOuBlocos, ///< MostraCodBarOuBlocos: `valor`, or "L" when radio `alvo` is on its second item, else "B"
    Lembra,         ///< the editor remembers the code for the next field routine
    EsqueceBoleto,  ///< barcode edit `alvo` emptied and the grid closed
    EsqueceTipo,    ///< ID_TIPO_CODBAR cleared and labels `alvo` ("a b") emptied; with `valor`, only when the remembered code is set and not one of those codes
    Mensagem,       ///< information box `valor` with caption `alvo`
};

/// When a step of a form of launching runs: on a change of the list, when
/// the editor shows the row's stored code, or both. By default display
/// steps run at both and the others at a change only.
enum class Momento { Padrao, Troca, Exibe, Ambos };

/// One step. Conditions: the codes in `para` (blank-separated; null for
/// every code), none of the codes in `exceto`, and the test `se`:
///   "CAMPO=valor", "CAMPO<>valor", "CAMPO>0" on a field of the row (numbers
///   compared as numbers, null as 0), "CAMPO" filled, "!CAMPO" empty,
///   a leading "^" for a field of the title, "#control" with text,
///   "!#control" without, "@control" set visible, "~radio" with no item
///   chosen, "ESTADO=Edit" (or Insert, Browse) the row's state; several
///   joined by " & ", alternatives by " | ".
struct Passo {
    Acao acao;
    const char* alvo = nullptr;
    const char* valor = nullptr;
    int numero = 0;
    const char* para = nullptr;
    const char* exceto = nullptr;
    const char* se = nullptr;
    /// Valued display steps: the value set when the conditions hold.
    bool sim = true;
    /// Valued display steps: act only when the conditions hold.
    bool soSe = false;
    /// Only for a new row (insert state).
    bool novo = false;
    Momento momento = Momento::Padrao;

    constexpr Passo Para(const char* codigos) const { Passo p = *this; p.para = codigos; return p; }
    constexpr Passo Exceto(const char* codigos) const { Passo p = *this; p.exceto = codigos; return p; }
    constexpr Passo Se(const char* teste) const { Passo p = *this; p.se = teste; return p; }
    constexpr Passo SoSe() const { Passo p = *this; p.soSe = true; return p; }
    constexpr Passo Novo() const { Passo p = *this; p.novo = true; return p; }
    constexpr Passo Em(Momento m) const { Passo p = *this; p.momento = m; return p; }
};

/// How a matching rule row shows its page.
enum class Exibe {
    Unica,   ///< the page control shows, with this page visible and active and the others hidden
    Tambem,  ///< this page visible and active; the others keep their visibility
    Visivel, ///< this page visible; the active page and the others untouched
};

/// One row of a bank's rules: the codes it applies to and what it shows.
struct Regra {
    const char* codigos;
    const char* pagina = nullptr;
    Exibe modo = Exibe::Unica;
    /// Favoured-name panel and person-data panel: 1 shown, 0 hidden, -1 untouched.
    int favorecido = -1;
    int pessoa = -1;
    /// Tax panels made visible, by family letter ("E O C S N"); the other
    /// panels of the bank's tax page are hidden. Null leaves them.
    const char* tributos = nullptr;
    /// Caption of the exercise label; null leaves it.
    const char* exercicio = nullptr;
    std::initializer_list<Passo> passos = {};
};

/// The rules of one bank: steps before the first matching row, the rows,
/// steps for every code after it, and for the banks with field routines the
/// steps and rows applied to a new row only.
struct RegrasBanco {
    const char* favorecido = nullptr;
    const char* pessoa = nullptr;
    const char* exercicio = nullptr;
    /// The tax panels by family: "E=pnlDataExercicioBB P=pnlParcelaTributoBB ...".
    const char* paineis = nullptr;
    std::initializer_list<Passo> antes = {};
    std::span<const Regra> regras = {};
    std::initializer_list<Passo> depois = {};
    std::initializer_list<Passo> camposAntes = {};
    std::span<const Regra> campos = {};
};

/// One entry of a form-of-launching list, by its position.
struct Forma {
    const char* legenda;
    /// The code it stores; null: the entry changes nothing.
    const char* codigo;
    std::initializer_list<Passo> extras = {};
    /// The page it shows alone and makes active, when the list chooses pages itself.
    const char* pagina = nullptr;
    /// Whether the editor's show step applies the entry for a stored code.
    bool naExibicao = true;
};

/// A form-of-launching list: its entries in order, the steps before the
/// entry's own (defaults of a new row) and after it (the bank's tail), the
/// steps of a position outside the list, and whether the rules run last.
struct FormasLancamento {
    const char* combo;
    /// The list acts only for rows of this paying bank (0: any).
    int banco = 0;
    std::span<const Forma> formas;
    std::initializer_list<Passo> antes = {};
    std::initializer_list<Passo> depois = {};
    std::initializer_list<Passo> semEntrada = {};
    bool ajusta = true;
};

/// The handler families that the tabs bind to their controls.
enum class Familia {
    Nada,               ///< a handler that does nothing
    IgnoraTecla,        ///< discards every key
    FormaLancamento,    ///< the tab's form-of-launching list changed
    FormaLista,         ///< a lookup combo of the bank's modalities changed
    BancoCredito,       ///< supplier bank of a credit left; `opcao`: the exit kind
    PesquisaBanco,      ///< bank lookup into the edit `alvo`
    TeclaF3,            ///< F3 clicks button `alvo` while `opcao` holds
    BancoBoleto,        ///< boleto bank left
    PesquisaTipoCodBar, ///< barcode-type lookup
    TipoCodBar,         ///< barcode type left
    CodBar,             ///< barcode left
    CodBarEnter,        ///< key in the barcode
    CodBarLimpa,        ///< clear button of the barcode
    TipoLayout,         ///< layout kind chosen
    CampoGrade,         ///< a value of the barcode-field grid left
    Cadastro,           ///< opens the bank register
    Led,                ///< the reader LED changed; `alvo`: its label
    PessoaFisica,       ///< favoured name left: person kind "F"
    FinalidadePadrao,   ///< HSBC: an empty purpose becomes 20
    FontePlana,         ///< captions of `alvo` ("a b") drawn plain
    TipoDocTed,         ///< Bradesco DOC/TED kind clicked
    TipoDocTedSaida,    ///< Bradesco DOC/TED kind left
    FinalidadeSaida,    ///< Bradesco DOC/TED purpose left
    HoraSaldoSaida,     ///< Bradesco balance time left
    TipoContaDdaSaida,  ///< Bradesco DDA account kind left
    PesquisaFilial,     ///< Citibank branch lookup
    FilialSaida,        ///< Citibank branch left
    PesquisaGps,        ///< Unibanco GPS code lookup; `opcao`: "tipo" or "codigo"
    Inss,               ///< INSS payment code left; `opcao`: "quieto" or "verificado"
    PesquisaInss,       ///< INSS payment code lookup into `alvo`
    Fgts,               ///< FGTS check box changed
    CodBarTributo,      ///< collection barcode left
    BlocoTributo,       ///< a block of the collection line left
    LayoutTributo,      ///< barcode or blocks chosen
    LimpaCodBarTributo, ///< clears the collection barcode
    LimpaBlocos,        ///< clears the four blocks
    TipoChave,          ///< PIX key type changed
    ChaveSaida,         ///< PIX key left
    ChaveTecla,         ///< key typed in the PIX key
    CompensacaoPix,     ///< Banrisul clearing chamber clicked
    TipoChaveBanrisul,  ///< Banrisul key type clicked
};

/// One handler bound to one event of one control, with the method name the
/// control records and what the family needs to know of this member.
struct Ligacao {
    const char* controle;
    ui::Event evento;
    const char* metodo;
    Familia familia;
    const char* alvo = nullptr;
    const char* opcao = nullptr;
};

/// What the boleto handlers of a tab work on, and what differs per bank.
struct PerfilBoleto {
    const char* banco;          ///< boleto-bank edit
    const char* nomeBanco;      ///< its name label
    const char* tipo;           ///< barcode-type edit
    const char* pesquisaTipo;   ///< barcode-type lookup button
    const char* nomeTipo;       ///< the type's label
    const char* codigo;         ///< barcode edit
    const char* layout;         ///< layout-kind radio
    const char* legenda;        ///< barcode caption label
    /// Modalities whose barcode is checked on exit.
    const char* verificadas;
    /// The boleto's bank must be given before a barcode (Safra, Sicoob, Sofisa, Banrisul).
    bool exigeBanco = false;
    /// The checked barcode is kept in CODIGO_BARRA_BOLETO (Santander).
    bool guardaCodigo = false;
    /// A boleto bank that is not registered is told, without stopping (Bradesco CNAB 240).
    bool avisaBanco = false;
    /// The barcode is trimmed before the Enter tests (Citibank).
    bool apara = false;
    /// The layout click runs the boleto-bank exit when a bank is set (Bradesco PagFor).
    bool layoutPeloBanco = false;
    /// Errors of the name look-ups are shown instead of swallowed (Safra).
    bool mostraErroNome = false;
};

/// The collection-barcode sub-tab of a tab (bills and taxes, modality 11).
struct PerfilTributo {
    const char* codigo;           ///< data-bound barcode edit
    const char* blocos[4];        ///< the four block edits
    const char* layout;           ///< barcode or blocks radio
    const char* vencimento;       ///< due-date edit
    const char* valor;            ///< the page's value edit
    /// Where the focus goes after the "Bloco 1" message and after a wrong
    /// check digit: null for the block being left.
    const char* focoBloco1 = nullptr;
    const char* focoDigito = nullptr;
    /// Santander also keeps the value in VALOR_DOCUMENTO.
    bool valorDocumento = false;
};

/// The PIX controls of a tab.
struct PerfilPix {
    const char* tipo;   ///< key-type radio
    const char* chave;  ///< key memo
    /// Itaú empties the key at every change of the type.
    bool limpaAoMudar = false;
};

/// One bank tab.
struct DefinicaoAba {
    int banco;
    /// For bank 237: the tab of the "CNAB 240" layout.
    bool cnab240 = false;
    const char* aba;
    std::span<const ui::Control> controles;
    std::span<const Ligacao> ligacoes;
    const RegrasBanco* regras = nullptr;
    const FormasLancamento* formas = nullptr;
    const PerfilBoleto* boleto = nullptr;
    const PerfilTributo* tributo = nullptr;
    const PerfilPix* pix = nullptr;
    /// The favoured-name control and the person-data control whose own
    /// visibility tells whether the bank shows them (a panel, or the tab).
    const char* mostraNome = nullptr;
    const char* mostraPessoa = nullptr;
    /// Where readings of the serial reader go for modality "11" (the
    /// bills-and-taxes barcode), when the tab has one.
    const char* leituraTributo = nullptr;
};

/// The thirteen tabs, in the order of the editor's page control.
std::span<const DefinicaoAba* const> Abas();

} // namespace skorv::modalidades
