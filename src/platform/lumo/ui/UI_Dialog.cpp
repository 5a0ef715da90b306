#include "platform/lumo/ui/UI_Dialog.h"

namespace lumoui::ui {

void UI_Dialog::DialogClosed()
{
    // Taken first: the callback may open another dialog and set a callback of its own.
    const PostCloseCallback callback = std::move(postClose_);
    postClose_ = nullptr;
    if (callback && *callback)
        (*callback)();
}

void UI_Dialog::SetShown(bool shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    if (shownListener_)
        shownListener_(shown);
}

} // namespace lumoui::ui
