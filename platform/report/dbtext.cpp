/*
 * Prints a field as one line: fieldPipeline() picks the source and checks the field, fieldText()
 * formats it, and singleLine() places the result.
 */
#include "platform/report/dbtext.h"

#include "platform/report/fieldvalue.h"

namespace skorv::report {

DBText::DBText(QString field, double left, double top, double width, double height)
    : field_(std::move(field))
{
    setGeometry(left, top, width, height);
}

ElementLayout DBText::layout(LayoutContext& context)
{
    const Pipeline& pipeline = fieldPipeline(pipeline_, context, field_);
    return singleLine(fieldText(pipeline, field_, displayFormat_));
}

} // namespace skorv::report
