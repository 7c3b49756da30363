#pragma once

#include "platform/db/field.h"
#include "platform/db/rowsource.h"
#include "remittance/Texto1252.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skorv::db {
class DataSet;
} // namespace skorv::db

/// The current row of a batch's items (or of its header or account
/// parameters) as the writers read it: a null text reads as empty, a null
/// number as 0, a null date as an invalid date. Columns are matched in any
/// letter case; a column the query lacks raises the data layer's error.
class ItemRemessa {
public:
    explicit ItemRemessa(skorv::db::DataSet& dados);
    ~ItemRemessa();
    ItemRemessa(const ItemRemessa&) = delete;
    ItemRemessa& operator=(const ItemRemessa&) = delete;

    QString texto(const char* coluna) const;
    /// texto() as the file's code page writes it: the server's own bytes
    /// when they are plain ASCII, else converted once into the column's
    /// buffer; the general path for a text with a character the code page
    /// lacks. Valid until the same column is read again.
    remessa::Texto1252 texto1252(const char* coluna) const
    {
        // Mostly a text of the fixed record in plain ASCII: its bytes as they are.
        Coluna& a = achado(coluna);
        if (fonte_ && a.vaga >= 0) {
            const auto& t = textos_[size_t(a.vaga)];
            const auto tipo = a.campo->dataType();
            if (t.present && (tipo == skorv::db::FieldType::String || tipo == skorv::db::FieldType::Memo)
                && Ascii(t.text))
                return remessa::Texto1252::deBytes(t.text);
        }
        return texto1252(a, coluna);
    }
    /// A numeric code column (bank, agency, item key) as its whole number's
    /// digits, rounded; empty when null.
    remessa::Texto1252 inteiro(const char* coluna) const;
    /// T(x): the text without leading and trailing blanks.
    QString aparado(const char* coluna) const;
    double valor(const char* coluna) const
    {
        bool memo = false;
        return numero(achado(coluna), memo);
    }
    /// The amount in whole cents (money::toCents of valor()).
    qint64 centavos(const char* coluna) const
    {
        Coluna& a = achado(coluna);
        bool memo = false;
        const double v = numero(a, memo);
        if (memo && a.temCentavos)
            return a.centavos;
        return centavosNovos(a, v, memo);
    }
    QDate data(const char* coluna) const;
    bool nulo(const char* coluna) const;
    /// Empty after trimming blanks.
    bool vazio(const char* coluna) const;

    /// From here until Solta(), the columns read the record now current
    /// straight from the rows the data set fetched, each column's text taken
    /// from them once: for the many reads of one item. The columns read
    /// under an earlier Fixa are taken in one call, as the items of a query
    /// mostly read the same ones. A record that is not such a fetched row
    /// (edited, inserted) reads as always.
    void Fixa() const;
    /// Ends Fixa(). The record must still be current and unchanged: a
    /// program error (std::logic_error) otherwise.
    void Solta() const;

    /// Fixa() for a scope: the record is let go when the scope is left,
    /// an error included, so that later reads never land on it; Solta()
    /// ends it on the normal path, with its check.
    class Fixacao {
    public:
        explicit Fixacao(const ItemRemessa& item)
            : item_(item)
        {
            item_.Fixa();
        }
        ~Fixacao() { item_.Larga(); }
        Fixacao(const Fixacao&) = delete;
        Fixacao& operator=(const Fixacao&) = delete;
        void Solta() { item_.Solta(); }

    private:
        const ItemRemessa& item_;
    };

    /// Fixes the reader on row `linha` of `fonte`, rows its data set
    /// fetched, whatever record the data set is on, until Larga(): every
    /// column then reads that row, and nothing read touches the data set's
    /// records. For a reader of its own that builds items on another thread
    /// while the data set is neither moved, reopened nor changed.
    void FixaNaLinha(const std::shared_ptr<const skorv::db::RowSource>& fonte, int linha) const;
    /// The fetched rows and the row the reader is fixed on; null when it is
    /// not fixed on a fetched row.
    std::shared_ptr<const skorv::db::RowSource> LinhaFixa(int& linha) const;
    /// Ends a Fixa() without the check (for a scope left by an error), or a
    /// FixaNaLinha().
    void Larga() const noexcept
    {
        fixado_ = false;
        fonte_.reset();
    }

    skorv::db::DataSet& dados() const { return dados_; }

private:
    skorv::db::Field& campo(const char* coluna) const;
    static bool Ascii(std::string_view t)
    {
        // Eight bytes at a time: names and addresses are a few dozen of them.
        const char* p = t.data();
        std::size_t n = t.size();
        quint64 palavras = 0;
        for (; n >= 8; p += 8, n -= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            palavras |= w;
        }
        unsigned char resto = 0;
        for (; n > 0; ++p, --n)
            resto |= static_cast<unsigned char>(*p);
        return (palavras & 0x8080808080808080ULL) == 0 && resto < 0x80;
    }

