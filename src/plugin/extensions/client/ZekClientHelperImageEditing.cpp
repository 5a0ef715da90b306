// The online image editor's host functions: the panel applied an edit, or closed without one. Each hands the panel's
// answer to the image-editing utilities on the main thread, which alone may show alerts and change documents; the
// panel's script runs on a thread of its own.

#include "hostlib/object_model/Utils.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/generative/api/IEditImageBrioUIUtils.h"

void ZekClientHelper::EditImageTextOperationA(const std::string& text)
{
    RunOnMainThread([text] {
        if (const Utils<IEditImageBrioUIUtils> utils; utils)
            utils->ApplyEditedImage(text);
    });
}

void ZekClientHelper::EditImageTextOperationB(const std::string& text)
{
    RunOnMainThread([text] {
        if (const Utils<IEditImageBrioUIUtils> utils; utils)
            utils->HandleEditorClosed(text);
    });
}
