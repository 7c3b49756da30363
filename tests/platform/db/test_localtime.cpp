// Dates and timestamps read from the server keep their day and their
// wall-clock time whatever the process's TZ, on the days that summer time
// begins and ends too. The program runs once per zone (CMakeLists.txt).
#include "platform/core/formats.h"
#include "platform/core/localtime.h"
#include "platform/db/fieldtext.h"
#include "tests/platform/db/dbfixture.h"

namespace {

using skorv::db::Query;

struct Momento {
    const char* texto;
    // The hour repeats somewhere: which of the two instants it is, is not settled.
    bool repetida;
    // The zone whose summer time skips this reading, and the clock's first
    // reading after that gap, which is what it reads as there.
    const char* zonaDaLacuna = nullptr;
    const char* depoisDaLacuna = nullptr;
};

const Momento kMomentos[] = {
    // São Paulo: summer time began at midnight, an hour that did not exist
    {"2018-11-04 00:00:00", false, "America/Sao_Paulo", "01:00:00"},
    {"2018-11-04 00:30:00", false, "America/Sao_Paulo", "01:00:00"},
    {"2018-11-04 01:00:00", false},
    {"2019-02-16 23:30:00", true},  // São Paulo: the hour before midnight came twice
    {"2024-03-31 02:30:00", false, "Europe/Berlin", "03:00:00"}, // Berlin: skipped
    {"2024-10-27 02:30:00", true},  // Berlin: twice
    {"2024-10-06 02:15:00", false, "Australia/Lord_Howe", "02:30:00"}, // Lord Howe: half an hour skipped
    {"2024-12-16 00:00:00", false},
    {"2024-01-31 14:05:06", false},
};

// The zone the program runs under, when TZ names one.
QByteArray zona() { return qgetenv("TZ"); }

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

// What the clock reads for `m` in this zone: its own time, or the first
// reading after the gap that skips it.
QTime horaLida(const Momento& m)
{
    const QDateTime local(dia(m.texto), hora(m.texto));
    if (local.isValid())
        return hora(m.texto);
    // Qt's local time knows the gap: the table must know it too.
    EXPECT_EQ(zona(), QByteArray(m.zonaDaLacuna ? m.zonaDaLacuna : "(no gap expected)")) << m.texto;
    return m.depoisDaLacuna ? QTime::fromString(QString::fromLatin1(m.depoisDaLacuna), Qt::ISODate) : QTime();
}

TEST_F(FusoHorario, MomentsKeepTheirDayAndTimeAsLocalTimeHasThem)
{
    auto q = momentos();
    for (const Momento& m : kMomentos) {
        SCOPED_TRACE(m.texto);
        ASSERT_FALSE(q->eof());
        // What the wall clock reads, as Qt's local time gives it.
        const QDateTime local(dia(m.texto), hora(m.texto));
        const skorv::db::Field& momento = q->fieldByName("momento");
        const QDateTime lido = momento.asDateTime();
        EXPECT_EQ(momento.asDate(), dia(m.texto));
        EXPECT_EQ(lido.date(), dia(m.texto));
        EXPECT_EQ(lido.time(), horaLida(m));
        // A reading in a gap is a moment too: never a null.
        ASSERT_TRUE(lido.isValid());
        EXPECT_FALSE(momento.isNull());
        EXPECT_EQ(momento.value().toDateTime(), lido);
        EXPECT_EQ(momento.asString(), skorv::fmt::dateTimeToStr(QDateTime(dia(m.texto), horaLida(m))));
        EXPECT_TRUE(skorv::localtime::isLocal(lido));
        if (!m.repetida)
            EXPECT_EQ(lido.toMSecsSinceEpoch(), QDateTime(dia(m.texto), horaLida(m)).toMSecsSinceEpoch());
        EXPECT_EQ(q->fieldByName("dia").asDate(), dia(m.texto));
        // A date as a moment is its midnight, or the gap's end where
        // midnight was skipped.
        const QDateTime meiaNoite = q->fieldByName("dia").asDateTime();
        ASSERT_TRUE(meiaNoite.isValid());
        EXPECT_EQ(meiaNoite.date(), dia(m.texto));
        const bool meiaNoiteSaltada = !QDateTime(dia(m.texto), QTime(0, 0)).isValid();
        EXPECT_EQ(meiaNoite.time(), meiaNoiteSaltada ? QTime(1, 0) : QTime(0, 0));
        if (meiaNoiteSaltada)
            EXPECT_EQ(zona(), QByteArray("America/Sao_Paulo"));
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
        // A reading in a gap goes back as the reading it became.
        EXPECT_EQ(volta.fieldByName("m").asString(),
                  QString::fromLatin1(m.texto).left(11) + horaLida(m).toString(Qt::ISODate));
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

// The day of a timestamp's text is read without building the moment; under
// every zone it must be the day of the moment that the same text gives.
TEST(DiaDoMomento, TheDayOfATimestampTextIsTheDayOfItsMoment)
{
    using skorv::db::DateOrder;
    const QDate dia(2024, 1, 31);
    const struct {
        const char* texto;
        QDate dia;
    } casos[] = {
        {"2024-01-31", dia},
        {"2024-01-31 00:00:00", dia},
        {"2024-01-31 23:59:59.999999", dia},
        {"2024-01-31 14:05:06.", dia},
        {"2024-02-29 12:00:00", QDate(2024, 2, 29)},
        {"2023-02-29 12:00:00", QDate()},
        {"2024-13-01 00:00:00", QDate()},
        {"2024-00-10", QDate()},
        {"0000-01-01 00:00:00", QDate()},
        {"2024-01-31 24:00:00", QDate()},
        {"2024-01-31 23:60:00", QDate()},
        {"2024-01-31 23:59:60", QDate()},
        {"2024-01-31 2a:00:00", QDate()},
        // Summer time: hours skipped at midnight and at night, and repeated.
        {"2018-11-04 00:30:00", QDate(2018, 11, 4)},
        {"2024-03-31 02:30:00", QDate(2024, 3, 31)},
        {"2024-10-27 02:30:00", QDate(2024, 10, 27)},
        {"2024-10-06 02:15:00", QDate(2024, 10, 6)},
        // Other shapes take the general reading.
        {"2024-01-31T14:05:06", dia},
        {"2024-1-31 10:00:00", dia},
        {"12024-01-31 10:00:00", QDate(12024, 1, 31)},
        {"31/01/2024 14:05:06 BRT", dia},
        {"0044-03-15 10:00:00 BC", QDate(-44, 3, 15)},
        {"2024-01-31 14:05", dia},
        {"infinity", QDate()},
        {"", QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(skorv::db::detail::dateOfTimestampText(c.texto, DateOrder::Dmy), c.dia);
        EXPECT_EQ(skorv::db::detail::dateTimeFromText(c.texto, DateOrder::Dmy).date(), c.dia);
    }
    // With an offset the moment is turned into the workstation's time, which
    // may fall on another day.
    for (const char* texto : {"2024-01-31 23:30:00+05:30", "2024-01-31 00:15:00-03", "2024-01-31 14:05:06-03"}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(skorv::db::detail::dateOfTimestampText(texto, DateOrder::Dmy),
                  skorv::db::detail::dateTimeFromText(texto, DateOrder::Dmy).date());
    }
}

} // namespace
