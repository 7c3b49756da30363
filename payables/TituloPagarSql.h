#pragma once

#include <QStringList>

namespace skorv::db {
class UpdateSql;
}

// The statements of the payable-title list's query Q_TituloPagar and of its
// update object UpdateSQL1, as the list is designed with them.
namespace skorv::payables {

/// The title query: every column of the title, the display columns of the
/// screens, the named optional blocks of the criteria (all switched off)
/// and the markers of the filter and ordering rewrites.
QStringList SqlTituloPagar();

/// The 23 named blocks of the title query, in the order the criteria step
/// switches them off.
QStringList BlocosCriterioTituloPagar();

/// Fills the modify, insert and delete statements of the title's update object.
void PreparaUpdateSQL1(db::UpdateSql& UpdateSQL1);

} // namespace skorv::payables
