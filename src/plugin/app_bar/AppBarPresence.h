#pragma once

// The collaborators present in the front cloud document, at the right of the application bar: up to three round
// avatars, each in its collaborator's colour ring, the first on top, and a grey pill that counts the others and opens
// a list of them all.

#include "hostlib/presence/IPresenceService.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/scrivet/Image.h"

#include <list>
#include <string>
#include <string_view>

class PresenceDropdownPanel;

/// What a collaborator's avatar shows: their picture, or their initial when they have none.
struct PresenceAvatarFace {
    std::string name;
    /// The collaborator has a picture file; it may not have been readable.
    bool hasPicture = false;
    /// Null when the file could not be read as a picture.
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> picture;

    /// Reads the profile's picture file, once for the face.
    [[nodiscard]] static PresenceAvatarFace Of(const PresenceProfile& profile);
};

class PresenceAvatarIcon final : public lumoui::controls::Control {
public:
    /// A collaborator's avatar.
    explicit PresenceAvatarIcon(const PresenceProfile& profile);
    /// The pill after the avatars: with more than three collaborators it counts those beyond three.
    explicit PresenceAvatarIcon(std::list<PresenceProfile> profiles);
    ~PresenceAvatarIcon() override;

    [[nodiscard]] bool IsOverflow() const { return overflow_; }
    [[nodiscard]] bool IsChevronOnly() const { return chevronOnly_; }
    /// " +" and the count: " +2" for five collaborators; empty without a count.
    [[nodiscard]] std::u16string OverflowText() const;
    [[nodiscard]] const std::list<PresenceProfile>& GetProfiles() const { return profiles_; }
    [[nodiscard]] lumoui::ColorRGBA GetColour() const { return colour_; }
    /// The bar's own background: the disc behind the ring that parts overlapping avatars.
    [[nodiscard]] lumoui::ColorRGBA GetAvatarBackgroundColor() const;
    /// Null until the avatar was first pressed, and again after a press closed it.
    [[nodiscard]] PresenceDropdownPanel* GetDropdown() const { return dropdown_.get(); }

    /// A single left press opens the list of collaborators, or closes it while it is open.
    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    friend void ShowPresenceDropdown(PresenceAvatarIcon& avatar);

    lumoui::ColorRGBA colour_;
    PresenceAvatarFace face_;
    bool overflow_ = false;
    std::size_t overflowCount_ = 0;
    bool chevronOnly_ = false;
    std::list<PresenceProfile> profiles_;
    lumocore::IntrusivePtr<PresenceDropdownPanel> dropdown_;
};

/// The list of collaborators that an avatar opens: a row 50 high for each, with their avatar and name, at least 216
/// wide and at most 250 high.
class PresenceDropdownPanel final : public lumoui::controls::Popup {
public:
    static constexpr float kRowHeight = 50;
    static constexpr float kMinWidth = 216;
    static constexpr float kMaxHeight = 250;

    explicit PresenceDropdownPanel(const std::list<PresenceProfile>& profiles);
};

/// Opens the avatar's list beside it, making the list on first use. Only the pill lists anyone.
void ShowPresenceDropdown(PresenceAvatarIcon& avatar);

/// 0xAARRGGBB as a colour.
[[nodiscard]] lumoui::ColorRGBA PresenceColour(std::uint32_t argb);
/// A collaborator's ring in `ring` around a disc of `background`, 30 wide, that parts overlapping avatars.
void DrawPresenceAvatarRing(lumoui::Scrivet& context, lumoui::PointF centre, lumoui::ColorRGBA ring,
                            lumoui::ColorRGBA background);
/// The collaborator's picture in `rectangle`, cut to a circle around `centre`. Without a picture file their initial,
/// on a disc of a lighter `ring`, stands in for it; a file that could not be read leaves the circle empty.
void DrawPresenceAvatarImage(lumoui::Scrivet& context, const PresenceAvatarFace& face, const lumoui::RectF& rectangle,
                             lumoui::PointF centre, lumoui::ColorRGBA ring);

/// Builds the avatars afresh from the list, in the bar's presence node.
void RebuildPresenceAvatars(const std::list<PresenceProfile>& profiles);
/// Builds the avatars afresh in `container`, in place of all it held: the first three collaborators, the first of
/// them on top, and the pill after them.
void RebuildPresenceAvatars(lumoui::ui::UI_Node& container, const std::list<PresenceProfile>& profiles);
/// Shown, the area also gets the account avatar, if it has none yet.
void SetPresenceAvatarsVisible(bool visible);
/// While the account avatar is switched on, has the host's account-avatar service put its view in the bar's place for
/// it, or beside the search box in the search area; whichever comes first takes it, once.
void InstallUAMAvatarView();
void InstallSearchViewUAMAvatarView();
/// Shows or hides the account avatar and its area of the bar; it stays hidden while its feature is off.
void UpdateUAMAvatarVisibility(bool visible);
inline constexpr std::string_view kAccountAvatarFeature = "ENABLE_UAM_AVATAR";
inline constexpr float kAccountAvatarSide = 32;
/// Between the search box and the avatar beside it.
inline constexpr float kAccountAvatarSearchGap = 6;
/// Shows the collaborators of the front document. `key` names the collaboration that `profiles` belong to; with the
/// empty key the collaborators are fetched. A document that is shared with no one, or no document at all, hides them.
void UpdateAppBarPresence(const std::string& key, const std::list<PresenceProfile>& profiles);
/// The avatars in the bar, the pill last.
[[nodiscard]] std::vector<PresenceAvatarIcon*> GetPresenceAvatars();
/// Hears of collaborators joining or leaving while the bar is on.
void RegisterAppBarPresenceCallback();
