/*
 * Builds the application bar's search box, puts it where the layout keeps a placeholder, and sends
 * what is typed to the image library or the help. Keys reach the field first, which hands them to
 * the box; the box picks the launch function by its policy. Focus and text changes travel the same
 * way and decide the prompt and the clear button. The installed box and its original width are
 * shared at file level, so narrowing, focus release and the help's late answer work only between
 * install and release. The session's help flag carries the chosen mode from one box to the next.
 */
#include "plugin/app_bar/AppBarSearch.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IData.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHelpUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/utilities/vaulta/api/IVaultaUtils.h"

#include <algorithm>
#include <functional>

namespace {

using lumoui::controls::TextField;

constexpr char kPlaceholderID[] = "DummySearchWidgetID";
// Read twice: an empty country keeps the box from being installed, and "CN" both limits the box to
// the help and stops the image library's page from opening.
constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};
constexpr auto kHelpSearchFlagIID = IdFromName<ZqIID>("AppBarHelpSearchFlag");
constexpr float kModesWidth = 96;
constexpr float kBoxHeight = 24;

// Adds a boolean to the session object under this file's own interface ID, which is what lets
// GetData and SetData find it there. True stands for the help, false for the image library.
const AddIn kHelpSearchFlagOnSession{kSessionBoss, {kBooleanValueImpl.As(kHelpSearchFlagIID)}};

// Null until the box is installed and again after its release, so code that can run at other times
// has to test it.
lumocore::IntrusivePtr<AppBarSearchablePopup> searchPopup;
/// The box's width as it was put in the placeholder's place.
float searchBoxWidth = 0;

/// Clears the box's query; it stands at the right end of the field while the field has the keyboard and holds text.
class AppBarSearchClearButton final : public lumoui::controls::Control {
public:
    static constexpr float kSide = 16;

    // The callback may be empty; a left press is then still taken, but nothing happens.
    explicit AppBarSearchClearButton(std::function<void()> onClear)
        : onClear_(std::move(onClear))
    {
        SetNodeId("AppBarSearchClearID");
    }

    bool UI_DoMouseDown(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event) override
    {
        // Other buttons are refused, so their presses are not taken here.
        if (event.button != lumoui::ui::MouseButton::kLeft)
            return false;
        if (onClear_)
            onClear_();
        return true;
    }

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override
    {
        const lumoui::RectF bounds = GetLocalBounds();
        const lumoui::PointF centre{bounds.width / 2, bounds.height / 2};
        // Half the width of the cross: in the 16-unit button the centre is at 8, so the strokes
        // run from 4.5 to 11.5 both ways.
        const float arm = 3.5f;
        lumoui::scrivet::Pen pen{
            .color = Color(IsHovered() ? lumoui::theme::ColorRole::kText : lumoui::theme::ColorRole::kDisabledText),
            .width = 1.5f};
        pen.cap = lumoui::scrivet::LineCap::kRound;
        context.StrokePath(lumoui::scrivet::Path()
                               .MoveTo({centre.x - arm, centre.y - arm})
                               .LineTo({centre.x + arm, centre.y + arm})
                               .MoveTo({centre.x + arm, centre.y - arm})
                               .LineTo({centre.x - arm, centre.y + arm}),
                           pen);
    }

private:
    std::function<void()> onClear_;
};

/// The field of the box: Enter and Escape are the box's before the field edits, and its clear button shows while it
/// has the keyboard and holds a query.
class AppBarSearchEdit final : public TextField {
public:
    // The box owns this field, so the field keeps only a plain pointer back; an owning one would
    // make a cycle that keeps both alive. The box may still be under construction here, so its
    // address is stored and nothing is called on it.
    explicit AppBarSearchEdit(AppBarSearchablePopup& box)
        : box_(&box)
        , clear_(lumocore::MakeRef<AppBarSearchClearButton>([this] { Clear(); }))
    {
        clear_->SetVisible(false);
        AddChild(clear_);
        SetOnChange([this] { ShowHideClearButton(); });
    }
    // Called from the box's destructor. The field is reference-counted and can outlive the box;
    // afterwards focus changes, keys and clearing no longer reach it.
    void Forget() { box_ = nullptr; }

