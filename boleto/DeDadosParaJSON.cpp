/*
 * Builds, searches and frees the global lists that tie a lookup key to a field description.
 * CriaListasMapeamento drops the lists that exist and fills new ones from the constant tables
 * below; IndexOf then turns a key into a position, which Strings and Objects accept. The title and
 * print type lists are keyed by dataset column, the other three by service field. A rebuild
 * replaces the list objects, so pointers to a list or an entry must not be kept across it.
 */
#include "boleto/DeDadosParaJSON.h"

namespace skorv::boleto {

// These pointers own their lists. They are null before any code runs, so the release at the start
// of the first CriaListasMapeamento finds nothing to delete.
TListaMapeamento* CamposTitulo = nullptr;
TListaMapeamento* CamposTipoImpressao = nullptr;
TListaMapeamento* CamposCedente = nullptr;
TListaMapeamento* CamposConta = nullptr;
TListaMapeamento* CamposConvenio = nullptr;

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : NomeColunaDataSet(ANomeColunaDataSet), NomeColunaAPI(ANomeColunaAPI), TipoDoCampoJSON(ATipoDoCampoJSon)
{
}

// Takes ownership of the entry and appends it, so positions follow the order of the calls.
// Repeated keys are accepted without a check; the later ones can be reached only by position,
// since IndexOf stops at the first.
void TListaMapeamento::AddObject(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada)
{
    linhas_.emplace_back(chave, std::move(entrada));
}

int TListaMapeamento::IndexOf(const QString& chave) const
{
    // Compares whole keys in sequence: "numero_titulo" gives 21 in the title list, passing over
    // NUMERO_TITULO_BANCO at 20, which only begins the same way.
    for (int i = 0; i < Count(); ++i)
        if (linhas_[i].first.compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// Plain literal pointers let the tables be compile-time constants; the QString objects are made
// only when a list is built.
struct Coluna {
    const char16_t* dataSet;
    const char16_t* api;
    // Copied unchanged into the entry; nothing here converts a value by it.
    TJSONTipoCampo tipo;
};

// Title fields: the key is the dataset column (empty where there is none).
constexpr Coluna kTitulo[] = {
    {u"LOCAL_PAGAMENTO", u"TituloLocalPagamento", tpString},
    {u"CONTA_CORRENTE_DEFAULT", u"CedenteContaNumero", tpString},
    {u"DIGITO_CONTA_CORRENTE_DEFAULT", u"CedenteContaNumeroDV", tpString},
    {u"ID_ESPECIE_COBRANCA", u"CedenteConvenioNumero", tpString},
    {u"CODIGO_BANCO", u"CedenteContaCodigoBanco", tpString},
    {u"CNPJ_CLIENTE", u"SacadoCPFCNPJ", tpString},
    {u"EMAIL_FINANCEIRO", u"SacadoEmail", tpString},
    {u"ENDERECO_NUMERO_PLUGBOLETO", u"SacadoEnderecoNumero", tpString},
    {u"BAIRRO", u"SacadoEnderecoBairro", tpString},
    {u"CEP", u"SacadoEnderecoCep", tpString},
    {u"CIDADE", u"SacadoEnderecoCidade", tpString},
    {u"COMPLEMENTO_CEDENTE", u"SacadoEnderecoComplemento", tpString},
    {u"ENDERECO", u"SacadoEnderecoLogradouro", tpString},
    {u"SacadoEnderecoPais", u"SacadoEnderecoPais", tpString},
    {u"UF", u"SacadoEnderecoUf", tpString},
    {u"NOME_CLIENTE", u"SacadoNome", tpString},
    {u"SacadoTelefone", u"SacadoTelefone", tpString},
    {u"SacadoCelular", u"SacadoCelular", tpString},
    {u"DATA_EMISSAO", u"TituloDataEmissao", tpString},
    {u"DATA_VENCIMENTO", u"TituloDataVencimento", tpString},
    {u"NUMERO_TITULO_BANCO", u"TituloNossoNumero", tpString},
    {u"NUMERO_TITULO", u"TituloNumeroDocumento", tpString},
    {u"VALOR", u"TituloValor", tpMoney},
    {u"ACEITE_COBRANCA", u"TituloAceite", tpString},
    {u"TituloDocEspecie", u"TituloDocEspecie", tpString},
    {u"", u"TituloCodDesconto", tpString},
    {u"DATA_DESCONTO", u"TituloDataDesconto", tpString},
    {u"DESCONTO", u"TituloValorDescontoTaxa", tpString},
    {u"", u"TituloCodDesconto2", tpString},
    {u"", u"TituloDataDesconto2", tpString},
    {u"", u"TituloValorDescontoTaxa2", tpString},
    {u"", u"TituloCodigoJuros", tpString},
    {u"", u"TituloDataJuros", tpString},
    {u"", u"TituloValorJuros", tpString},
    {u"TituloCodigoMulta", u"TituloCodigoMulta", tpString},
    {u"TituloDataMulta", u"TituloDataMulta", tpString},
    {u"MULTA", u"TituloValorMultaTaxa", tpString},
    {u"TituloCodProtesto", u"TituloCodProtesto", tpString},
    {u"DIAS_PROTESTO", u"TituloPrazoProtesto", tpString},
    {u"", u"TituloCodBaixaDevolucao", tpString},
    {u"", u"TituloPrazoBaixa", tpString},
    {u"", u"TituloSacadorAvalista", tpString},
    {u"", u"TituloSacadorAvalistaEndereco", tpString},
    {u"", u"TituloSacadorAvalistaCidade", tpString},
    {u"", u"TituloSacadorAvalistaCEP", tpString},
    {u"", u"TituloSacadorAvalistaUF", tpString},
    {u"", u"TituloInscricaoSacadorAvalista", tpString},
    {u"", u"TituloEmissaoBoleto", tpString},
    {u"", u"TituloCategoria", tpString},
    {u"", u"TituloPostagemBoleto", tpString},
    {u"", u"TituloCodEmissaoBloqueto", tpString},
    {u"", u"TituloOutrosAcrescimos", tpString},
    {u"", u"TituloInformacoesAdicionais", tpString},
    {u"", u"TituloInstrucoes", tpString},
    {u"", u"TituloParcela", tpString},
    {u"", u"TituloVariacaoCarteira", tpString},
    {u"", u"TituloCodigoReferencia", tpString},
    {u"", u"TituloTipoCobranca", tpString},
};

// Needs no column pair, because these lists answer only whether a field is known and which type it
// has.
struct Nome {
    const char16_t* chave;
    TJSONTipoCampo tipo;
};

// Name-only lists: the key is the service field; the entry carries no names.
constexpr Nome kCedente[] = {
    {u"CedenteRazaoSocial", tpString},        {u"CedenteNomeFantasia", tpString},
    {u"CedenteCPFCNPJ", tpString},            {u"CedenteEnderecoLogradouro", tpString},
    {u"CedenteEnderecoNumero", tpString},     {u"CedenteEnderecoComplemento", tpString},
    {u"CedenteEnderecoBairro", tpString},     {u"CedenteEnderecoCEP", tpString},
    {u"CedenteEnderecoCidadeIBGE", tpString}, {u"CedenteTelefone", tpString},
    {u"CedenteEmail", tpString},
};

// Numbers such as ContaNumero are typed as text here; only the two flags at the end differ.
constexpr Nome kConta[] = {
    {u"ContaCodigoBanco", tpString},       {u"ContaAgencia", tpString},
    {u"ContaAgenciaDV", tpString},         {u"ContaNumero", tpString},
    {u"ContaNumeroDV", tpString},          {u"ContaTipo", tpString},
    {u"ContaCodigoBeneficiario", tpString}, {u"ContaCodigoEmpresa", tpString},
    {u"ContaValidacaoAtiva", tpBoolean},   {u"ContaImpressaoAtualizada", tpBoolean},
};

// These texts are the lookup keys themselves, so changing a spelling makes IndexOf return -1 for
// callers that still use the old one, whereas changing letter case has no effect.
constexpr Nome kConvenio[] = {
    {u"ConvenioNumero", tpString},           {u"ConvenioDescricao", tpString},
    {u"ConvenioCarteira", tpString},         {u"ConvenioEspecie", tpString},
    {u"ConvenioPadraoCNAB", tpString},       {u"ConvenioReiniciarDiariamente", tpBoolean},
    {u"ConvenioNumeroRemessa", tpString},    {u"ConvenioUtilizaVan", tpBoolean},
    {u"Conta", tpInteger},                   {u"ConvenioDensidaDeRemessa", tpInteger},
    {u"ConvenioApiId", tpString},            {u"ConvenioApiKey", tpString},
    {u"ConvenioApiSecret", tpString},        {u"ConvenioEstacao", tpString},
    {u"ConvenioNossoNumeroBanco", tpBoolean},
};

// The array length is deduced from the argument, so a row added to a table is picked up without
// touching a count. The caller owns the returned list.
template <std::size_t N>
TListaMapeamento* listaDeNomes(const Nome (&nomes)[N])
{
    auto* lista = new TListaMapeamento;
    // fromUtf16 gets no length and reads up to the terminating zero, which every literal has. The
    // entry's two name members stay empty; only its type is filled.
    for (const Nome& n : nomes)
        lista->AddObject(QString::fromUtf16(n.chave), std::make_unique<TDeDadosParaJSON>(QString(), QString(), n.tipo));
    return lista;
}

} // namespace

void CriaListasMapeamento()
{
    // Without this release, a second call would overwrite the pointers and leak the earlier lists.
    LiberaListasMapeamento();

    CamposTitulo = new TListaMapeamento;
    // The dataset name serves as both key and NomeColunaDataSet. The VALOR row becomes key VALOR,
    // column VALOR, service field TituloValor and type tpMoney.
    for (const Coluna& c : kTitulo) {
        const QString dataSet = QString::fromUtf16(c.dataSet);
        CamposTitulo->AddObject(dataSet, std::make_unique<TDeDadosParaJSON>(dataSet, QString::fromUtf16(c.api), c.tipo));
    }

    // A list of a single line, so its entry is at position 0.
    CamposTipoImpressao = new TListaMapeamento;
    CamposTipoImpressao->AddObject(
        QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"),
        std::make_unique<TDeDadosParaJSON>(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("TipoImpressao"),
                                           tpInteger));

    CamposCedente = listaDeNomes(kCedente);
    CamposConta = listaDeNomes(kConta);
    CamposConvenio = listaDeNomes(kConvenio);
}

// Takes the pointer by reference so that the caller's own variable becomes null, which makes a
// repeated call harmless. Deleting the list also destroys its entries through their unique_ptr.
void LiberaListaMapeamento(TListaMapeamento*& lista)
{
    if (!lista)
        return;
    delete lista;
    lista = nullptr;
}

void LiberaListasMapeamento()
{
    // Each call leaves its variable null, so this may run before any build or twice in a row.
    LiberaListaMapeamento(CamposTitulo);
    LiberaListaMapeamento(CamposTipoImpressao);
    LiberaListaMapeamento(CamposCedente);
    LiberaListaMapeamento(CamposConta);
    LiberaListaMapeamento(CamposConvenio);
}

} // namespace skorv::boleto
