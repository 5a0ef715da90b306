#include "hostlib/base/ShellUtils.h"

#include "platform/windows/system/Shell.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellUtilsTest, HandsTheAddressToTheOpenerAsItIsAndNothingThatIsNotOne)
{
    const std::size_t before = windows::ShellOpenedAddresses().size();
    ShellUtils::OpenInBrowser("https://shop.example/p?q=\xC3\xA9t\xC3\xA9&x=1");
    // A local path, and nothing at all, are no web pages: the opener refuses them.
    ShellUtils::OpenInBrowser("/etc/passwd");
    ShellUtils::OpenInBrowser("");
    const auto& opened = windows::ShellOpenedAddresses();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), "https://shop.example/p?q=\xC3\xA9t\xC3\xA9&x=1");
}

} // namespace
