#include "libs/rhm/platform/Win32PlatformError.h"
#include "platform/windows/system/System.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace CorvaneRHM {
namespace {

Error::Fields fieldsOf(std::int32_t code)
{
    return *makeWin32PlatformError(code)->getDescriptionFields();
}

TEST(Win32PlatformError, DescribesAWindowsErrorNumber)
{
    const auto error = makeWin32PlatformError(2);
    EXPECT_EQ(error->getDomain(), "CorvanePlatformErrorDomain");
    EXPECT_EQ(error->getCode(), 2);
    EXPECT_EQ(fieldsOf(2),
              (Error::Fields{{"description", "The system cannot find the file specified."}, {"win32 error", "2"}}));
}

TEST(Win32PlatformError, DescribesAnHResult)
{
    const std::int32_t accessDenied = hresultFromWin32(5);
    EXPECT_EQ(static_cast<std::uint32_t>(accessDenied), 0x80070005u);
    EXPECT_EQ(fieldsOf(accessDenied),
              (Error::Fields{{"description", "Access is denied."}, {"hresult", "0x80070005"}, {"win32 error", "5"}}));
    // Not made of a Windows error, and unknown to the system: only the number.
    EXPECT_EQ(fieldsOf(static_cast<std::int32_t>(0x80004005u)), (Error::Fields{{"hresult", "0x80004005"}}));
    EXPECT_EQ(fieldsOf(99999), (Error::Fields{{"win32 error", "99999"}}));
    EXPECT_EQ(hresultFromWin32(0), 0);
}

TEST(Win32PlatformError, StoresTheLastErrorOnlyOnFailure)
{
    std::shared_ptr<Error> error;
    EXPECT_TRUE(checkWin32Result(TRUE, &error));
    EXPECT_FALSE(error);
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_FALSE(checkWin32Result(FALSE, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getCode(), 5);
    EXPECT_FALSE(checkWin32Result(FALSE, nullptr)); // no slot, no harm

    errno = ENOENT;
    setLastErrorFromErrno();
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

} // namespace
} // namespace CorvaneRHM
