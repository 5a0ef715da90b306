/*
 * Passes this launch's documents to the program that already runs, through named shared memory and
 * a window message. HandOver finds the frame, sends each URL on its own and then all files as one
 * quoted line. Each text is written before its message is sent, and its mapping is closed only
 * after the frame has answered.
 */
#include "host/app/startup/SecondLaunch.h"

#include "host/app/session/HostEnvironment.h"
#include "host/app/startup/CommandLine.h"
#include "host/app/startup/HandOverText.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/sharing/SharedMemory.h"
#include "platform/windows/window/Windows.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>

namespace second_launch {
namespace {

// The palette library's application container, which is the plug-in's main frame.
constexpr char16_t kFrameClass[] = u"TARNApplicationContainer";

// Decimal digits and a minus sign are ASCII, so widening each char gives valid UTF-16.
std::u16string Decimal(long number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

/// The running program has another working folder: a relative path means nothing there.
std::string Absolute(const std::string& path)
{
    // If the path cannot be resolved, it is passed on unchanged. Otherwise "../a" from /home/x/y
    // becomes /home/x/a.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

/// Shares `text` under `name` while the frame handles `message`, and answers whether it did.
bool Announce(HWND frame, UINT message, const std::u16string& name, std::u16string_view text, long number)
{
    // Counts the terminating null as well: "ab" takes 3 units, 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HANDLE mapping =
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(bytes), name.c_str());
    if (!mapping)
        return false;
    bool handed = false;
    if (void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, bytes)) {
        std::memcpy(view, text.data(), text.size() * sizeof(char16_t));
        static_cast<char16_t*>(view)[text.size()] = u'\0';
        UnmapViewOfFile(view);
        // The program reads the mapping while it answers, so it is held until then.
        handed = SendMessageW(frame, message, 0, number) != 0;
    }
    windows::CloseFileMapping(mapping);
    return handed;
}

} // namespace

std::u16string OpenFilesMappingName(std::u16string_view openFilesBase, long number)
{
    return std::u16string(openFilesBase) + Decimal(number);
}

std::u16string UriMappingName(long number)
{
    return u"UriInvocation" + Decimal(number);
}

int HandOver(const std::vector<std::string>& documents, std::u16string_view openFilesBase)
{
    const HWND frame = FindWindowW(kFrameClass, nullptr);
    if (!frame) {
        std::cerr << "tessary: Tessary runs on this profile but shows no window to hand the documents to" << std::endl;
        return 1;
    }
    // The process id keeps the mapping names of simultaneous launches apart. It also travels with
    // the message, so the receiver can form the same name.
    const long number = static_cast<long>(getpid());
    std::vector<std::string> files;
    bool handed = true;
    for (const auto& document : documents) {
        if (!IsApplicationUrl(document)) {
            files.push_back(Absolute(document));
            continue;
        }
        // The &= still evaluates its right side after a failure, so later documents are sent
        // regardless. The URLs can share one mapping name because each mapping is closed before
        // the next is made.
        handed &= Announce(frame, UriInvocationMessage(), UriMappingName(number), lumocore::ToUTF16(document), number);
    }
    if (!files.empty())
        handed &= Announce(frame, OpenFilesMessage(), OpenFilesMappingName(openFilesBase, number),
                           hand_over_text::Join(files), number);
    // One refusal is enough for exit code 1, even if the other documents were taken.
    if (!handed) {
        std::cerr << "tessary: the running Tessary did not take the documents" << std::endl;
        return 1;
    }
    return 0;
}

} // namespace second_launch