    // Works out the button's state afresh from focus and text, so it can be called at any time and
    // in any order. Code that empties the field calls it right after SetText.
    void ShowHideClearButton()
    {
        const bool shown = HasKeyboardFocus() && !GetText().empty();
        // Typing further characters leaves the state as it is, and this avoids a repaint for each
        // of them.
        if (shown == clear_->IsVisible())
            return;
        clear_->SetVisible(shown);
        Invalidate();
    }

    // The box answers a focus change by setting the prompt and then calling ShowHideClearButton,
    // so the button is not updated here directly.
    void UI_DoFocusChanged(bool focused) override
    {
        TextField::UI_DoFocusChanged(focused);
        if (box_)
            box_->OnSearchFocusChanged();
    }

protected:
    bool UI_DoFieldKey(const lumoui::ui::KeyboardEvent& event) override
    {
        return box_ && box_->HandleSearchBoxKey(event);
    }
    float TrailingRoom() const override { return clear_->IsVisible() ? AppBarSearchClearButton::kSide : 0; }
    void UI_DoBoundsChanged() override
    {
        TextField::UI_DoBoundsChanged();
        const float side = AppBarSearchClearButton::kSide;
        // Keeps the button 4 units off the right edge and centred in height: in a field 200 by 24
        // it sits at x 180, y 4.
        clear_->SetBounds({GetBounds().width - side - 4, (GetBounds().height - side) / 2, side, side});
    }

private:
    void Clear()
    {
        SetText({});
        ShowHideClearButton();
        if (box_)
            box_->OnSearchQueryCleared();
    }

    AppBarSearchablePopup* box_;
    lumocore::IntrusivePtr<AppBarSearchClearButton> clear_;
};

// Any policy other than the help gets the image library's name. The text is looked up on each
// call, in the form the translation gives it.
std::u16string ModeName(std::size_t policy)
{
    return ZqString::Key(std::string_view(policy == AppBarSearchablePopup::kHelpPolicy ? "SearchCorvaneHelpOption"
                                                                                       : "SearchCorvaneVaultaOption"))
        .Translated()
        .GetWideString();
}

const char* SubCategory(std::size_t policy)
{
    return policy == AppBarSearchablePopup::kVaultaPolicy ? "CorvaneVaulta" : "Corvanehelp";
}

// Does nothing without a session logger or while logging is switched off, so callers need no test
// of their own.
void LogSearchEvent(std::string_view subCategory, std::string_view event)
{
    if (const auto logger = FromSession<IUsageEventLogger>(); logger && logger->IsEnabled())
        logger->LogEvent("SearchAppBar", subCategory, event);
}

/// How many modes the product offers: the layout application both, the others (and all products at once) the help.
std::size_t ProductPolicyCount()
{
    // The constructor and SetSearchPolicy treat 0 like 1: no drop-down is made and the policy is
    // the help. Only a count above 1 brings in the image library.
    switch (WLocaleSetting::GetLocale().GetProductFS()) {
    case ProductFeatureSet::kTessary:
        return 2;
    case ProductFeatureSet::kQuirel:
    case ProductFeatureSet::kAllProducts:
        return 1;
    default:
        return 0;
    }
}

std::u16string Trimmed(std::u16string_view text)
{
    // 0xA0 is the no-break space, which pasted text often carries. Blanks inside the query stay: "
    // a  b " becomes "a  b", and a text of blanks alone becomes empty.
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xA0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::u16string(text);
}

void DropSearchFocus()
{
    // The help's answer can come after the box was released or after the user moved on. The
    // keyboard is given up only if this field still has it, so focus elsewhere in the bar is not
    // disturbed.
    if (searchPopup && searchPopup->GetEdit().HasKeyboardFocus())
        ReleaseAppBarKeyboardFocus();
}

} // namespace

