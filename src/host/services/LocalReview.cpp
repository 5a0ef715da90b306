/*
 * Answers the host's review interfaces from one LocalReview object in memory, where documents and
 * comments are found by title. Comments enter that object from the profile's JSON file, read on
 * first need, or from annotations that the panel applies, and they leave it as one JSON array sent
 * to the panel as a command. The stored comments must be read before new ones are added, because
 * the reading is skipped once the map holds anything. The panel's other calls are recorded there,
 * and a document's identity falls back on LocalCloud when it has no entry.
 */
#include "host/services/LocalReview.h"

#include "host/services/LocalCloud.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/ReviewCommentsUtils.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentAssetIdentity.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace {

/// The supplied review panel, which the local service answers with the comments it holds.
constexpr std::string_view kReviewExtension = "com.corvane.nbx.comments.panel";

std::string TitleOf(const IDocument* document)
{
    return document ? document->GetName().GetUTF8String() : std::string();
}

// Without a front document the title is empty, and comments are then filed and looked up under the
// empty key.
std::string FrontTitle()
{
    const Utils<FrontDocumentUtils> front;
    const InterfacePtr<IDocument> document(front ? front->GetFrontDocument() : nullptr);
    return TitleOf(document.get());
}

/// The review panel hears the comments on the front document, when it runs.
void TellPanelTheComments()
{
    const auto controller = FromApplication<IZekController>();
    // When the panel is not loaded nothing is queued. The comments stay in LocalReview, and the
    // whole list goes out the next time the panel is shown or applies annotations.
    if (!controller || !controller->IsExtensionLoaded(kReviewExtension, false))
        return;
    controller->ExecuteCommand(kReviewExtension, "comments", LocalReview::Instance().CommentsJson(FrontTitle()));
}

// A missing key and a value of another type both give an empty string, so an id written as the
// number 7 reads as no id.
std::string Text(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void ReadComments(std::map<std::string, std::vector<LocalReview::Comment>>& into)
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("ReviewComments.json")).GetPath());
    // A missing file is an ordinary case and passes without a message, unlike one that cannot be
    // used.
    if (!file)
        return;
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it ends in the same message as a file whose root is, say, an array.
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (!root.is_object()) {
        std::cerr << "ReviewComments.json: not a JSON object; no comments are read from it" << std::endl;
        return;
    }
    for (const auto& [title, list] : root.items()) {
        if (!list.is_array())
            continue;
        auto& comments = into[title];
        for (const auto& item : list) {
            if (!item.is_object())
                continue;
            // Three values are given, so node starts at 0 and status at "unresolved". The checks
            // below replace them just when the file holds an integer node or a nonempty status; a
            // node of "2" or 2.5 leaves 0.
            LocalReview::Comment comment{Text(item, "id"), Text(item, "author"), Text(item, "text")};
            if (const auto node = item.find("node"); node != item.end() && node->is_number_integer())
                comment.node = node->get<int32_t>();
            if (const std::string status = Text(item, "status"); !status.empty())
                comment.status = status;
            comments.push_back(std::move(comment));
        }
    }
}

/// The annotations that the panel applied become comments on the front document.
void TakeAppliedAnnotations(const std::string& json)
{
    const nlohmann::json payload = nlohmann::json::parse(json, nullptr, false);
    // Both branches give an iterator of payload, so one comparison with end() covers a payload
    // that is no object as well as one without "commentData". It has to come first, since end()
    // must not be dereferenced.
    const auto data = payload.is_object() ? payload.find("commentData") : payload.end();
    if (data == payload.end() || !data->is_array())
        return;
    LocalReview& review = LocalReview::Instance();
    // The stored comments first: those applied now join them rather than hide them.
    review.ReadStoredComments();
    // The comments go to whichever document is in front now; the payload is not asked which one it
    // means. The entry is created here even if no annotation turns out to be usable.
    auto& comments = review.comments[FrontTitle()];
    for (const auto& annotation : *data) {
        if (!annotation.is_object())
            continue;
        LocalReview::Comment comment{Text(annotation, "id"), {}, Text(annotation, "bodyValue")};
        if (const auto creator = annotation.find("creator"); creator != annotation.end() && creator->is_object())
            comment.author = Text(*creator, "name");
        const nlohmann::json::json_pointer index("/target/selector/node/index");
        // The whole path is tested first because at() throws when a step is missing. A node index
        // of 3 under target and selector gives node 3; without the path node stays 0.
        if (annotation.contains(index) && annotation.at(index).is_number_integer())
            comment.node = annotation.at(index).get<int32_t>();
        // The number is taken before the comment is added: with two comments on the document, one
        // without an id becomes "local-3". Comments that brought their own id count too.
        if (comment.id.empty())
            comment.id = "local-" + std::to_string(comments.size() + 1);
        comments.push_back(std::move(comment));
    }
}

