#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IKeyBoard.h"
#include "plugin/shell/frame/ModalDialogAndCursorState.h"

#include <deque>
#include <memory>

/// The application's keyboard on this window system: the states held while other programs' windows are modal over
/// the application, and the script of the keyboard layout.
class WKeyBoard : public CZqUnknown<IKeyBoard> {
public:
    using CZqUnknown::CZqUnknown;

    void OpenExternalModalWindow(bool keepCursor) override;
    void CloseExternalModalWindow() override;
    void GetKeyboardScriptAndCodePage(int32_t& script, int32_t& codePage) const override;

    /// The script of a language of the window system, by its primary and sub-language ids; kNoScript for none.
    [[nodiscard]] static int32_t ScriptOfLanguage(std::uint32_t primary, std::uint32_t sub);

private:
    std::deque<std::unique_ptr<ModalDialogAndCursorState>> modalStates_;
};
