#pragma once

// A pair of connected pseudo-terminals made by socat: what is written to one
// end arrives at the other, as between a serial barcode reader and the
// workstation's port.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace skorv::test {

class PtyPair {
public:
    /// Starts socat; `ok()` tells whether both ends showed up.
    PtyPair()
    {
        leitor_ = dir_.filePath(QStringLiteral("leitor"));
        porta_ = dir_.filePath(QStringLiteral("porta"));
        socat_.start(QStringLiteral("socat"),
                     {QStringLiteral("pty,raw,echo=0,link=") + leitor_, QStringLiteral("pty,raw,echo=0,link=") + porta_});
        if (!socat_.waitForStarted(5000))
            return;
        for (int i = 0; i < 500 && !(QFileInfo::exists(leitor_) && QFileInfo::exists(porta_)); ++i)
            QThread::msleep(10);
        ok_ = QFileInfo::exists(leitor_) && QFileInfo::exists(porta_);
    }
    ~PtyPair()
    {
        leitorAberto_.close();
        socat_.terminate();
        socat_.waitForFinished(3000);
    }
    bool ok() const { return ok_; }
    /// The end the workstation's port opens.
    QString porta() const { return QFileInfo(porta_).canonicalFilePath(); }
    /// Sends bytes as the reader does.
    void envia(const QByteArray& bytes)
    {
        // Kept open: socat ends when the reader's side hangs up.
        if (!leitorAberto_.isOpen()) {
            leitorAberto_.setFileName(leitor_);
            ASSERT_TRUE(leitorAberto_.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        }
        ASSERT_EQ(leitorAberto_.write(bytes), bytes.size());
    }

private:
    QTemporaryDir dir_;
    QString leitor_;
    QString porta_;
    QProcess socat_;
    QFile leitorAberto_;
    bool ok_ = false;
};

} // namespace skorv::test
