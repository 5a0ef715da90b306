/*
 * Checks the Windows system calls of the platform layer against fixed answers, such as the
 * directory names, and against what the host itself reports through uname and dladdr. The tick and
 * beep tests put up an OffscreenDisplay, because time is advanced by hand there and beeps are
 * counted on it. Refused calls are judged by their return value and often by GetLastError too,
 * which has to be read before another call can replace it.
 */
#include "platform/windows/system/System.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/utsname.h>

#include <cstdio>
#include <string>
#include <thread>

TEST(System, TickCountsFollowTheOneClock)
{
    display::OffscreenDisplay display;
    const auto start = GetTickCount64();
    // The short count is the low 32 bits of the long one, so the cast wraps just as the count does
    // after 2^32 ms, about 49.7 days. Exact equality also needs a clock that stands still between
    // the two reads.
    EXPECT_EQ(GetTickCount(), static_cast<DWORD>(start));
    display::Clock::Advance(std::chrono::milliseconds(1234));
    EXPECT_EQ(GetTickCount64() - start, 1234u);
}

TEST(System, LastErrorBelongsToEachThread)
{
    SetLastError(ERROR_ACCESS_DENIED);
    // Starts at 1, so the ERROR_SUCCESS (0) expected below must have been read by the thread.
    DWORD other = 1;
    // Joining at once orders the steps: the thread has set its own error before this thread checks
    // that ERROR_ACCESS_DENIED is still there.
    std::thread([&] {
        other = GetLastError();
        SetLastError(ERROR_TIMEOUT);
    }).join();
    EXPECT_EQ(other, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(System, BeepsOnTheDisplay)
{
    // Has to come before the display is made: without one there is nothing to beep on and the call
    // answers FALSE.
    EXPECT_FALSE(MessageBeep(MB_OK));
    display::OffscreenDisplay display;
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    EXPECT_EQ(display.BeepCount(), 1);
}

TEST(System, TheDisplayRotationPreferenceIsKeptAndOnlyKnownWaysUpAreTaken)
{
    const auto landscapes =
        ORIENTATION_PREFERENCE(ORIENTATION_PREFERENCE_LANDSCAPE | ORIENTATION_PREFERENCE_LANDSCAPE_FLIPPED);
    ASSERT_TRUE(SetDisplayAutoRotationPreferences(landscapes));
    // 0x10 is the first bit above the four known preferences (1, 2, 4 and 8).
    EXPECT_FALSE(SetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE(0x10)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(GetDisplayAutoRotationPreferences(nullptr));

    ORIENTATION_PREFERENCE kept = ORIENTATION_PREFERENCE_NONE;
    ASSERT_TRUE(GetDisplayAutoRotationPreferences(&kept));
    // Landscape is 1 and flipped landscape 4, hence 5.
    EXPECT_EQ(kept, 5u) << "a refused preference leaves the one before";
    // The preference lasts from call to call, so it is put back for whatever runs next.
    EXPECT_TRUE(SetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE_NONE));
}

TEST(System, NativeSystemInfoNamesTheKernelsProcessor)
{
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    const std::string machine = names.machine;
    // On a processor with another name the expected value is the answer itself, so the first check
    // holds trivially and the one against UNKNOWN does the work.
    const WORD expected = machine == "x86_64"    ? PROCESSOR_ARCHITECTURE_AMD64
                          : machine == "aarch64" ? PROCESSOR_ARCHITECTURE_ARM64
                                                 : info.wProcessorArchitecture;
    EXPECT_EQ(info.wProcessorArchitecture, expected) << machine;
    EXPECT_NE(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_UNKNOWN) << machine;
    EXPECT_GE(info.dwPageSize, 4096u);
    EXPECT_GE(info.dwNumberOfProcessors, 1u);
    EXPECT_EQ(info.dwActiveProcessorMask & 1, 1u);
}

TEST(System, VersionRecordsHoldTheKernelsRelease)
{
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    // A release such as "6.8.0-45-generic" gives 6, 8 and 0. Two numbers are enough, as in
    // "6.8-rc1"; the build then stays 0.
    ASSERT_GE(std::sscanf(names.release, "%u.%u.%u", &major, &minor, &build), 2);

    OSVERSIONINFOEXW extended{};
    // The size field tells the call which record it was given, so it must be set beforehand.
    extended.dwOSVersionInfoSize = sizeof(extended);
    ASSERT_EQ(RtlGetVersion(&extended), STATUS_SUCCESS);
    EXPECT_EQ(extended.dwMajorVersion, major);
    EXPECT_EQ(extended.dwMinorVersion, minor);
    EXPECT_EQ(extended.dwBuildNumber, build);
    EXPECT_EQ(extended.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(extended.wProductType, VER_NT_WORKSTATION);

    OSVERSIONINFOW plain{};
    plain.dwOSVersionInfoSize = sizeof(plain);
    OSVERSIONINFOEXW past{}; // a plain record must not be written beyond its end
    past.dwOSVersionInfoSize = sizeof(plain);
    ASSERT_TRUE(GetVersionExW(&plain));
    ASSERT_TRUE(GetVersionExW(&past));
    EXPECT_EQ(plain.dwMajorVersion, major);
    // VER_NT_WORKSTATION is not zero, so a write past the size claimed would show here.
    EXPECT_EQ(past.wProductType, 0);

    OSVERSIONINFOEXW wrongSize{};
    wrongSize.dwOSVersionInfoSize = 280;
    // Both calls refuse a size that fits neither record, one by its status and the other by FALSE
    // with a last error. The record stays as it was.
    EXPECT_EQ(RtlGetVersion(&wrongSize), STATUS_INVALID_PARAMETER);
    EXPECT_FALSE(GetVersionExW(&wrongSize));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(wrongSize.dwMajorVersion, 0u);
}

TEST(System, DirectoriesFollowTheBufferRules)
{
    const std::u16string system = u"C:\\Windows\\System32";
    WCHAR buffer[1024] = {};
    // On success the length comes back without the terminator, here 19.
    EXPECT_EQ(GetSystemDirectoryW(buffer, 1024), system.size());
    EXPECT_EQ(std::u16string(buffer), system);
    EXPECT_EQ(GetWindowsDirectoryW(buffer, 1024), 10u);
    EXPECT_EQ(std::u16string(buffer), u"C:\\Windows");

    WCHAR small[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(GetSystemDirectoryW(small, 4), system.size() + 1) << "the size needed, terminator included";
    EXPECT_EQ(small[0], u'x') << "nothing written";
    // Room for 19 characters leaves none for the terminator, so the answer is again the 20 needed.
    EXPECT_EQ(GetSystemDirectoryW(buffer, static_cast<UINT>(system.size())), system.size() + 1);
}

TEST(System, TheVersionCallIsFoundInTheSystemModule)
{
    WCHAR directory[1024] = {};
    const UINT length = GetSystemDirectoryW(directory, 1024);
    const std::u16string path = std::u16string(directory, length) + u"\\ntdll.dll";
    const HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(LoadLibraryW(u"NTDLL.DLL"), module) << "a bare name, in any case";
    Dl_info library{};
    // Unlike many C calls, dladdr returns zero on failure. It fills in the base address of the
    // object that holds RtlGetVersion.
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&RtlGetVersion), &library), 0);
    EXPECT_EQ(module, library.dli_fbase) << "named, like every module, by where its object is mapped";

    using RtlGetVersionCall = NTSTATUS (*)(RTL_OSVERSIONINFOW*);
    const auto call = reinterpret_cast<RtlGetVersionCall>(GetProcAddress(module, "RtlGetVersion"));
    ASSERT_NE(call, nullptr);
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    // The extended record goes in through a pointer to the plain one; only its size field says
    // that there is more to fill.
    EXPECT_EQ(call(&info), STATUS_SUCCESS);
    EXPECT_EQ(info.wProductType, VER_NT_WORKSTATION);

    EXPECT_EQ(GetProcAddress(module, "NtQuerySystemInformation"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(module));

    // The right file name in a wrong directory is refused like an unknown module.
    for (const char16_t* elsewhere : {u"C:\\Windows\\ntdll.dll", u"C:\\Temp\\ntdll.dll", u"user32.dll", u""}) {
        EXPECT_EQ(LoadLibraryW(elsewhere), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    }
    EXPECT_FALSE(FreeLibrary(nullptr));
    EXPECT_EQ(GetProcAddress(nullptr, "RtlGetVersion"), nullptr);
}