    skorv::db::DataSet& dados_;
    // The columns found so far, by the address of the column's name (the
    // writers name columns with literals); forgotten whenever the data set
    // opens, closes or fetches again, since its columns may then change.
    struct Coluna {
        skorv::db::Field* campo = nullptr;
        // The column's last text: a new row's text is written into it when
        // nobody holds the old one any more, so reading allocates nothing.
        QString texto;
        // The same in the file's code page, when it is not plain ASCII, and
        // the server's text it was made of.
        std::string bytes;
        std::string fonteBytes;
        bool temBytes = false;
        // The number of the last text read by valor(): an item reads its
        // amounts several times, and many items hold the same ones.
        std::string textoValor;
        double valor = 0;
        // The column's type when it was read; -1 before any number.
        int tipoValor = -1;
        // The fixed record (its Fixa) whose number `valor` is; 0 for none.
        quint64 geracaoValor = 0;
        // The column's place in the texts taken from the fixed record (Fixa);
        // -1 before it is first read under a Fixa.
        int vaga = -1;
        // toCents(valor), once asked for the text.
        bool temCentavos = false;
        qint64 centavos = 0;
        // The same for texto() of a column that is not text (a date, a
        // number), whose text is built from the server's.
        std::string textoFonte;
        QString textoConvertido;
        int tipoTexto = -1;
        // The same for aparado(): the trimmed text of the last server text.
        std::string textoAparado;
        QString aparado;
        bool temAparado = false;
        // The same for data(): the date of the last text read as one.
        std::string textoData;
        QDate dataValor;
        int tipoData = -1;
    };
    /// Field::serverText of the column, from the fixed record when there is one.
    bool ler(Coluna& a, std::string_view& texto) const
    {
        if (!fonte_ || a.vaga < 0)
            return lerNovo(a, texto);
        const auto& t = textos_[size_t(a.vaga)];
        texto = t.text;
        return t.present;
    }
    bool lerNovo(Coluna& a, std::string_view& texto) const;
    /// A column that ler() found null: read as null without asking the field
    /// again when the record is fixed.
    bool nuloLido(const skorv::db::Field& f) const;
    // The field's own reads, of the fixed row when there is one.
    QString comoTexto(const skorv::db::Field& f) const;
    double comoNumero(const skorv::db::Field& f) const;
    QDate comoData(const skorv::db::Field& f) const;
    bool eNulo(const skorv::db::Field& f) const;
    // The column's number, from the last text when the current one is the
    // same; `memo` tells whether the column keeps it. An item reads its
    // amounts many times: all of this is inline but the conversion.
    double numero(Coluna& a, bool& memo) const
    {
        // Read again in the same fixed record: the number found then.
        memo = fonte_ && a.geracaoValor == geracao_;
        if (memo)
            return a.valor;
        std::string_view t;
        memo = ler(a, t);
        if (!memo)
            return fonte_ ? 0.0 : a.campo->asFloat(); // a fetched row's null, as the field reads it
        a.geracaoValor = fonte_ ? geracao_ : 0;
        // The number of a server text depends on the text and the column's type alone.
        if (a.tipoValor == int(a.campo->dataType()) && a.textoValor == t)
            return a.valor;
        return numeroConvertido(a, t);
    }
    double numeroConvertido(Coluna& a, std::string_view t) const;
    qint64 centavosNovos(Coluna& a, double v, bool memo) const;
    remessa::Texto1252 texto1252(Coluna& a, const char* coluna) const;
    Coluna& achado(const char* coluna) const
    {
        // The table never fills: a name not in it ends at a free slot.
        for (std::size_t s = Vaga(coluna);; s = (s + 1) % kAtalhos) {
            const Atalho& atalho = atalhos_[s];
            if (atalho.nome == coluna)
                return *atalho.coluna;
            if (!atalho.nome)
                return acha(coluna);
        }
    }
    Coluna& acha(const char* coluna) const;
    // A record reads a few dozen columns many thousand times: a table by the
    // name's address (open, each name in the first free slot from its own)
    // answers mostly at once; the map behind it keeps them all, each where
    // it was put.
    struct Atalho {
        const char* nome = nullptr;
        Coluna* coluna = nullptr;
    };
    static constexpr std::size_t kAtalhos = 1024;
    static std::size_t Vaga(const char* coluna)
    {
        // Short names lie close together: the address is mixed before it picks a slot.
        return std::size_t((quint64(reinterpret_cast<quintptr>(coluna)) * 0x9E3779B97F4A7C15ULL) >> 54) % kAtalhos;
    }
    mutable std::array<Atalho, kAtalhos> atalhos_{};
    mutable std::unordered_map<const char*, std::unique_ptr<Coluna>> colunas_;
    QMetaObject::Connection mudanca_;
    // The record fixed by Fixa(): its rows, kept alive, and its row in them.
    mutable std::shared_ptr<const skorv::db::RowSource> fonte_;
    mutable int linha_ = -1;
    mutable bool fixado_ = false;
    // Counts the calls of Fixa: what a column found in one fixed record.
    mutable quint64 geracao_ = 0;
    // The columns read under a Fixa, and their texts in the fixed record.
    mutable std::vector<int> colunasLidas_;
    mutable std::vector<skorv::db::RowSource::CellText> textos_;
};
