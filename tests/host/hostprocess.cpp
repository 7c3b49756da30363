/*
 * Starts the host program as a child process, waits for it and packs its exit code and decoded
 * output into a result for the tests.
 */
#include "tests/host/hostprocess.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace skorv::test {

HostResult runHost(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(SKORV_HOST_PATH), arguments);
    HostResult result;
    if (!host.waitForFinished(60000)) {
        host.kill();
        // Waits again so that the killed process is gone before QProcess is destroyed.
        host.waitForFinished();
        ADD_FAILURE() << "the host did not end: " << arguments.join(u' ').toStdString();
        return result;
    }
    result.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    result.out = QString::fromUtf8(host.readAllStandardOutput());
    result.err = QString::fromUtf8(host.readAllStandardError());
    return result;
}

} // namespace skorv::test
