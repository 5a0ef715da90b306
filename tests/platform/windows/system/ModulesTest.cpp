/*
 * Checks the lookup from an address to its module and from a module to its file, with the program
 * itself and the C library as the two modules, and then how a path is cut to a short buffer.
 */
#include "platform/windows/system/Modules.h"
#include "platform/windows/system/System.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

void InThisProgram() { }

// Trims the buffer to the returned length; a failed call returns 0 and so gives an empty string.
std::u16string FileOf(HMODULE module)
{
    std::u16string path(4096, u'\0');
    path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

TEST(Modules, AnAddressLeadsToItsModuleAndItsFile)
{
    HMODULE program = nullptr;
    // With this flag the name parameter carries an address instead of text, hence the cast.
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&InThisProgram),
                                   &program));
    EXPECT_EQ(FileOf(program), FileOf(nullptr));
    EXPECT_EQ(std::filesystem::path(FileOf(nullptr)), std::filesystem::canonical("/proc/self/exe"));

    HMODULE library = nullptr;
    ASSERT_TRUE(
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&std::strlen), &library));
    EXPECT_NE(library, program);
    EXPECT_NE(FileOf(library), FileOf(program));

    HMODULE none = nullptr;
    EXPECT_FALSE(GetModuleHandleExW(0, nullptr, &none));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(Modules, APathLongerThanTheBufferIsCutAndSaysSo)
{
    const std::u16string whole = FileOf(nullptr);
    ASSERT_GT(whole.size(), 4u);

    std::u16string buffer(5, u'x');
    // Five units hold four characters and the terminator. Returning the full buffer size, not 4,
    // marks the cut.
    EXPECT_EQ(GetModuleFileNameW(nullptr, buffer.data(), 5), 5u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(buffer, whole.substr(0, 4) + u'\0');

    // One unit more than the path is just enough, and the terminator is not counted in the result.
    std::u16string exact(whole.size() + 1, u'x');
    EXPECT_EQ(GetModuleFileNameW(nullptr, exact.data(), static_cast<DWORD>(exact.size())), whole.size());
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

} // namespace
