#pragma once

#include <QString>
#include <QVariant>

namespace skorv::report {

class LayoutContext;
class Pipeline;

/// The pipeline an element reads: its own, else the one the run walks.
/// Raises when there is none or when it has no such field, so that a
/// misspelt field name fails the run instead of printing blanks.
Pipeline& fieldPipeline(Pipeline* own, const LayoutContext& context, const QString& field);

/// Text of a field as a report prints it: a number through `displayFormat`
/// when one is given, a date as "dd/mm/yyyy", anything else as the data set
/// shows it; a null prints nothing.
QString fieldText(const Pipeline& pipeline, const QString& field, const QString& displayFormat);

/// A value read as a number for sums: numbers as they are, texts in the
/// system's number format, anything else (null included) as 0.
double numericValue(const QVariant& value);

} // namespace skorv::report
