#pragma once

#include "boleto/BolBanco.h"

#include <QString>

namespace skorv::boleto {

// A bank account. The correspondent fields name the bank whose collection
// agreement serves the account.
class TBolContaBancaria {
public:
    TBolBanco Banco;
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;

    // Copies the bank, agency, account, client, type, bank-use and contract
    // fields; the correspondent fields, CIP, the two switches and
    // BoletoResponsabilidade keep their values.
    void Assign(const TBolContaBancaria& AContaBancaria);
};

} // namespace skorv::boleto
