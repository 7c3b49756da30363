#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// Mapping of local dataset columns to the fields of the outside boleto
// registration service's JSON messages. Only the field names live here: no
// agreement identifier, key or secret.
namespace skorv::boleto {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);

    QString NomeColunaDataSet;
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// Lines with one entry each; the line's text is the lookup key, compared
// without regard to letter case, the first match winning.
class TListaMapeamento {
public:
    void AddObject(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada);
    int IndexOf(const QString& chave) const;
    int Count() const { return int(linhas_.size()); }
    const QString& Strings(int Index) const { return linhas_.at(Index).first; }
    TDeDadosParaJSON* Objects(int Index) const { return linhas_.at(Index).second.get(); }

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> linhas_;
};

// The five lists; empty (null) before CriaListasMapeamento and after LiberaListasMapeamento.
extern TListaMapeamento* CamposTitulo;
extern TListaMapeamento* CamposTipoImpressao;
extern TListaMapeamento* CamposCedente;
extern TListaMapeamento* CamposConta;
extern TListaMapeamento* CamposConvenio;

// Builds the five lists; each library's start-up calls it (again, it rebuilds them).
void CriaListasMapeamento();
// Frees the list and its entries and clears the variable; an empty variable is left alone.
void LiberaListaMapeamento(TListaMapeamento*& lista);
// Frees the five lists in their order; each library's unload calls it.
void LiberaListasMapeamento();

} // namespace skorv::boleto
