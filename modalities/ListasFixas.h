#pragma once

#include <QString>

namespace skorv::modalidades {

/// The GPS payment codes with their descriptions and the kind of identifier
/// each requires ("Código", "Descrição", "Tipo documento"), ordered by kind.
QString SqlTipoDocUnb();
/// Citibank's branches ("Código", "Filial").
QString SqlFilialCitiBank();
/// The row template of the barcode-field grid, with its three placeholders.
QString SqlBoleto();

} // namespace skorv::modalidades
