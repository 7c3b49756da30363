// Reading a whole 20-column result of 1,000, 10,000 and 100,000 rows through
// Query, against a bare libpq loop over the same statement that converts
// every value to the same C++ type (timestamps to the workstation's wall
// clock, as the data layer gives them). The target: Query within 1.3 times
// the bare loop's time at 100,000 rows with TZ unset, the time per row not
// growing with the size.
#include "platform/core/localtime.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/support/pgtest.h"

#include <QDateTime>
#include <benchmark/benchmark.h>
#include <charconv>
#include <libpq-fe.h>

namespace {

// Equals the upper end of generate_series in connection(); a larger argument would find too few
// rows and fail the count check.
constexpr int kMaxRows = 100000;

// The ids run from 1 without gaps, so the condition returns exactly the requested number of rows.
QByteArray select(int rows)
{
    return "SELECT * FROM bench_rows WHERE id <= " + QByteArray::number(rows) + " ORDER BY id";
}

// Column kinds in table order: 4 integer, 2 bigint, 5 numeric, 5 varchar, 2 date, 2 timestamp.
enum Kind { Int, Big, Num, Txt, Day, Moment };
// The position is the column number in bench_rows. Both benchmarks pick their conversion from this
// table, so a column added, removed or moved has to be changed here, in the CREATE TABLE and in
// the loops' limit of 20.
const Kind kKinds[20] = {Int, Int, Int, Int, Big, Big, Num, Num, Num, Num,
                         Num, Txt, Txt, Txt, Txt, Txt, Day, Day, Moment, Moment};

// The first call connects, builds the table and gathers its statistics; later calls return the
// same connection. Both benchmarks therefore read the same rows over the same session.
PGconn* connection()
{
    static PGconn* conn = [] {
        PGconn* c = skorv::test::connectTestDatabase();
        skorv::test::execOrDie(c, "DROP TABLE IF EXISTS bench_rows");
        // Most columns vary with g, so the conversions do not see one repeated value. Row 300
        // holds n1 = 3.00, n3 = 375.00, d1 = 2024-10-27 and m1 = 13:00 on 1 January (300 minutes
        // after 08:00).
        skorv::test::execOrDie(
            c, "CREATE TABLE bench_rows AS SELECT CAST(g AS integer) AS id, g % 7 AS i2, g % 1000 AS i3, -g AS i4,"
               " CAST(g AS bigint) * 100000 AS b1, CAST(g AS bigint) AS b2,"
               " CAST(g / 100.0 AS numeric(14,2)) AS n1, CAST(g % 997 AS numeric(14,2)) AS n2,"
               " CAST(g * 1.25 AS numeric(14,2)) AS n3, CAST(0.1 AS numeric(14,2)) AS n4,"
               " CAST(g / 3.0 AS numeric(14,2)) AS n5,"
               " 'Fornecedor ' || g AS t1, 'Título ' || (g % 100) AS t2, md5(CAST(g AS text)) AS t3,"
               " 'São Paulo' AS t4, CAST(g AS text) AS t5,"
               " DATE '2024-01-01' + g % 365 AS d1, DATE '1999-12-31' AS d2,"
               " TIMESTAMP '2024-01-01 08:00:00' + g * INTERVAL '1 minute' AS m1,"
               " TIMESTAMP '2024-06-30 23:59:59' AS m2"
               " FROM generate_series(1, 100000) AS g");
        // CREATE TABLE AS makes no key, so it is added here; its index serves both the id
        // condition and the ordering.
        skorv::test::execOrDie(c, "ALTER TABLE bench_rows ADD PRIMARY KEY (id)");
        skorv::test::execOrDie(c, "ANALYZE bench_rows");
        return c;
    }();
    return conn;
}

// Parses exactly n characters without allocating or using the locale. Text that does not start
// with a number leaves the result at 0.
qint64 toInteger(const char* s, int n)
{
    qint64 v = 0;
    std::from_chars(s, s + n, v);
    return v;
}

double toDouble(const char* s, int n)
{
    double v = 0;
    std::from_chars(s, s + n, v);
    return v;
}

// Expects digits only and checks nothing; it is meant for the fixed positions of date and time
// text.
int digits(const char* s, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// Relies on the ISO text form: in 2024-10-27 the year starts at 0, the month at 5 and the day at
// 8.
QDate toDate(const char* s) { return QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2)); }

