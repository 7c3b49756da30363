/*
 * Holds the bands of a report and turns them into pages. generate() makes an empty page model,
 * hands it to a placer and the placer to a body run, and returns the model once run() has
 * finished.
 */
#include "platform/report/report.h"

#include "platform/core/clock.h"
#include "platform/report/bodyrun.h"
#include "platform/report/pageplacer.h"

namespace skorv::report {

Report::Report()
    : title_(QStringLiteral("Title"))
    , pageHeader_(QStringLiteral("PageHeader"))
    , columnHeader_(QStringLiteral("ColumnHeader"))
    , detail_(QStringLiteral("Detail"))
    , summary_(QStringLiteral("Summary"))
    , pageFooter_(QStringLiteral("PageFooter"))
{
}

Report::~Report() = default;

Band& Report::addSubDetail(const QString& name)
{
    // Each band is held by pointer, so the returned reference stays valid when later additions
    // make the vector grow.
    subDetails_.push_back(std::make_unique<Band>(name.isEmpty() ? QStringLiteral("SubDetail") : name));
    return *subDetails_.back();
}

Group& Report::addGroup(const QString& field, Pipeline* pipeline)
{
    groups_.push_back(std::make_unique<Group>(field, pipeline));
    return *groups_.back();
}

std::vector<Band*> Report::bands()
{
    std::vector<Band*> out{&pageHeader_, &title_, &columnHeader_};
    for (const auto& group : groups_)
        out.push_back(&group->header());
    out.push_back(&detail_);
    for (const auto& band : subDetails_)
        out.push_back(band.get());
    // Footers go in reverse because groups nest: for groups A then B the order is header A, header
    // B, details, footer B, footer A.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        out.push_back(&(*it)->footer());
    out.push_back(&summary_);
    out.push_back(&pageFooter_);
    return out;
}

Element* Report::findElement(const QString& name)
{
    // When two bands hold an element of the same name, the one in the earlier band of bands() is
    // returned.
    for (Band* band : bands())
        if (Element* element = band->find(name))
            return element;
    return nullptr;
}

PageModel Report::generate()
{
    PageModel model(pageSetup_.pageSize(), documentName_);
    PagePlacer placer(*this, model);
    BodyRun run(*this, placer, clock::now(), pageSetup_.bodyWidth());
    run.run();
    return model;
}

} // namespace skorv::report
