#include "host/services/LocalGenerativeService.h"

#include "hostlib/database/UIDList.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/generative/ITextFitUtils.h"
#include "hostlib/generative/ITextGenerationUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"

namespace {

class LocalGeneratedAssetUtils final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override
    {
        return LocalGenerativeService::Instance().textToCopyState;
    }
    void LogAnalyticsEvent(TySDMEvent event) override
    {
        LocalGenerativeService::Instance().events.push_back(std::move(event));
    }
};

/// Only counts what it is told: there is no service here to follow the features' use.
class LocalGenerativeFeatureUtils final : public CZqUnknown<IGenerativeFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void NoteContextBarHidden() override { ++LocalGenerativeService::Instance().contextBarHides; }
    void NoteEffectOffered() override { ++LocalGenerativeService::Instance().effectsOffered; }
};

/// The content of the one text frame that the layout selection holds; null for any other selection.
InterfacePtr<IFrameContent> SelectedTextFrame()
{
    const auto context = FromSession<IActiveContext>();
    const auto manager = context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    const auto csb = manager ? manager->QueryCSB(kLayoutCSBBoss) : nullptr;
    const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()};
    if (!data)
        return {};
    UIDList items;
    data->GetItems(items);
    if (items.Length() != 1)
        return {};
    InterfacePtr<IFrameContent> content{items.GetRef(0)};
    if (!content || content->GetKind() != IFrameContent::Kind::kText)
        return {};
    return content;
}

std::string SelectedFrameText()
{
    const auto frame = SelectedTextFrame();
    return frame ? frame->GetContent().GetUTF8String() : std::string();
}

class LocalTextGenerationUtils final : public CZqUnknown<ITextGenerationUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void GetSourceText(std::string& text) const override { text = SelectedFrameText(); }
    [[nodiscard]] bool CanGenerateIntoSelection() const override { return SelectedTextFrame() != nullptr; }
    [[nodiscard]] bool CanGenerateIntoNewFrame() const override
    {
        const Utils<FrontDocumentUtils> front;
        return front && front->GetFrontDocument() != nullptr;
    }
};

/// Counts the requests and leaves the copy as it is.
class LocalTextFitUtils final : public CZqUnknown<ITextFitUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString FitCopy() override
    {
        ++LocalGenerativeService::Instance().copyFits;
        return ZqString::Literal(SelectedFrameText());
    }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalGeneratedAssetUtils>(), Implementation<LocalGenerativeFeatureUtils>(),
                      Implementation<LocalTextGenerationUtils>(), Implementation<LocalTextFitUtils>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<DataHolder<IGenFillFlag>>(), Implementation<DataHolder<IEffectRequestFlag>>()}};

} // namespace

LocalGenerativeService& LocalGenerativeService::Instance()
{
    static LocalGenerativeService service;
    return service;
}