// The drop-down exists only when there are two modes, so modes_ is null in a help-only box and
// each use of it is guarded.
AppBarSearchablePopup::AppBarSearchablePopup(bool helpOnly)
    : policyCount_(helpOnly ? 1 : ProductPolicyCount())
    , edit_(lumocore::MakeRef<AppBarSearchEdit>(*this))
{
    edit_->SetNodeId("AppBarSearchEdit");
    AddChild(edit_);
    if (policyCount_ > 1) {
        // The order of the entries has to match kVaultaPolicy and kHelpPolicy, 0 and 1, because
        // the chosen index is used directly as the policy.
        modes_ = lumocore::MakeRef<lumoui::controls::DropDown>(
            std::vector<std::u16string>{ModeName(kVaultaPolicy), ModeName(kHelpPolicy)});
        modes_->SetNodeId("AppBarSearchModeID");
        modes_->SetOnChange([this] {
            if (const auto chosen = modes_->GetChosen())
                OnSearchModeChanged(*chosen);
        });
        AddChild(modes_);
    }
    // Comes after the drop-down is made, so that the drop-down shows the starting mode too.
    SetSearchPolicy(policyCount_ > 1 ? kVaultaPolicy : kHelpPolicy);
}

AppBarSearchablePopup::~AppBarSearchablePopup()
{
    // The node manager was given this box as a mouse filter and has to drop it before the box is
    // gone. The field and the drop-down can be held elsewhere as well, so the steps after this cut
    // their ways back to the box.
    SetLoseFocusOnPreMouseForEditControl(false);
    static_cast<AppBarSearchEdit&>(*edit_).Forget();
    if (modes_)
        modes_->SetOnChange({});
}

void AppBarSearchablePopup::SetSearchPolicy(std::size_t policy)
{
    // With two modes a value too high is brought down to the help, so 5 becomes 1. With fewer
    // modes the argument is ignored and the help is taken.
    policy_ = policyCount_ > 1 ? std::min(policy, kHelpPolicy) : kHelpPolicy;
    if (modes_)
        modes_->Choose(policy_);
    // A box that offers one search starts without a prompt; it gets one once it has had the keyboard and let go.
    if (policyCount_ > 1)
        ShowModeName();
}

void AppBarSearchablePopup::ShowModeName()
{
    // The mode's name shows in the empty field, as its prompt, while the user is not typing there.
    edit_->SetPlaceholder(edit_->HasKeyboardFocus() ? std::u16string() : ModeName(policy_));
}

void AppBarSearchablePopup::OnSearchFocusChanged()
{
    ShowModeName();
    static_cast<AppBarSearchEdit&>(*edit_).ShowHideClearButton();
}

// Answers true when the key is used up, which keeps it from the field's own editing. Key releases
// and all keys but Enter and plain Escape go on to the field.
bool AppBarSearchablePopup::HandleSearchBoxKey(const lumoui::ui::KeyboardEvent& event)
{
    if (event.type != lumoui::ui::KeyboardEvent::Type::kKeyDown)
        return false;
    // Enter is used up with any modifiers and even when nothing is searched, as with an empty
    // query in the image library mode. The text stays in the field.
    if (event.key == lumoui::ui::keys::kReturn) {
        const std::u16string query = Trimmed(edit_->GetText());
        // The image library is searched only where it is offered at all.
        if (policy_ == kVaultaPolicy && policyCount_ > 1)
            LaunchAppBarVaultaSearch(query);
        else if (policy_ == kHelpPolicy)
            LaunchAppBarHelpSearch(query);
        return true;
    }
    // Only Escape without modifiers leaves the box; with Shift or Ctrl it goes on to the field.
    if (event.key == lumoui::ui::keys::kEscape && event.modifiers == lumoui::ui::kNoModifier) {
        edit_->SetText({});
        static_cast<AppBarSearchEdit&>(*edit_).ShowHideClearButton();
        ReleaseAppBarKeyboardFocus();
        LogSearchEvent(SubCategory(policy_), "TypedInEditBox");
        return true;
    }
    return false;
}

void AppBarSearchablePopup::OnSearchQueryCleared()
{
    // Only a box that offers both searches reports it.
    if (policyCount_ > 1)
        LogSearchEvent(SubCategory(policy_), "SearchQueryCleared");
}

