/*
 * Finds the rules of a bank by its code. Registration puts a record of function pointers for each
 * bank into a table keyed by class name, then rebuilds an index by number that points into that
 * table. Lookups with three digits use the index, other codes the name. RegistraClassesBancos has
 * to run before the first lookup of these banks, which otherwise gives null. No lock guards the
 * two tables, so registration must not run beside lookups in other threads.
 */
#include "boleto/BolRegistro.h"

#include "boleto/BolCob001.h"
#include "boleto/BolCob004.h"
#include "boleto/BolCob021.h"
#include "boleto/BolCob033.h"
#include "boleto/BolCob094.h"
#include "boleto/BolCob104.h"
#include "boleto/BolCob212.h"
#include "boleto/BolCob224.h"
#include "boleto/BolCob237.h"
#include "boleto/BolCob246.h"
#include "boleto/BolCob275.h"
#include "boleto/BolCob329.h"
#include "boleto/BolCob341.h"
#include "boleto/BolCob347.h"
#include "boleto/BolCob356.h"
#include "boleto/BolCob399.h"
#include "boleto/BolCob409.h"
#include "boleto/BolCob422.h"
#include "boleto/BolCob453.h"
#include "boleto/BolCob457.h"
#include "boleto/BolCob479.h"
#include "boleto/BolCob604.h"
#include "boleto/BolCob643.h"
#include "boleto/BolCob653.h"
#include "boleto/BolCob707.h"
#include "boleto/BolCob745.h"
#include "boleto/BolCob748.h"
#include "boleto/BolCob756.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

#include <QHash>

#include <array>

