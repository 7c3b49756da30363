#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace remessa {

/// True when the modality code is one of the codes, exactly as written.
inline bool ModalidadeEm(const QString& modalidade, std::initializer_list<QStringView> codigos)
{
    for (QStringView c : codigos)
        if (modalidade == c)
            return true;
    return false;
}

} // namespace remessa
