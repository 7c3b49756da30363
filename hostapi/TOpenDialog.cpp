/*
 * Runs the OnExecute callback on the dialog itself and returns its answer.
 */
#include "hostapi/TOpenDialog.h"

bool TOpenDialog::Execute()
{
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    return OnExecute ? OnExecute(*this) : false;
}
