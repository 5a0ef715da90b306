// The command that opens a document file, as a plug-in asks for it: for a file dropped on the frame, say.
#include "host/app/DocumentMenus.h"
#include "hostlib/commands/Command.h"
#include "hostlib/document/IOpenDocumentCmdData.h"

namespace {

class OpenDocumentCmdData final : public CZqUnknown<IOpenDocumentCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(const TyFile& file) override { file_ = file; }
    [[nodiscard]] const TyFile& GetFile() const override { return file_; }

private:
    TyFile file_;
};

/// Opening changes no document, so it makes no undo step. A file of another kind fails with kNoOpenFilterError.
class OpenDocumentCmd final : public Command {
public:
    explicit OpenDocumentCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    [[nodiscard]] ZqString CreateName() override { return ZqString::Literal("Open"); }

    void Do() override
    {
        const InterfacePtr<IOpenDocumentCmdData> data(this);
        DocumentMenus* menus = DocumentMenus::Current();
        if (!data || !menus) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        if (data->GetFile().GetPath().extension() != DocumentMenus::kExtension) {
            ErrorUtils::ZqSetGlobalErrorCode(kNoOpenFilterError);
            return;
        }
        if (const ErrorCode error = menus->OpenQuietly(data->GetFile()); error != kSuccess)
            ErrorUtils::ZqSetGlobalErrorCode(error);
    }
};

const BossClass kOpenDocumentCmd{kOpenDocumentCmdBoss,
                                 {Implementation<OpenDocumentCmd>(), Implementation<OpenDocumentCmdData>()}};

} // namespace