/// A document's identity as an asset, as the local review service knows it at the moment of asking.
class LocalDocumentAssetIdentity final : public CZqUnknown<IDocumentAssetIdentity> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudAsset() const override { return Known().cloudAsset; }
    std::string GetAssetIdentifier() const override { return Known().assetId; }
    std::string GetAssetName() const override { return Known().assetName; }
    std::string GetModificationDate() const override { return Known().modificationDate; }
    std::string GetOwnerDigest() const override { return Known().ownerDigest; }

private:
    [[nodiscard]] LocalReview::Document Known() const
    {
        // The document is asked for through this object, which kOnDocument places on the document
        // boss. Each getter comes through here again, so a change to the entry or the title shows
        // at the next call.
        const InterfacePtr<IDocument> document(this);
        return LocalReview::Instance().DocumentOf(TitleOf(document.get()));
    }
};

/// What the review panel tells the host is noted; the panel is answered with the comments as the service would.
class LocalReviewComments final : public CZqUnknown<ReviewCommentsUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ReceiveCommentsSyncResult(const std::string& json) override
    {
        LocalReview::Instance().syncResults.push_back(json);
    }
    void SetPanelVisibility(bool visible) override
    {
        LocalReview::Instance().panelVisible = visible;
        if (visible)
            TellPanelTheComments();
    }
    void SelectAnnotation(const std::string& id) override { LocalReview::Instance().selected.push_back(id); }
    void UpdateCommentCounts(const std::string& json) override { LocalReview::Instance().countUpdates.push_back(json); }
    void ApplyAnnotations(const std::string& json) override
    {
        // The raw text is recorded before it is parsed, so a payload that yields no comments is
        // still noted. The panel is told last, so that its list includes what it has just applied.
        LocalReview::Instance().applied.push_back(json);
        TakeAppliedAnnotations(json);
        TellPanelTheComments();
    }
};

const AddIn kOnDocument{kDocumentBoss, {Implementation<LocalDocumentAssetIdentity>()}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalReviewComments>()}};

} // namespace

LocalReview& LocalReview::Instance()
{
    static LocalReview review;
    return review;
}

LocalReview::Document LocalReview::DocumentOf(const std::string& title) const
{
    // An entry is returned whole and is not merged with the cloud's knowledge: if its
    // reviewDocumentId is empty, it stays empty.
    if (const auto found = documents.find(title); found != documents.end())
        return found->second;
    Document known;
    known.reviewDocumentId = LocalCloud::Instance().CloudIDOf(title);
    // A document that the cloud knows under the id "abc" gets that as its review id and counts as
    // an asset, while the asset id, name, date and digest stay empty.
    known.cloudAsset = !known.reviewDocumentId.empty();
    return known;
}

const std::vector<LocalReview::Comment>& LocalReview::CommentsOf(const std::string& title)
{
    // The result is a reference, so the empty answer must outlive the call. Looking up with find
    // rather than [] keeps a mere question from creating an entry.
    static const std::vector<Comment> none;
    ReadStoredComments();
    const auto found = comments.find(title);
    return found == comments.end() ? none : found->second;
}

void LocalReview::ReadStoredComments()
{
    if (commentsRead)
        return;
    // Set before the reading, so a missing or malformed file is not tried again until Reset.
    // Comments already in the map keep the file out altogether; the two are not merged.
    commentsRead = true;
    if (comments.empty())
        ReadComments(comments);
}

std::string LocalReview::CommentsJson(const std::string& title)
{
    nlohmann::json list = nlohmann::json::array();
    // The doubled braces matter: {{"name", x}} becomes an object, while {"name", x} would become
    // an array of two values. The layout matches what TakeAppliedAnnotations reads for id, text,
    // author and node.
    for (const Comment& comment : CommentsOf(title))
        list.push_back({{"id", comment.id},
                        {"type", "Annotation"},
                        {"motivation", "commenting"},
                        {"bodyValue", comment.text},
                        {"status", comment.status},
                        {"creator", {{"name", comment.author}}},
                        {"target", {{"selector", {{"node", {{"index", comment.node}}}}}}}});
    // Written on one line, "[]" when there are no comments. Bytes that are not valid UTF-8 are
    // replaced; the default handler would throw and the panel would get no list.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
