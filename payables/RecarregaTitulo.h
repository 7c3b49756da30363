#pragma once

namespace skorv::db {
class Query;
class UpdateSql;
} // namespace skorv::db

namespace skorv::payables {

/// Reads the current title again from the database into its cached record,
/// as the database left it after an occurrence changed it, without writing
/// the title: the update statement of `gravacao` stands aside while the
/// record takes the values, and is back afterwards whatever happens. Columns
/// of the record that the read does not bring keep their values.
void RecarregaTitulo(db::Query& titulo, db::UpdateSql& gravacao);

} // namespace skorv::payables
