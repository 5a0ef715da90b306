#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"

#include "platform/tarn/api/TarnTypes.h"

/// The palette library's screen modes and its switches that hide whole kinds of palettes, for the callers that reach
/// them through the utilities boss. It keeps nothing: every answer is the library's at the time. An error from the
/// library is reported and the operation goes on with what the library left.
class PrivateTarnUtils final : public CZqUnknown<IPrivateTarnUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void PaletteLibraryInitialized() override { }
    void Shutdown() override;
    void CreateApplicationBar() override;
    void DestroyApplicationBar() override;
    [[nodiscard]] bool GetAppBarNodeGlobalRect(ZqRect& rect, const std::string& node) override;
    void SystemColorsChanged() override { }
    [[nodiscard]] std::uint32_t CountTarnDocuments() override;
    [[nodiscard]] bool IsTargetFullScreenWithoutUI() override;
    [[nodiscard]] bool IsFullScreenWithoutUI(IZqUnknown* presentation) override;
    void SetFullScreenWithoutUI(bool on, IZqUnknown* presentation) override;
    [[nodiscard]] bool IsApplicationMenuActive() override;
    [[nodiscard]] std::int32_t GetMessageFilterCode() override;
    void LockDocumentFocus(bool lock) override;
    void UpdateLastTargetDisplayRect() override;
    void SetPalettesVisible(bool show) override;
    [[nodiscard]] bool ArePalettesVisible() override;
    void ApplyAppContainerDocumentLayout(std::int32_t layout) override;
    void InvalidateAppBarShareButton() override;
    void SetTextShareButtonDownState(bool down) override;
    void SetTextShareButtonIndicator(bool on) override;
    void RefreshAIAssistantBlueDot(bool recompute) override;
    void HideUAMAvatarContainerPanel() override;
    void InstallUAMAvatarView() override;

private:
    /// The activation context of the document window that the presentation shows; null without one.
    [[nodiscard]] static TarnActivationContext ContextOf(IZqUnknown* presentation);
    /// The context's screen mode; normal when it has none.
    [[nodiscard]] static std::int32_t ModeOf(TarnActivationContext context);
};

inline constexpr ImplementationOf<IPrivateTarnUtils> kPrivateTarnUtilsImpl{91333};
