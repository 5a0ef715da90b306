/*
 * Shows who is signed in as a small round control, and keeps one such control for the session. The
 * control stores no name: it asks LocalIdentity at each drawing and each tool tip, so a change of
 * user needs no more than the redraw that RefreshLocalAccountAvatar requests. The service makes
 * the control at the first InsertView and moves the same one afterwards; before that, a refresh
 * has nothing to do.
 */
#include "host/services/LocalAccountAvatar.h"

#include "host/services/LocalIdentity.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/identity/IAccountAvatarService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using lumoui::ColorRGBA;
using lumoui::RectF;

constexpr char kAvatarFeature[] = "ENABLE_UAM_AVATAR";
constexpr char kAvatarNodeID[] = "UAMAvatarID";

/// The name the avatar stands for: the account's e-mail address, or its id when it has none.
std::string AccountName()
{
    // The id and the address are read within one Locked call, so both belong to the same state of
    // the identity. An empty answer means that nobody is signed in, and the drawing and the tool
    // tip both rely on that.
    return LocalIdentity::Locked([](const LocalIdentity& identity) {
        if (identity.userId.empty())
            return std::string();
        return identity.email.empty() ? identity.userId : identity.email;
    });
}

/// A round picture of the signed-in user: their initial on the accent colour, or, while nobody is signed in, the
/// outline of a figure.
class AccountAvatarView final : public lumoui::controls::Control {
public:
    AccountAvatarView()
    {
        SetNodeId(kAvatarNodeID);
        // The provider looks the name up when it is called, so the tip follows a sign-in without
        // being set again.
        SetToolTipProvider([] {
            const std::string name = AccountName();
            return name.empty() ? std::u16string(u"Not signed in") : lumocore::ToUTF16(name);
        });
    }

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override
    {
        const auto& theme = lumoui::theme::CurrentTheme();
        const RectF bounds = GetBounds();
        // The disc is centred with at least 2 units free on each side: bounds of 40 by 32 give a
        // side of 28 at x 6 and y 2. The position of the bounds is left out, as the drawing is
        // relative to the control.
        const float side = std::min(bounds.width, bounds.height) - 4;
        const RectF disc{(bounds.width - side) / 2, (bounds.height - side) / 2, side, side};
        const std::string name = AccountName();
        if (name.empty()) {
            DrawFigure(context, disc, theme.Color(lumoui::theme::ColorRole::kText));
            return;
        }
        context.FillPath(lumoui::scrivet::Path().AddEllipse(disc), theme.Color(lumoui::theme::ColorRole::kAccent));
        // The name is not empty here, so front() is valid. The cast to unsigned char is needed
        // because std::toupper is undefined for negative values other than EOF.
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        context.DrawText(std::u16string(1, static_cast<char16_t>(first)), disc,
                         theme.FontFor(lumoui::theme::FontRole::kBody), ColorRGBA{1, 1, 1, 1},
                         {.alignment = lumoui::scrivet::TextAlignment::kCenter});
    }

private:
    /// A ring around a head and shoulders, in the colour of icons.
    static void DrawFigure(lumoui::Scrivet& context, const RectF& disc, ColorRGBA colour)
    {
        const lumoui::scrivet::Pen pen{.color = colour, .width = 1.5f};
        const auto saved = context.Save();
        // The ring is stroked before the clip is set, or the outer half of its line would be cut
        // away.
        context.StrokePath(lumoui::scrivet::Path().AddEllipse(disc), pen);
        context.GetSurface()->ClipToPath(lumoui::scrivet::Path().AddEllipse(disc));
        const float cx = disc.x + disc.width / 2;
        const float head = disc.width * 0.36f;
        context.StrokePath(lumoui::scrivet::Path().AddEllipse({cx - head / 2, disc.y + disc.height * 0.2f, head, head}),
                           pen);
        // The shoulders are an ellipse that reaches to 1.24 times the disc's height; the clip cuts
        // it off at the ring, which leaves an arc.
        const float shoulders = disc.width * 0.7f;
        context.StrokePath(lumoui::scrivet::Path().AddEllipse(
                               {cx - shoulders / 2, disc.y + disc.height * 0.64f, shoulders, disc.height * 0.6f}),
                           pen);
    }
};

/// The session's one avatar: it is made when it is first placed, and stays where it was placed.
class LocalAccountAvatarService final : public CZqUnknown<IAccountAvatarService> {
public:
    using CZqUnknown::CZqUnknown;

    // The view leaves its old parent before the children are counted, so `index` refers to the
    // list without it. A negative index, or one at or past the end, puts the view last.
    void InsertView(lumoui::ui::UI_Node& parent, const lumocore::geom::RectF& frame, std::int32_t index) override
    {
        if (!view_)
            view_ = lumocore::MakeRef<AccountAvatarView>();
        view_->RemoveFromParent();
        view_->SetBounds(frame);
        if (index >= 0 && static_cast<std::size_t>(index) < parent.GetChildren().size())
            parent.InsertChild(static_cast<std::size_t>(index), view_);
        else
            parent.AddChild(view_);
    }

    // A view that was made but has since been taken out of its parent is answered as null, so
    // callers get one that is in place.
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetView() const override
    {
        return IsViewInstalled() ? view_ : nullptr;
    }

    [[nodiscard]] bool IsViewInstalled() const override { return view_ && view_->GetParent(); }

private:
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> view_;
};

// The service sits on the session, which is where RefreshLocalAccountAvatar looks it up.
const AddIn kOnSession{kSessionBoss, {Implementation<LocalAccountAvatarService>()}};

} // namespace

void SwitchOnLocalAccountAvatar()
{
    TyFeatureManager::SetFeature(kAvatarFeature, {});
}

// Nothing happens while there is no service or the avatar is not placed; it reads the current user
// when it is next drawn.
void RefreshLocalAccountAvatar()
{
    if (const auto service = FromSession<IAccountAvatarService>())
        if (const auto view = service->GetView())
            view->Invalidate();
}
