#pragma once

#include <QString>
#include <QStringList>

namespace remessa::cnab240 {

/// The problems found in the records of one item, each told once, in the
/// order they were found.
class Problemas {
public:
    void adiciona(const QString& problema)
    {
        if (!lista_.contains(problema))
            lista_ << problema;
    }
    const QStringList& lista() const { return lista_; }

private:
    QStringList lista_;
};

} // namespace remessa::cnab240
