#pragma once

#include <QString>

namespace skorv::payables {

/// The title number as the bank files can carry it: "$", "@", "^", "`", "~",
/// "ª", "´" and "º" become "."; the vowels with grave, acute, circumflex,
/// tilde or diaeresis lose their accent and keep their case; every other
/// character ("Ç", "ç", "Ñ", "ñ" included) stays.
QString LimpaNumeroTitulo(const QString& numero);

} // namespace skorv::payables