namespace skorv::boleto {
namespace {

// The table is created on first use, so it exists whenever the first registration comes.
QHash<QString, TBolBancoClasse>& registro()
{
    static QHash<QString, TBolBancoClasse> classes;
    return classes;
}

// Every barcode looks its bank up; the three-digit codes also find their
// class by number, without building the class name.
std::array<const TBolBancoClasse*, 1000>& porCodigo()
{
    // One slot for each code from "000" to "999"; the braces set all to null, which stands for a
    // bank without rules.
    static std::array<const TBolBancoClasse*, 1000> classes{};
    return classes;
}

// Gives -1 unless the text is exactly three digits from 0 to 9. "041" goes through 0 and 4 to 41,
// while "41" gives -1: short codes are not padded here.
int codigoNumerico(QStringView codigo)
{
    if (codigo.size() != 3)
        return -1;
    int n = 0;
    for (const QChar c : codigo) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

const QString kPrefixo = QStringLiteral("TBolBanco");

// Collects the static functions of one bank class into a record. No object or base class is
// needed, but a class that lacks one of the six names does not compile.
template <class Regras>
TBolBancoClasse classeDe()
{
    TBolBancoClasse c;
    c.GetNomeBanco = &Regras::GetNomeBanco;
    c.GetCampoLivreCodigoBarra = &Regras::GetCampoLivreCodigoBarra;
    c.CalcularDigitoNossoNumero = &Regras::CalcularDigitoNossoNumero;
    c.FormatarBoleto = &Regras::FormatarBoleto;
    c.LerRetorno = &Regras::LerRetorno;
    c.GerarRemessa = &Regras::GerarRemessa;
    return c;
}

} // namespace

// A name registered again replaces its earlier entry. Pointers handed out by FindClass or
// FindClassBanco point into the table and may go stale with the next registration, so they should
// not be kept across one.
void RegisterClass(const QString& nomeClasse, const TBolBancoClasse& classe)
{
    auto& classes = registro();
    classes.insert(nomeClasse, classe);
    // A rehash moves the entries: index them all again.
    porCodigo().fill(nullptr);
    for (auto it = classes.cbegin(); it != classes.cend(); ++it)
        if (it.key().startsWith(kPrefixo)) {
            // From "TBolBanco748" the part after the prefix is "748" and fills slot 748. A name
            // whose rest is not three digits gets no slot and is found by name only.
            const int n = codigoNumerico(QStringView(it.key()).mid(kPrefixo.size()));
            if (n >= 0)
                porCodigo()[n] = &it.value();
        }
}

// The name must match exactly, including case; an unknown one gives null.
const TBolBancoClasse* FindClass(const QString& nomeClasse)
{
    const auto& classes = registro();
    const auto it = classes.constFind(nomeClasse);
    return it == classes.cend() ? nullptr : &it.value();
}

// Running this again only puts the same records back. A new bank needs its header above and a line
// here, and its name must be the prefix plus three digits to be found by number.
void RegistraClassesBancos()
{
    RegisterClass(QStringLiteral("TBolBanco707"), classeDe<TBolBanco707>());
    RegisterClass(QStringLiteral("TBolBanco237"), classeDe<TBolBanco237>());
    RegisterClass(QStringLiteral("TBolBanco001"), classeDe<TBolBanco001>());
    RegisterClass(QStringLiteral("TBolBanco004"), classeDe<TBolBanco004>());
    RegisterClass(QStringLiteral("TBolBanco275"), classeDe<TBolBanco275>());
    RegisterClass(QStringLiteral("TBolBanco356"), classeDe<TBolBanco356>());
    RegisterClass(QStringLiteral("TBolBanco033"), classeDe<TBolBanco033>());
    RegisterClass(QStringLiteral("TBolBanco341"), classeDe<TBolBanco341>());
    RegisterClass(QStringLiteral("TBolBanco453"), classeDe<TBolBanco453>());
    RegisterClass(QStringLiteral("TBolBanco422"), classeDe<TBolBanco422>());
    RegisterClass(QStringLiteral("TBolBanco399"), classeDe<TBolBanco399>());
    RegisterClass(QStringLiteral("TBolBanco479"), classeDe<TBolBanco479>());
    RegisterClass(QStringLiteral("TBolBanco409"), classeDe<TBolBanco409>());
    RegisterClass(QStringLiteral("TBolBanco347"), classeDe<TBolBanco347>());
    RegisterClass(QStringLiteral("TBolBanco653"), classeDe<TBolBanco653>());
    RegisterClass(QStringLiteral("TBolBanco745"), classeDe<TBolBanco745>());
    RegisterClass(QStringLiteral("TBolBanco748"), classeDe<TBolBanco748>());
    RegisterClass(QStringLiteral("TBolBanco756"), classeDe<TBolBanco756>());
    RegisterClass(QStringLiteral("TBolBanco104"), classeDe<TBolBanco104>());
    RegisterClass(QStringLiteral("TBolBanco246"), classeDe<TBolBanco246>());
    RegisterClass(QStringLiteral("TBolBanco212"), classeDe<TBolBanco212>());
    RegisterClass(QStringLiteral("TBolBanco643"), classeDe<TBolBanco643>());
    RegisterClass(QStringLiteral("TBolBanco224"), classeDe<TBolBanco224>());
    RegisterClass(QStringLiteral("TBolBanco021"), classeDe<TBolBanco021>());
    RegisterClass(QStringLiteral("TBolBanco604"), classeDe<TBolBanco604>());
    RegisterClass(QStringLiteral("TBolBanco329"), classeDe<TBolBanco329>());
    RegisterClass(QStringLiteral("TBolBanco457"), classeDe<TBolBanco457>());
    RegisterClass(QStringLiteral("TBolBanco094"), classeDe<TBolBanco094>());
}

const TBolBancoClasse* FindClassBanco(const QString& codigoBanco)
{
    const int n = codigoNumerico(codigoBanco);
    // An empty slot is final and no search by name follows: RegisterClass refills the index each
    // time, so a three-digit name missing from it is not in the table either.
    if (n >= 0)
        return porCodigo()[n];
    return FindClass(kPrefixo + codigoBanco);
}

// False means that no rules were found and the five texts are as the caller passed them. True does
// not promise that all are set, since TBolBanco745 leaves the carteira alone; callers should pass
// in sensible starting values.
bool FormatarBoletoDoBanco(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                           QString& ANossoNumero, QString& ACarteira, QString& AEspecieDocumento,
                           QString& AUsoBanco)
{
    // The code is brought to three characters first, because the index takes no other length.
    const QString codigo = FormatarTexto(ATitulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0');
    const TBolBancoClasse* classe = FindClassBanco(codigo);
    // classeDe fills in all six functions, but RegisterClass also accepts records built elsewhere,
    // so the pointer is tested before the call.
    if (!classe || !classe->FormatarBoleto)
        return false;
    classe->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira,
                           AEspecieDocumento, AUsoBanco);
    return true;
}

} // namespace skorv::boleto
