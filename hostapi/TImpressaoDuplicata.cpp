/*
 * Gives the screen's data sets and printer object names equal to their member names.
 */
#include "hostapi/TImpressaoDuplicata.h"

TImpressaoDuplicata::TImpressaoDuplicata()
{
    Q_Impressao_Duplicata.setObjectName(QStringLiteral("Q_Impressao_Duplicata"));
    ListaNotas.setObjectName(QStringLiteral("ListaNotas"));
    VerificaRomaneio.setObjectName(QStringLiteral("VerificaRomaneio"));
    DuplicataAlternativa.setObjectName(QStringLiteral("DuplicataAlternativa"));
    ImpressoraDuplicata.setObjectName(QStringLiteral("ImpressoraDuplicata"));
    ObservacaoTitulo.setObjectName(QStringLiteral("ObservacaoTitulo"));
}

// Extenso1 is a QPointer, which does not own its target, so the component survives this object.
TImpressaoDuplicata::~TImpressaoDuplicata() = default;
