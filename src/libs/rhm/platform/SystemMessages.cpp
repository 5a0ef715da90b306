/*
 * Finds the English text of a Windows error in a fixed table keyed by the plain error number. An
 * HRESULT that wraps such a number is first reduced to it, so both spellings of an error share one
 * entry. An unlisted code gives an empty string, which getDescriptionFields in turn leaves out of
 * its fields.
 */
#include "libs/rhm/platform/SystemMessages.h"

#include <unordered_map>

namespace CorvaneRHM {

std::string systemMessageText(std::int32_t code)
{
    // Built once, on the first call, and only read afterwards, so lookups from several threads
    // need no lock. Each nonzero number that win32ErrorFromErrno returns has an entry; a number
    // added there needs its text here, or its errors carry no description.
    static const std::unordered_map<std::uint32_t, const char*> texts = {
        {2, "The system cannot find the file specified."},
        {3, "The system cannot find the path specified."},
        {5, "Access is denied."},
        {6, "The handle is invalid."},
        {8, "Not enough memory resources are available to process this command."},
        {17, "The system cannot move the file to a different disk drive."},
        {19, "The media is write protected."},
        {32, "The process cannot access the file because it is being used by another process."},
        {80, "The file exists."},
        {87, "The parameter is incorrect."},
        {112, "There is not enough space on the disk."},
        {122, "The data area passed to a system call is too small."},
        {145, "The directory is not empty."},
        {206, "The filename or extension is too long."},
        {1117, "The request could not be performed because of an I/O device error."},
        {1921, "The name of the file cannot be resolved by the system."},
        {12002, "The operation timed out"},
        {12004, "An internal error occurred in the HTTP services"},
        {12005, "The URL is invalid"},
        {12006, "The URL does not use a recognized protocol"},
        {12007, "The server name or address could not be resolved"},
        {12017, "The operation has been canceled"},
        {12019, "The requested operation cannot be carried out in the current handle state"},
        {12029, "A connection with the server could not be established"},
        {12030, "The connection with the server was terminated abnormally"},
        {12150, "The requested header could not be located"},
        {12152, "The server returned an invalid or unrecognized response"},
        {12156, "The HTTP redirect request failed"},
        {12175, "A security error occurred"},
    };
    // Unsigned, so that the shift below brings in zeros. An HRESULT of a failure is negative, and
    // shifting it as a signed value would give 0xFFFF8007, which never matches.
    auto number = static_cast<std::uint32_t>(code);
    // 0x80070005 becomes 5 and finds "Access is denied.", and 0x80072EE2 becomes 12002. A code
    // with other upper bits stays whole.
    if ((number >> 16) == 0x8007)
        number &= 0xFFFF; // the HRESULT of a Windows error has that error's text
    const auto found = texts.find(number);
    return found == texts.end() ? std::string() : found->second;
}

} // namespace CorvaneRHM
