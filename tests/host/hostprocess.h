#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The host stand-in run as its own process, as a user starts it.
namespace skorv::test {

struct HostResult {
    int exitCode = -1; ///< -1 when it crashed or did not end within a minute
    QString out;
    QString err;
};

/// Runs the stand-in (SKORV_HOST_PATH) with `arguments` and waits up to a
/// minute; a host that does not end by then is killed and fails the test.
HostResult runHost(const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace skorv::test