void AppBarSearchablePopup::OnSearchModeChanged(std::size_t policy)
{
    // A query typed for one search is not carried over to the other.
    edit_->SetText({});
    static_cast<AppBarSearchEdit&>(*edit_).ShowHideClearButton();
    // Sets the policy directly, since the drop-down already shows the choice. Anything but 0
    // counts as the help.
    policy_ = policy == kVaultaPolicy ? kVaultaPolicy : kHelpPolicy;
    ShowModeName();
    LogSearchEvent("SearchMode", policy != 0 ? "ChangedToCorvaneHelp" : "ChangedToCorvaneVaulta");
    // InstallAppBarSearchPopup reads this flag back when a box is next put in. Without a session
    // the choice lasts only as long as this box.
    if (ISession* session = GetExecutionContextSession())
        (void)SetData<IBooleanValue>(session, policy != 0, kHelpSearchFlagIID);
}

void AppBarSearchablePopup::SetLoseFocusOnPreMouseForEditControl(bool lose)
{
    // Keeps adding and removing the filter in pairs: a repeated call does not register the box
    // twice, and the destructor can call this whether or not the filter was on.
    if (lose == loseFocusOnPreMouse_)
        return;
    loseFocusOnPreMouse_ = lose;
    // Every window's presses pass the manager's filters, the document's too.
    if (auto* manager = lumoui::ui::UI_NodeManager::Get(lose)) {
        if (lose)
            manager->AddMouseEventFilterNode(this);
        else
            manager->RemoveMouseEventFilterNode(this);
    }
}

// Gives up the keyboard when a press lands outside the box while its field has focus. A press on
// the drop-down or the clear button has the box as its ancestor and leaves the focus alone.
bool AppBarSearchablePopup::UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    if (loseFocusOnPreMouse_ && event.type == lumoui::ui::MouseEvent::Type::kPress && edit_->HasKeyboardFocus()
        && !IsAncestorOf(target))
        ReleaseAppBarKeyboardFocus();
    // The press itself goes on to where it was aimed.
    return false;
}

lumoui::SizeF AppBarSearchablePopup::GetPreferredSize() const
{
    // The box asks for the size it already has, so its size is set through SetBounds and not
    // worked out from its content.
    return GetBounds().Size();
}

void AppBarSearchablePopup::UI_DoBoundsChanged()
{
    const float width = GetBounds().width;
    const float modes = modes_ ? kModesWidth : 0;
    if (modes_)
        modes_->SetBounds({0, 0, modes, GetBounds().height});
    const float gap = modes_ ? 4 : 0;
    // With the drop-down, a box 300 wide gives it 96, leaves a gap of 4 and has a field of 200
    // starting at x 100. Without it the field takes all 300. A box narrower than 100 leaves the
    // field at width 0, not below.
    edit_->SetBounds({modes + gap, 0, std::max(0.0f, width - modes - gap), GetBounds().height});
}

// Needs the session's country and the search layout to be there, and does nothing otherwise. The
// placeholder is removed on success, so a second call in the same layout finds none and stops.
void InstallAppBarSearchPopup()
{
    const std::string country = GetSessionStringValue(kCountryCodeKey);
    if (country.empty())
        return;
    const bool helpOnly = country == "CN";
    const auto placeholder = FindAppBarNodeByID(GetAppBarSearchContainer(), kPlaceholderID);
    if (!placeholder || !placeholder->GetParent())
        return;
    searchPopup = lumocore::MakeRef<AppBarSearchablePopup>(helpOnly);
    searchPopup->SetNodeId("AppBarSearchBoxID");
    // The box takes the placeholder's width: it holds the modes' drop-down beside its field, and the layout gives it
    // room for both. It is no higher than the drop-down, centred on its row.
    lumoui::RectF frame = placeholder->GetBounds();
    // In a row 40 high, a placeholder 30 high gives a box 24 high at y 8. The x and the width stay
    // the placeholder's.
    frame.height = std::min(frame.height, kBoxHeight);
    const lumoui::ui::UI_Node* parent = placeholder->GetParent();
    frame.y = (parent->GetBounds().height - frame.height) * 0.5f;
    searchPopup->SetBounds(frame);
    // NarrowAppBarSearchBox measures from this width, so it is taken before any narrowing.
    searchBoxWidth = frame.width;
    placeholder->SetVisible(false);
    lumoui::ui::UI_Node* container = placeholder->GetParent();
    container->AddChild(searchPopup);
    container->RemoveChild(*placeholder);
    if (searchPopup->GetPolicyCount() > 1) {
        const ISession* session = GetExecutionContextSession();
        // Without a session, or with the flag unset, the box starts on the image library.
        const bool help = session && GetData<IBooleanValue>(session, kHelpSearchFlagIID);
        searchPopup->SetSearchPolicy(help ? AppBarSearchablePopup::kHelpPolicy : AppBarSearchablePopup::kVaultaPolicy);
    }
    searchPopup->SetLoseFocusOnPreMouseForEditControl(true);
    InstallSearchViewUAMAvatarView();
}

