/*
 * Finds the pipeline a field is read from and turns the field's value into printed text or a
 * number for sums. Callers go through fieldPipeline() first, since the later reads take the
 * field's existence for granted.
 */
#include "platform/report/fieldvalue.h"

#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/report/layoutcontext.h"
#include "platform/report/pipeline.h"

namespace skorv::report {

Pipeline& fieldPipeline(Pipeline* own, const LayoutContext& context, const QString& field)
{
    Pipeline* pipeline = own ? own : context.pipeline();
    if (!pipeline)
        throw Exception(QStringLiteral("Campo %1 sem fonte de dados no relatório").arg(field));
    if (!pipeline->hasField(field))
        throw Exception(QStringLiteral("Campo %1 não encontrado em %2").arg(field, pipeline->name()));
    return *pipeline;
}

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

QString fieldText(const Pipeline& pipeline, const QString& field, const QString& displayFormat)
{
    const QVariant value = pipeline.value(field);
    if (value.isNull())
        return {};
    // The picture applies to numeric types only; a text holding digits ignores it and falls
    // through to the data set's own text.
    if (!displayFormat.isEmpty() && isNumber(value))
        return fmt::formatFloat(displayFormat, value.toDouble());
    // Dates are handled before the fallback, so they print the same way whatever display text the
    // data set has.
    if (value.typeId() == QMetaType::QDate)
        return fmt::dateToStr(value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return fmt::dateTimeToStr(value.toDateTime());
    return pipeline.displayText(field);
}

double numericValue(const QVariant& value)
{
    if (value.isNull())
        return 0;
    // Booleans are not in the list of number types, so true adds 0 to a sum, not 1.
    if (isNumber(value))
        return value.toDouble();
    // Text that does not parse counts as 0 instead of stopping the run.
    if (value.typeId() == QMetaType::QString)
        return fmt::strToFloatDef(value.toString(), 0);
    return 0;
}

} // namespace skorv::report
