// A data grid on 10,000 and 100,000 records of 20 columns: attaching it to
// the open data set, and posting one edited record with the grid painting
// the change. The target: posting takes the same time whatever the number of
// records, because the grid repaints only the edited row.
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/dbgrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace skorv;

constexpr int kColumns = 20;

// Column kinds in order: 5 integer, 5 float with a money picture, 5 text, 5 date.
db::FieldType kindOf(int column)
{
    static const db::FieldType kinds[] = {db::FieldType::Integer, db::FieldType::Float, db::FieldType::String,
                                          db::FieldType::Date};
    return kinds[column / 5];
}

// One data set per size, filled once and shared by the benchmarks of that size.
db::MemDataSet& records(int count)
{
    static std::map<int, std::unique_ptr<db::MemDataSet>> sets;
    auto& ds = sets[count];
    if (ds)
        return *ds;
    ds = std::make_unique<db::MemDataSet>();
    for (int c = 0; c < kColumns; ++c)
        ds->addFieldDef(QStringLiteral("C%1").arg(c), kindOf(c), 40);
    ds->createDataSet();
    for (int c = 5; c < 10; ++c)
        ds->field(c).setDisplayFormat(QStringLiteral("#,0.00"));
    QList<db::Field*> fields;
    for (int c = 0; c < kColumns; ++c)
        fields << &ds->field(c);
    for (int r = 0; r < count; ++r) {
        ds->append();
        for (int c = 0; c < kColumns; ++c) {
            switch (kindOf(c)) {
            case db::FieldType::Integer: fields[c]->setAsInteger(r * kColumns + c); break;
            case db::FieldType::Float: fields[c]->setAsFloat(r * 1.25 + c); break;
            case db::FieldType::String: fields[c]->setAsString(QStringLiteral("Fornecedor %1/%2").arg(r).arg(c)); break;
            default: fields[c]->setAsDate(QDate(2024, 1, 1).addDays((r + c) % 365)); break;
            }
        }
        ds->post();
    }
    return *ds;
}

struct ShownGrid {
    ui::DataSource source;
    ui::DBGrid grid{QStringLiteral("DBGrid1"), nullptr};
    explicit ShownGrid(db::DataSet& ds) : source(QStringLiteral("DS"), nullptr, &ds)
    {
        grid.resize(1000, 600);
        grid.show();
        grid.setDataSource(&source);
        QApplication::processEvents();
    }
};

void BM_GridOpen(benchmark::State& state)
{
    db::MemDataSet& ds = records(int(state.range(0)));
    for (auto _ : state) {
        ShownGrid shown(ds);
        benchmark::DoNotOptimize(shown.grid.dataModel()->rowCount());
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_GridPostOneRow(benchmark::State& state)
{
    db::MemDataSet& ds = records(int(state.range(0)));
    ShownGrid shown(ds);
    ds.setRecNo(int(state.range(0)) / 2);
    QApplication::processEvents();
    db::Field& nome = ds.field(10);
    int n = 0;
    for (auto _ : state) {
        ds.edit();
        nome.setAsString(QStringLiteral("Alterado %1").arg(++n));
        ds.post();
        QApplication::processEvents();
    }
    if (shown.grid.dataModel()->text(ds.recNo() - 1, 10) != nome.asString())
        state.SkipWithError("the grid does not show the posted value");
    state.counters["rows"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_GridOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPostOneRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
