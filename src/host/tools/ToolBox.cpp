#include "host/tools/ToolBox.h"

#include "host/tools/HostTools.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Scrivet.h"

namespace {

using namespace lumoui;

const BossClass kToolBoxProviderClass{
    ToolBoxProvider::kBoss,
    {Implementation<ToolBoxProvider>(), Implementation<ToolBoxObserver>(), Provides<kPanelProviderService>()}};

/// Grid steps: a button is a square of 8 (32 at scale 1), with an icon of 5 in it and 1 around the column.
constexpr float kButtonSteps = 8;
constexpr float kIconSteps = 5;
constexpr float kInsetSteps = 1;

IntrusivePtr<scrivet::SVGImage> LoadIcon(const char* name)
{
    return LoadResourceSVG("host_tools", name);
}

bool IsActive(ClassID toolClass)
{
    const Utils<IToolBoxUtils> toolBox;
    const auto tool = toolBox ? toolBox->QueryCurrentTool(IToolBoxUtils::kLayoutToolType) : nullptr;
    return tool && GetClass(tool) == toolClass;
}

/// One tool's button: its icon, on the checked fill while the tool is active. It takes no focus, so that the keys
/// that choose tools go on working after a click.
class ToolButton final : public controls::ButtonBase {
public:
    explicit ToolButton(const host_tools::ToolInfo& tool)
        : tool_(tool)
        , icon_(LoadIcon(tool.icon))
    {
        SetFocusable(false);
        SetNodeId(tool.button);
        SetToolTip(std::u16string(tool.name) + u" (" + char16_t(tool.key) + u")");
    }

    [[nodiscard]] SizeF GetPreferredSize() const override
    {
        return {Metrics().Spacing(kButtonSteps), Metrics().Spacing(kButtonSteps)};
    }
    [[nodiscard]] bool ShowsHover() const override { return true; }

protected:
    void UI_Activated() override { host_tools::Choose(tool_.toolClass); }

    void UI_DrawContent(Scrivet& context) override
    {
        const RectF face = GetLocalBounds();
        DrawFlatFace(context, IsActive(tool_.toolClass));
        if (icon_) {
            const float size = Metrics().Spacing(kIconSteps);
            context.DrawTintedImage(*icon_, face.Centered({size, size}), InkColor());
        }
    }

private:
    const host_tools::ToolInfo& tool_;
    IntrusivePtr<scrivet::SVGImage> icon_;
};

/// The column of buttons, in the tool manager's order of top-level tools.
class ToolBoxNode final : public ui::UI_Node {
public:
    ToolBoxNode()
    {
        SetNodeId("ToolBox");
        for (const host_tools::ToolInfo* tool : TopLevelTools())
            AddChild(MakeRef<ToolButton>(*tool));
        SizeToButtons();
        LayOut();
    }

    void RepaintButtons()
    {
        for (const auto& child : GetChildren())
            child->Invalidate();
    }

protected:
    void UI_DoBoundsChanged() override { LayOut(); }

private:
    static std::vector<const host_tools::ToolInfo*> TopLevelTools()
    {
        std::vector<const host_tools::ToolInfo*> tools;
        const auto manager = FromApplication<IToolManager>();
        for (std::int32_t i = 0; manager && i < manager->GetNumTools(); ++i) {
            if (const auto* info = host_tools::Find(manager->GetNthToolRecord(i).GetToolClass()))
                tools.push_back(info);
        }
        return tools;
    }

    void LayOut()
    {
        const auto& metrics = theme::CurrentTheme().GetMetrics();
        const float inset = metrics.Spacing(kInsetSteps);
        const float button = metrics.Spacing(kButtonSteps);
        float y = inset;
        for (const auto& child : GetChildren()) {
            child->SetBounds({inset, y, button, button});
            y += button + metrics.Spacing(0.5f);
        }
    }

    /// Its palette is as wide as a button and as tall as the column.
    void SizeToButtons()
    {
        const auto& metrics = theme::CurrentTheme().GetMetrics();
        const auto count = static_cast<float>(GetChildren().size());
        const float button = metrics.Spacing(kButtonSteps);
        const float inset = metrics.Spacing(kInsetSteps);
        const float gaps = count > 1 ? (count - 1) * metrics.Spacing(0.5f) : 0;
        SetBounds({0, 0, button + 2 * inset, count * button + gaps + 2 * inset});
    }
};

IntrusivePtr<ToolBoxNode>& LiveToolBox()
{
    static IntrusivePtr<ToolBoxNode> node;
    return node;
}

void DockAtTheLeft(IPanelMgr& panels)
{
    IControlView* view = panels.GetPanelFromActionID(ToolBoxProvider::kToolBoxAction);
    const PaletteRef bar = view ? panels.GetPaletteRefContainingPanel(view) : PaletteRef{};
    const PaletteRef left = PaletteRefUtils::FindDockByLocation(PaletteRefUtils::DockLocation::kLeft);
    if (!bar.IsValid() || !left.IsValid())
        return;
    if (PaletteRefUtils::GetParentOfPalette(bar) != left)
        PaletteRefUtils::ReparentPalette(bar, left);
    PaletteRefUtils::ChangeIsClosed(bar, false);
    // A new bar starts hidden.
    PaletteRefUtils::ShowHidePalette(bar, true);
}

} // namespace

void ToolBoxProvider::RegisterPanels()
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!panels)
        return;
    if (!panels->HasPanelWithActionID(kToolBoxAction)) {
        auto node = MakeRef<ToolBoxNode>();
        const auto view = WidgetFactory::MakeWidget(node, kToolBoxWidget);
        if (view) {
            LiveToolBox() = node;
            panels->AdoptPanel(PaletteRefType::kToolbar, view.get(), false, ZqString::Literal(u"Toolbox"),
                               kToolBoxAction, {}, 0, 0, {}, {});
            DockAtTheLeft(*panels);
        }
    }
    if (const InterfacePtr<IObserver> observer{this})
        observer->AutoAttach();
}

void ToolBoxProvider::UnregisterPanels()
{
    if (const InterfacePtr<IObserver> observer{this})
        observer->AutoDetach();
    LiveToolBox() = nullptr;
}

void ToolBoxObserver::AutoAttach()
{
    if (const auto manager = FromApplication<IToolManager>())
        AttachTo(manager.get(), tool_ids::kToolChangeProtocol);
}

void ToolBoxObserver::AutoDetach()
{
    if (const auto manager = FromApplication<IToolManager>())
        DetachFrom(manager.get(), tool_ids::kToolChangeProtocol);
}

void ToolBoxObserver::Update(ClassID, ISubject*, ZqIID, void*)
{
    if (auto& node = LiveToolBox())
        node->RepaintButtons();
}
