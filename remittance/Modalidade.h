#pragma once

#include "remittance/Texto1252.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <string_view>

namespace remessa {

/// True when the modality code is one of the codes, exactly as written.
inline bool ModalidadeEm(const QString& modalidade, std::initializer_list<QStringView> codigos)
{
    for (QStringView c : codigos)
        if (modalidade == c)
            return true;
    return false;
}

/// The same for a modality read as the file's bytes.
inline bool ModalidadeEm(const Texto1252& modalidade, std::initializer_list<std::string_view> codigos)
{
    for (std::string_view c : codigos)
        if (modalidade == c)
            return true;
    return false;
}

} // namespace remessa
