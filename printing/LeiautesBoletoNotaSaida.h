#pragma once

#include "printing/LeiauteImpressora.h"

#include <QString>
#include <optional>
#include <vector>

namespace skorv::db {
class DataSet;
} // namespace skorv::db

/// One title row of a boleto run as the layouts read it.
struct LinhaBoleto {
    skorv::db::DataSet& dados;
    /// The running boleto number.
    double N = 0;
    /// "Nota Fiscal: " and the invoices of the title; empty when none.
    QString notaFiscal;

    QString texto(const char* campo) const;
    double numero(const char* campo) const;
};

using ItemBoleto = ItemLeiaute<LinhaBoleto>;

/// Page settings a member makes before opening the document.
struct PaginaBoleto {
    int linhas;
    int colunas;
    skorv::textprint::TamanhoFonte fonte;
    std::optional<skorv::textprint::LinhasPorPolegada> lpp;
};

/// A member of the boleto family: its page settings (none: the printer as
/// the host left it), whether it reads the invoice line, and its layout in
/// the order the texts are printed.
struct MembroBoleto {
    std::optional<PaginaBoleto> pagina;
    bool notaFiscal;
    std::vector<ItemBoleto> itens;
};

const MembroBoleto& BoletoBancoDoBrasil();
const MembroBoleto& BoletoBradesco();
const MembroBoleto& BoletoCredinosp();
const MembroBoleto& BoletoReal();
const MembroBoleto& BoletoMolvera();
