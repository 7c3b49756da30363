#pragma once

// The statements of a test program's data folder (tests/<part>/data).

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace skorv::test {

/// The text of a file of the program's data folder.
inline QString arquivoDeDados(const QString& nome)
{
    QFile arquivo(QStringLiteral(SKORV_TEST_DATA_DIR "/") + nome);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    return QString::fromUtf8(arquivo.readAll());
}

} // namespace skorv::test
