// The command that opens a document file, as a plug-in asks for it: for a file dropped on the frame, say.
#include "host/app/menus/DocumentMenus.h"
#include "hostlib/commands/Command.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/document/IOpenDocumentFlags.h"
#include "hostlib/document/IOpenPlacementData.h"
#include "hostlib/session/ISession.h"
#include "platform/tarn/api/TarnDocuments.h"

namespace {

class OpenDocumentCmdData final : public CZqUnknown<IOpenDocumentCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(const TyFile& file) override { file_ = file; }
    [[nodiscard]] const TyFile& GetFile() const override { return file_; }

private:
    TyFile file_;
};

class OpenPlacementData final : public CZqUnknown<IOpenPlacementData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetPlacement(std::int32_t kind, void* document, void* group) override
    {
        kind_ = kind;
        document_ = document;
        group_ = group;
    }
    [[nodiscard]] std::int32_t GetKind() const override { return kind_; }
    [[nodiscard]] void* GetDocument() const override { return document_; }
    [[nodiscard]] void* GetGroup() const override { return group_; }

private:
    std::int32_t kind_ = kNone;
    void* document_ = nullptr;
    void* group_ = nullptr;
};

/// The window that the open brought to the front goes into the group it was placed in, as the document that it was
/// dropped on has.
void Place(const IOpenPlacementData& placement)
{
    if (placement.GetKind() == IOpenPlacementData::kNone || !placement.GetGroup())
        return;
    TarnLeafControlRef opened = nullptr;
    if (TarnGetTargetDocument(&opened) != kTarnNoError || !opened || opened == placement.GetDocument())
        return;
    TarnDocumentMoveToGroup(opened, placement.GetGroup(), nullptr);
}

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
        if (const ErrorCode error = menus->OpenQuietly(data->GetFile()); error != kSuccess) {
            ErrorUtils::ZqSetGlobalErrorCode(error);
            return;
        }
        if (const InterfacePtr<IOpenPlacementData> placement{this})
            Place(*placement);
    }
};

/// A flag of the session that the plug-in sets around the opening of a dropped file.
template <class Flag>
class SessionFlag final : public CZqUnknown<Flag> {
public:
    using CZqUnknown<Flag>::CZqUnknown;

    void Set(bool on) override { on_ = on; }
    [[nodiscard]] bool Get() const override { return on_; }

private:
    bool on_ = false;
};

const AddIn kOpenFlagsOnSession{
    kSessionBoss,
    {Implementation<SessionFlag<IFileDropOpenFlag>>(), Implementation<SessionFlag<IOpenErrorSilenceFlag>>()}};

const BossClass kOpenDocumentCmd{
    kOpenDocumentCmdBoss,
    {Implementation<OpenDocumentCmd>(), Implementation<OpenDocumentCmdData>(), Implementation<OpenPlacementData>()}};

} // namespace
