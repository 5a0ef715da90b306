// The help of this application is its web pages: a search of it opens the help site's search page with the query.
#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/application/IHelpUtils.h"

namespace {

constexpr char kHelpSearchPage[] = "https://help.tessary.example/search?q=";

class LocalHelpUtils final : public CZqUnknown<IHelpUtils> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetStatus() const override { return 0; }

    void LaunchHelpSearch(const ZqString& query, std::function<void(eSearchLaunchRtnCode)> done) override
    {
        // The query only ever stands in the address's query, whatever it holds.
        const std::string address = kHelpSearchPage + StringUtils::PercentEncodeQuery(query.GetUTF8String());
        ShellUtils::OpenInBrowser(address);
        if (done)
            done(kLaunched);
    }
};

const BossClass kHelpUtilsBoss{IHelpUtils::kBoss, {Implementation<LocalHelpUtils>()}};

} // namespace
