/*
 * Declares the return columns by walking the shared column table, so field order follows that
 * table.
 */
#include "hostapi/TLinhaRetorno.h"

#include "platform/db/memdataset.h"

void TLinhaRetorno::defineCampos(skorv::db::MemDataSet& dataSet)
{
    using skorv::db::FieldType;
    for (const Definicao& d : kColunasLinhaRetorno) {
        // A kind without a case here would add no field, and its column would be missing.
        switch (d.tipo) {
        case Tipo::Texto:
            dataSet.addFieldDef(QString::fromLatin1(d.nome), FieldType::String, d.tamanho);
            break;
        case Tipo::Numero:
            dataSet.addFieldDef(QString::fromLatin1(d.nome), FieldType::Float);
            break;
        case Tipo::Data:
            dataSet.addFieldDef(QString::fromLatin1(d.nome), FieldType::Date);
            break;
        }
    }
}
