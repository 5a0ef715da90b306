#pragma once

// What the asset panel's tests share: the supplied pictures, the place event's data, and a session of the host with a
// new document in a layout view in front, where the panel's places go.

#include "host/links/AssetFolder.h"
#include "tests/support/HostDocumentTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vesk_test {

/// A picture of the asset folder that the application supplies, whole.
inline std::string SuppliedAsset(const char* name)
{
    std::ifstream file(AssetFolder::Folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The data of a place event of the panel for assets at these addresses.
inline std::string PlacePayload(const std::vector<std::string>& paths, const std::string& embed = "false")
{
    std::string list;
    for (const std::string& path : paths)
        list += (list.empty() ? "" : ",") + std::string(R"({"path":")") + path + R"("})";
    return R"({"source":"com.corvane.vesk","type":"asset","embed":")" + embed + R"(","assetList":[)" + list + "]}";
}

/// The host's session; the test opens its document once what the document should meet is in place.
class FrontDocumentTest : public HostDocumentTest {
protected:
    /// A new document, shown in a layout view of 400 x 300 in front.
    void OpenDocument()
    {
        HostDocumentTest::OpenDocument();
        view_->BringToFront();
    }
};

} // namespace vesk_test
