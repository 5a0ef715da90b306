// The command that closes every open document, as a plug-in schedules it: for an Alt-click on a document tab's close
// box, say.
#include "host/app/menus/DocumentMenus.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/document/DocumentClasses.h"

namespace {

/// Asks about each document with unsaved changes before any closes, as closing the frame does, so that Cancel leaves
/// every document open. Closing changes no document, so it makes no undo step.
class CloseAllDocumentsCmd final : public Command {
public:
    explicit CloseAllDocumentsCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    [[nodiscard]] ZqString CreateName() override { return ZqString::Literal("Close All"); }

    void Do() override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        if (!menus) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        // The user's Cancel is no failure: nothing was to be taken back.
        (void)menus->CloseAllAsking(false);
    }
};

const BossClass kCloseAllDocumentsCmd{kCloseAllDocumentsCmdBoss, {Implementation<CloseAllDocumentsCmd>()}};

} // namespace
