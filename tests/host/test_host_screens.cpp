/*
 * Runs the host program as a separate process against the test library and judges it from outside:
 * exit code, printed lines and the screenshot file. A shared helper builds the command line, and
 * single tests append further options or break one argument on purpose. Exit code 0 goes with
 * success, 1 with an error raised while the screen is created, and 2 with a call the host refuses.
 */
#include "tests/host/hostprocess.h"
#include "tests/support/pgtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using skorv::test::HostResult;
using skorv::test::runHost;

// The modal flag is passed as text, not as a bool, so that a test can also send a value the host
// must refuse, such as "2".
QStringList screenExport(const QString& name, const QString& modal)
{
    return {QStringLiteral("--library"), QStringLiteral(TEST_SCREENS_PATH), QStringLiteral("--socket"),
            skorv::test::socketDirectory(), QStringLiteral("--database"), skorv::test::testDatabaseName(),
            QStringLiteral("--export"), name, QStringLiteral("--modal"), modal};
}

// Samples every second pixel in both directions, which is enough to tell a drawn screen from a
// blank one: a picture of 360 by 140 gives 180 x 70 = 12600 samples.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The screenshot is taken once the screen has shown, so it waits for the
// modal loop or, for a modeless screen, for the host's own loop; either way
// the screen is closed afterwards and the host goes on to LibExit.
TEST(HostScreenRunner, ScreenshotOfAModalAndOfAModelessScreen)
{
    for (const char* modal : {"1", "0"}) {
        SCOPED_TRACE(modal);
        const QString picture = QStringLiteral(SKORV_BINARY_DIR "/tests/host/tela_teste_modal%1.png").arg(QLatin1String(modal));
        // The picture lies in the build folder and survives between runs. Removing it first
        // ensures that the image checked below was written by this run.
        QFile::remove(picture);
        const HostResult r = runHost(screenExport(QStringLiteral("Ex_F_TelaTeste"), QLatin1String(modal))
                                     << QStringLiteral("--screenshot") << picture);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("DBSync: ok"))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Screenshot: %1 (F_TelaTeste, 360x140)").arg(picture))) << r.out.toStdString();
        EXPECT_TRUE(r.out.endsWith(QStringLiteral("LibExit: ok\n"))) << r.out.toStdString();
        const QImage image(picture);
        // A missing or unreadable file gives a null image. The test stops here, since the size and
        // colour checks would have nothing to work on.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(360, 140));
        // Caption, edit text and button are drawn, not an empty window.
        EXPECT_GT(distinctColours(image), 8);
    }
}

TEST(HostScreenRunner, AFailingScreenCreationReachesTheHostAndShowsNothing)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("falha.png"));
    const HostResult r = runHost(screenExport(QStringLiteral("Ex_F_TelaComFalha"), QStringLiteral("1"))
                                 << QStringLiteral("--screenshot") << picture);
    // The exception thrown in OnCreate has to cross from the library to the host, which reports it
    // and still goes through LibExit.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Erro: Tabela de teste inexistente!"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("LibExit: ok"))) << r.out.toStdString();
    // The temporary folder starts out empty, so the file could exist only if this run had taken a
    // screenshot.
    EXPECT_FALSE(QFile::exists(picture));
}

TEST(HostScreenRunner, WrongCallsAreRefusedWithAClearError)
{
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {"modal flag", screenExport(QStringLiteral("Ex_F_TelaTeste"), QStringLiteral("2")), "--modal takes 0 or 1"},
        {"unknown export", screenExport(QStringLiteral("Ex_F_Inexistente"), QStringLiteral("1")), "has no export Ex_F_Inexistente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No screenshot is requested here: both calls must be turned down with their message,
        // whatever other options are given.
        const HostResult r = runHost(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
}

TEST(HostScreenRunner, HelpNeedsNoDisplay)
{
    // Only the child's copy of the environment loses these variables. With no platform or display
    // named, the help text has to come out without opening a window.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    const HostResult r = runHost({QStringLiteral("--help")}, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("--screenshot <file>"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("--modal <flag>"))) << r.out.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // The screens live in the child process, so the test program itself needs no GUI application.
    // The core application object must exist before the tests start using QProcess.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
