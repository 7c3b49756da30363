// Dates and timestamps read from the server keep their day and their
// wall-clock time whatever the process's TZ, on the days that summer time
// begins and ends too. The program runs once per zone (CMakeLists.txt).
#include "platform/core/localtime.h"
#include "tests/platform/db/dbfixture.h"

namespace {

using skorv::db::Query;

struct Momento {
    const char* texto;
    // The hour repeats somewhere: which of the two instants it is, is not settled.
    bool repetida;
};

const Momento kMomentos[] = {
    {"2018-11-04 00:00:00", false}, // São Paulo: summer time began at midnight, an hour that did not exist
    {"2018-11-04 00:30:00", false},
    {"2018-11-04 01:00:00", false},
    {"2019-02-16 23:30:00", true},  // São Paulo: the hour before midnight came twice
    {"2024-03-31 02:30:00", false}, // Berlin: skipped
    {"2024-10-27 02:30:00", true},  // Berlin: twice
    {"2024-10-06 02:15:00", false}, // Lord Howe: half an hour skipped
    {"2024-12-16 00:00:00", false},
    {"2024-01-31 14:05:06", false},
};

QDate dia(const char* texto) { return QDate::fromString(QString::fromLatin1(texto).left(10), Qt::ISODate); }
QTime hora(const char* texto) { return QTime::fromString(QString::fromLatin1(texto).mid(11), Qt::ISODate); }

class FusoHorario : public DbTest {
protected:
    // One row per moment: the timestamp and its day as a date column.
    std::unique_ptr<Query> momentos()
    {
        QString valores;
        for (const Momento& m : kMomentos)
            valores += QStringLiteral("%1('%2')").arg(valores.isEmpty() ? "" : ",", QLatin1StringView(m.texto));
        auto q = query(QStringLiteral("SELECT CAST(t AS timestamp(0)) AS momento, CAST(CAST(t AS timestamp) AS date) "
                                      "AS dia FROM (VALUES %1) AS x(t)")
                           .arg(valores));
        q->open();
        return q;
    }
};

TEST_F(FusoHorario, MomentsKeepTheirDayAndTimeAsLocalTimeHasThem)
{
    auto q = momentos();
    for (const Momento& m : kMomentos) {
        SCOPED_TRACE(m.texto);
        ASSERT_FALSE(q->eof());
        // What the wall clock reads, as Qt's local time gives it.
        const QDateTime local(dia(m.texto), hora(m.texto));
        const QDateTime lido = q->fieldByName("momento").asDateTime();
        EXPECT_EQ(q->fieldByName("momento").asDate(), dia(m.texto));
        EXPECT_EQ(lido.date(), dia(m.texto));
        EXPECT_EQ(lido.time(), hora(m.texto));
        EXPECT_EQ(lido.isValid(), local.isValid());
        EXPECT_TRUE(skorv::localtime::isLocal(lido));
        if (local.isValid() && !m.repetida)
            EXPECT_EQ(lido.toMSecsSinceEpoch(), local.toMSecsSinceEpoch());
        EXPECT_EQ(q->fieldByName("dia").asDate(), dia(m.texto));
        const QDateTime meiaNoite = q->fieldByName("dia").asDateTime();
        EXPECT_EQ(meiaNoite.date(), dia(m.texto));
        EXPECT_EQ(meiaNoite.time(), QTime(0, 0));
        q->next();
    }
}

TEST_F(FusoHorario, AMomentReadGoesBackToTheServerAsItsWallClock)
{
    auto q = momentos();
    Query volta;
    volta.setSqlText("SELECT CAST(CAST(:m AS timestamp(0)) AS text) AS m, CAST(:d AS text) AS d");
    for (const Momento& m : kMomentos) {
        SCOPED_TRACE(m.texto);
        const QDateTime lido = q->fieldByName("momento").asDateTime();
        volta.close();
        volta.paramByName("m").setAsDateTime(lido);
        volta.paramByName("d").setAsDate(q->fieldByName("momento").asDate());
        volta.open();
        if (lido.isValid())
            EXPECT_EQ(volta.fieldByName("m").asString(), QString::fromLatin1(m.texto));
        EXPECT_EQ(volta.fieldByName("d").asString(), QString::fromLatin1(m.texto).left(10));
        q->next();
    }
}

TEST_F(FusoHorario, AnOffsetBecomesTheWorkstationsTime)
{
    auto q = query("SELECT CAST('2024-01-31 14:05:06-03' AS timestamptz) AS m");
    q->open();
    const QDateTime esperado = QDateTime(QDate(2024, 1, 31), QTime(14, 5, 6), QTimeZone(-3 * 3600)).toLocalTime();
    const QDateTime lido = q->fieldByName("m").asDateTime();
    EXPECT_EQ(lido, esperado);
    EXPECT_EQ(lido.date(), esperado.date());
    EXPECT_EQ(lido.time(), esperado.time());
    EXPECT_EQ(q->fieldByName("m").asDate(), esperado.date());
}

} // namespace
