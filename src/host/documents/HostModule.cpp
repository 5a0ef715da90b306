/*
 * Gives callers the library's own gThisModule records by reference.
 */
#include "host/documents/HostModule.h"

const ModuleRecords& HostModuleRecords()
{
    return gThisModule;
}
