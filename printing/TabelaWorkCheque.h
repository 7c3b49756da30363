#pragma once

// The work table WORK_CHEQUE of the cheque screen, in the connected
// database user's own schema: one screen of a user at a time holds it
// (a session lock per user), rebuilds it from the unprinted cheques of
// every account when it opens, and drops it when it closes.

/// Takes the user's session lock of the work table; false when another
/// session of the same user holds it.
bool ReservaWorkCheque();
/// Lets the lock go (nothing when this session does not hold it).
void LiberaWorkCheque();

/// Drops a work table left over (no error when there is none), creates it
/// with its index and fills it with every cheque not yet printed, all in
/// the print list.
void CriaWorkCheque();
/// Drops the work table if it exists.
void DescartaWorkCheque();
