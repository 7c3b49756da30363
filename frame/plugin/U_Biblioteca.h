#pragma once

struct pg_conn;

/// Start-up, connection hand-over and shut-down shared by both libraries.
/// Each library's export table calls these; nothing else does. The library's
/// application object is the ui layer's application owner
/// (skorv::ui::applicationOwner()): the library-wide objects and the screens
/// the exports create belong to it and are freed with it at unload.
namespace skorv::plugin {

/// The start-up block: the explicit registrations (web-service types, bank
/// rules), then the library-wide objects. Runs when the library is loaded
/// into a process that already has its Qt application object; otherwise at
/// the first DBSync. An error raised here is kept and raised again by DBSync,
/// the host's first call.
void InicializaBiblioteca();

/// Frees what the application object still owns; run when the library
/// unloads. Does nothing when the unload is the process's end (a host that
/// exits without LibExit): the host's application object and the library's
/// own static objects are gone by then.
void FinalizaBiblioteca();

/// Attaches the library to the host's connection and takes over the
/// connection parameters from the hand-over table.
void DBSync(pg_conn* handle);

/// Frees the library-wide objects in their order; the variables are emptied
/// before their objects are freed.
void LibExit();

} // namespace skorv::plugin
