#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ITabPanelSuite.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

using TabPanelClaim = int16_t (ITabPanelSuite::*)();

/// The tab-panel suite of the whole selection: a request goes to the concrete selection that claims it, or to all of
/// them, always from the first listed to the last.
class TabPanelSuiteIntegrator final : public CZqUnknown<ITabPanelSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetPanelName() override
    {
        const auto suite = Claiming(&ITabPanelSuite::ShowsPanel);
        return suite ? suite->GetPanelName() : ZqString();
    }
    ZqString GetPanelState() override
    {
        const auto suite = Claiming(&ITabPanelSuite::ShowsPanel);
        return suite ? suite->GetPanelState() : ZqString();
    }
    bool CanApplyAttributes() override
    {
        const auto suite = Claiming(&ITabPanelSuite::HasAttributes);
        return suite && suite->CanApplyAttributes();
    }
    int16_t ShowsPanel() override { return FirstClaim(&ITabPanelSuite::ShowsPanel); }
    int16_t HasAttributes() override { return FirstClaim(&ITabPanelSuite::HasAttributes); }

    void PanelShown(int32_t panel) override
    {
        for (const auto& entry : List())
            Suite(entry)->PanelShown(panel);
    }
    bool ApplyAttribute(int32_t attribute, int16_t value) override
    {
        for (const auto& entry : List()) {
            if (Suite(entry)->ApplyAttribute(attribute, value))
                return true;
        }
        return false;
    }
    void PanelHidden() override
    {
        for (const auto& entry : List())
            Suite(entry)->PanelHidden();
    }

private:
    [[nodiscard]] SuiteImplementationList List() const { return SuiteImplementationsOf(this, kIID); }
    static ITabPanelSuite* Suite(const InterfacePtr<IZqUnknown>& entry) { return SuiteOf<ITabPanelSuite>(entry.get()); }

    int16_t FirstClaim(TabPanelClaim claim) const
    {
        for (const auto& entry : List()) {
            if (const int16_t answer = (Suite(entry)->*claim)())
                return answer;
        }
        return 0;
    }

    /// The first that claims the request. When none does, the last one asked answers all the same; with none at all
    /// the request has no answer.
    InterfacePtr<ITabPanelSuite> Claiming(TabPanelClaim claim) const
    {
        InterfacePtr<ITabPanelSuite> examined;
        for (const auto& entry : List()) {
            examined = InterfacePtr<ITabPanelSuite>(entry.get());
            if (((*examined).*claim)())
                return examined;
        }
        ASSERT_FAIL("found && suiteToUse");
        return examined;
    }
};

REGISTER_IMPLEMENTATION(TabPanelSuiteIntegrator, kTabPanelSuiteIntegratorImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kTabPanelSuiteIntegratorImpl}};

} // namespace
