#include "host/services/LocalReview.h"

#include "host/services/LocalCloud.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentAssetIdentity.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Registration.h"

namespace {

/// A document's identity as an asset, as the local review service knows it at the moment of asking.
class LocalDocumentAssetIdentity final : public CZqUnknown<IDocumentAssetIdentity> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudAsset() const override { return Known().cloudAsset; }
    std::string GetAssetIdentifier() const override { return Known().assetId; }
    std::string GetAssetName() const override { return Known().assetName; }

private:
    [[nodiscard]] LocalReview::Document Known() const
    {
        const InterfacePtr<IDocument> document(this);
        return LocalReview::Instance().DocumentOf(document ? document->GetName().GetUTF8String() : std::string());
    }
};

const AddIn kOnDocument{kDocumentBoss, {Implementation<LocalDocumentAssetIdentity>()}};

} // namespace

LocalReview& LocalReview::Instance()
{
    static LocalReview review;
    return review;
}

LocalReview::Document LocalReview::DocumentOf(const std::string& title) const
{
    if (const auto found = documents.find(title); found != documents.end())
        return found->second;
    Document known;
    known.reviewDocumentId = LocalCloud::Instance().CloudIDOf(title);
    known.cloudAsset = !known.reviewDocumentId.empty();
    return known;
}