// The new width is counted from the width at install, not from the current one, so calls don't add
// up and 0 restores the box. With 300 at install, 40 gives 260; a later 60 gives 240, not 200.
void NarrowAppBarSearchBox(float by)
{
    if (!searchPopup)
        return;
    lumoui::RectF frame = searchPopup->GetBounds();
    // Taken before the resize, because it decides which neighbours stand to the right and have to
    // move.
    const float right = frame.Right();
    const float width = std::max(0.0f, searchBoxWidth - by);
    const float moved = width - frame.width;
    if (moved == 0)
        return;
    frame.width = width;
    searchPopup->SetBounds(frame);
    if (lumoui::ui::UI_Node* row = searchPopup->GetParent())
        for (const auto& node : row->GetChildren())
            if (node.get() != searchPopup.get() && node->GetBounds().x >= right) {
                lumoui::RectF at = node->GetBounds();
                // Shifts by the change in width, negative when the box shrinks: from 300 to 260, a
                // neighbour at x 310 goes to 270. Widening again moves it back by the same amount.
                at.x += moved;
                node->SetBounds(at);
            }
}

AppBarSearchablePopup* GetAppBarSearchPopup()
{
    // The caller gets no ownership: the pointer is null before install and not to be kept past the
    // release.
    return searchPopup.get();
}

void ReleaseAppBarSearchPopup()
{
    // Drops only the reference held here; the box goes when nothing else holds it.
    searchPopup = nullptr;
    searchBoxWidth = 0;
}

void LaunchAppBarVaultaSearch(std::u16string_view query)
{
    // Enter passes a trimmed query, so a field of blanks alone ends here too, with neither a
    // search nor a logged event.
    if (query.empty())
        return;
    LaunchVaultaSearch(IVaultaUtils::kAppBarSearch, ZqString::Literal(query));
    LogSearchEvent("CorvaneVaulta", "SearchInitiated");
}

void LaunchAppBarHelpSearch(std::u16string_view query)
{
    const auto help = CreateObject<IHelpUtils>(IHelpUtils::kBoss);
    if (help && help->GetStatus() == 0) {
        help->LaunchHelpSearch(ZqString::Literal(query), [](IHelpUtils::eSearchLaunchRtnCode code) {
            // The answer is moved to the main thread because handling it shows alerts and touches
            // the box's focus. Only the code is captured, by value, so the box may be gone by
            // then.
            lumocore::threads::AsyncCallFromMainThread([code] { HandleHelpSearchResult(code); });
        });
    } else {
        (void)CAlert::WarningAlert(ZqString::Key(std::string_view("Search_failure_CorvaneHelp")));
    }
    LogSearchEvent("Corvanehelp", "SearchInitiated");
}

// Launched, offline and unknown codes all end by letting the keyboard go; a declined search
// returns earlier, so the user stays in the field with the query.
void HandleHelpSearchResult(std::int32_t code)
{
    switch (code) {
    case IHelpUtils::kLaunched:
        break;
    case IHelpUtils::kOffline:
        (void)CAlert::WarningAlert(ZqString::Key(std::string_view("Problem_with_CorvaneSearchOffline")));
        break;
    case IHelpUtils::kDeclined:
        return;
    default:
        ASSERT_FAIL("Corvane Search for Help: Invalid return code");
        (void)CAlert::WarningAlert(ZqString::Key(std::string_view("Search_failure_CorvaneHelp")));
        break;
    }
    DropSearchFocus();
}

void LaunchVaultaSearch(std::uint32_t entryPoint, const ZqString& keywords)
{
    // The check is made here as well as in the box, so it holds for callers with other entry
    // points too.
    if (GetSessionStringValue(kCountryCodeKey) == "CN")
        return;
    if (const Utils<IVaultaUtils> vaulta; vaulta)
        vaulta->OpenVaultaSearch(entryPoint, keywords);
}
