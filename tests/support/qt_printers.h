#pragma once

// Lets GoogleTest print Qt values in failure messages (EXPECT_EQ on QString,
// QDate, QByteArray, QVariant). Force-included into every test program.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QDateTime& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    if (v.isNull())
        *os << "Null(" << v.typeName() << ')';
    else
        *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

// SCOPED_TRACE and failure messages stream their arguments.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