// Hours, minutes and seconds sit at 11, 14 and 17, as in 2024-10-27 13:00:00; anything after the
// seconds is ignored.
QDateTime toDateTime(const char* s)
{
    return skorv::localtime::at(toDate(s), QTime(digits(s + 11, 2), digits(s + 14, 2), digits(s + 17, 2)));
}

void counters(benchmark::State& state, int rows)
{
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = rows;
    // The rate flag divides the rows by the time and the invert flag turns that over, giving
    // seconds per row. Ten passes of 1,000 rows in 0.05 s give 5 microseconds, a figure that can
    // be compared across sizes.
    state.counters["per_row"] = benchmark::Counter(double(state.iterations()) * rows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BareLibpq(benchmark::State& state)
{
    PGconn* conn = connection();
    const int expected = int(state.range(0));
    const QByteArray sql = select(expected);
    for (auto _ : state) {
        // PQexec returns only when the whole result is in memory, so the timing covers the
        // server's work and the transfer as well as the conversions.
        PGresult* r = PQexec(conn, sql.constData());
        const int rows = PQntuples(r);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < 20; ++col) {
                // Points into the result's own memory and is valid only until PQclear, so each
                // value is converted before that.
                const char* v = PQgetvalue(r, row, col);
                const int n = PQgetlength(r, row, col);
                switch (kKinds[col]) {
                case Int:
                case Big:
                    benchmark::DoNotOptimize(toInteger(v, n));
                    break;
                case Num:
                    benchmark::DoNotOptimize(toDouble(v, n));
                    break;
                case Txt: {
                    QString t = QString::fromUtf8(v, n);
                    benchmark::DoNotOptimize(t);
                    break;
                }
                case Day: {
                    QDate d = toDate(v);
                    benchmark::DoNotOptimize(d);
                    break;
                }
                case Moment: {
                    QDateTime m = toDateTime(v);
                    benchmark::DoNotOptimize(m);
                    break;
                }
                }
            }
        }
        PQclear(r);
        // A failed statement has no tuples, so this check catches it as well as a short result.
        if (rows != expected)
            state.SkipWithError("wrong row count");
    }
    counters(state, expected);
}

void BM_Query(benchmark::State& state)
{
    // Declared before the query, so the query is destroyed first.
    skorv::db::Database db(QStringLiteral("Data_Base"));
    db.attach(connection());
    skorv::db::Query q;
    const int expected = int(state.range(0));
    q.setSqlText(QString::fromLatin1(select(expected)));
    for (auto _ : state) {
        // Closing first makes each pass run the statement again instead of walking rows already
        // fetched.
        q.close();
        q.open();
        int rows = 0;
        for (q.first(); !q.eof(); q.next()) {
            // Counts the rows actually visited, so the check below covers the cursor walk itself.
            ++rows;
            for (int col = 0; col < 20; ++col) {
                // Fields are fetched by position, as in the bare loop, and read with the accessor
                // for the same kind of value.
                skorv::db::Field& f = q.field(col);
                switch (kKinds[col]) {
                case Int:
                case Big:
                    benchmark::DoNotOptimize(f.asInteger());
                    break;
                case Num:
                    benchmark::DoNotOptimize(f.asFloat());
                    break;
                case Txt: {
                    QString t = f.asString();
                    benchmark::DoNotOptimize(t);
                    break;
                }
                case Day: {
                    QDate d = f.asDate();
                    benchmark::DoNotOptimize(d);
                    break;
                }
                case Moment: {
                    QDateTime m = f.asDateTime();
                    benchmark::DoNotOptimize(m);
                    break;
                }
                }
            }
        }
        if (rows != expected)
            state.SkipWithError("wrong row count");
    }
    counters(state, expected);
}

// Real time is needed because this process mostly waits while the server works, which processor
// time would not show. Both benchmarks use the same sizes, so their lines can be compared pair by
// pair.
BENCHMARK(BM_BareLibpq)->Arg(1000)->Arg(10000)->Arg(kMaxRows)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Query)->Arg(1000)->Arg(10000)->Arg(kMaxRows)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
