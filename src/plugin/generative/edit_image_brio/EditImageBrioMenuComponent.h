#pragma once

#include "hostlib/actions/CActionComponent.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Registration.h"

#include <string>

inline constexpr ImplementationOf<IActionComponent> kEditImageBrioMenuComponentImpl{137250};
inline constexpr auto kEditImageBrioMenuComponentBoss = IdFromName<ClassID>("EditImageBrioMenuComponentBoss");

/// The actions that send the selected image to the online editor: from the Edit menu, the layout's context menu, the
/// context bar and the properties panel. It checks that the editor can be reached and that the image is RGB, warns
/// before a layered or vector document is flattened, prepares the file, and opens the editor on it.
class EditImageBrioMenuComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext* context, IActionStateList* actions, POINT mouse,
                            IZqUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, POINT mouse, IZqUnknown* widget) override;

    /// "edit_menu" without a widget; else by the widget's ancestors: "context_bar", "links_panel",
    /// "properties_panel", or "context_menu".
    [[nodiscard]] static std::string GetEntryPoint(const IZqUnknown* widget);
    /// {"isEmbedded":…,"isFlattened":…,"entryPoint":…}, without spaces.
    [[nodiscard]] static std::string Metadata(bool embedded, bool flattened, const std::string& entryPoint);

private:
    [[nodiscard]] static UIDRef FindImage(IZqUnknown* widget);
    static void MarkFeatureUsed(IZqUnknown* widget);
};
