/*
 * Keeps parsed SVG documents in one process-wide handler and gives the framework handles that hold
 * just an id. Creating a document parses the text and files the result under a new id. Size
 * queries and drawing look that id up afresh, so a document may vanish between two calls and a
 * null result means size zero or nothing drawn. Drawing replaces the external CSS, points the
 * document's own renderer at the context and then renders.
 */
#include "libs/svgterse/SVGHandler.h"

#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/scrivet/ScrivetSVGRenderer.h"
#include "libs/svgterse/xml/RapidXMLDocument.h"
#include "platform/lumo/core/Assertions.h"

namespace svgterse {
namespace {

using lumoui::IntrusivePtr;
using lumoui::svg::ICSSData;
using lumoui::svg::ISVGDocument;

class TQRSVGData final : public ICSSData {
public:
    explicit TQRSVGData(SVGTerse::CSSInfo rules)
        : rules_(std::move(rules))
    {
    }

    [[nodiscard]] const SVGTerse::CSSInfo& Rules() const { return rules_; }

private:
    SVGTerse::CSSInfo rules_;
};

} // namespace

struct SVGHandler::SVGDocument {
    std::shared_ptr<SVGTerse::ScrivetSVGRenderer> renderer = std::make_shared<SVGTerse::ScrivetSVGRenderer>();
    // Takes the renderer, so it must stay declared after it: members are initialised in
    // declaration order.
    SVGTerse::SVGDocumentImpl content{renderer};
};

class SVGHandler::TQRSVGDocument final : public ISVGDocument {
public:
    explicit TQRSVGDocument(std::uint32_t id)
        : id_(id)
    {
    }

    ~TQRSVGDocument() override
    {
        // The pointer is null when a handle outlives the static handler at exit. After
        // ClearDocuments the id is not found, and erase does nothing.
        if (S_instanceP)
            S_instanceP->documents_.erase(id_);
    }

    float GetWidth() const override { return Whole(ViewBox().width); }
    float GetHeight() const override { return Whole(ViewBox().height); }

    [[nodiscard]] SVGDocument* Document() const { return FindDocument(id_); }

private:
    // Drops the fraction: 24.9 gives 24 and 0.9 gives 0. The first test also makes -0.5 a plain 0,
    // where trunc would give negative zero.
    static float Whole(float length) { return std::abs(length) < 1 ? 0 : std::trunc(length); }
    lumoui::RectF ViewBox() const { return Document() ? Document()->content.ViewBox() : lumoui::RectF(); }

    std::uint32_t id_;
};

SVGHandler* SVGHandler::S_instanceP = nullptr;

SVGHandler::SVGHandler()
{
    S_instanceP = this;
}

SVGHandler::~SVGHandler()
{
    S_instanceP = nullptr;
}

SVGHandler* SVGHandler::Create()
{
    static SVGHandler handler;
    return &handler;
}

/// The ids go on counting, so that a handle from before can never reach a document made later.
void SVGHandler::ClearDocuments()
{
    if (S_instanceP)
        S_instanceP->documents_.clear();
}

SVGHandler::SVGDocument* SVGHandler::FindDocument(std::uint32_t id)
{
    if (!S_instanceP)
        return nullptr;
    const auto entry = S_instanceP->documents_.find(id);
    return entry == S_instanceP->documents_.end() ? nullptr : entry->second.get();
}

std::unique_ptr<SVGHandler::SVGDocument> SVGHandler::CreateSVGDocument(std::string svgText)
{
    try {
        // The by-value parameter gives the parser a writable buffer of its own, which lives until
        // the function returns.
        const auto markup = SVGTerse::xml::RapidXMLDocument::Create(svgText.data());
        const auto root = markup->Root();
        if (!root)
            return nullptr;
        auto document = std::make_unique<SVGDocument>();
        document->content.ParseRootElement(*root);
        return document;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool SVGHandler::CanRead(std::string svgText)
{
    return CreateSVGDocument(std::move(svgText)) != nullptr;
}

IntrusivePtr<ISVGDocument> SVGHandler::CreateDocument(const std::string& svgText)
{
    const std::uint32_t id = nextID_++;
    // Unreadable text leaves a null entry under the id, which FindDocument reports just like a
    // missing one.
    documents_[id] = CreateSVGDocument(svgText);
    return lumoui::MakeRef<TQRSVGDocument>(id);
}

IntrusivePtr<ICSSData> SVGHandler::CreateCSSData(const std::string& cssText)
{
    return lumoui::MakeRef<TQRSVGData>(SVGTerse::ParseCSSRules(cssText));
}

void SVGHandler::Render(lumoui::Scrivet* context, IntrusivePtr<ISVGDocument> document, IntrusivePtr<ICSSData> cssData,
                        int width, int height)
{
    ASSERT(document.get());
    const auto* tqrSVGDocument = dynamic_cast<const TQRSVGDocument*>(document.get());
    ASSERT(tqrSVGDocument);
    SVGDocument* const parsed = tqrSVGDocument ? tqrSVGDocument->Document() : nullptr;
    if (!parsed)
        return;

    const auto* tqrCSSData = dynamic_cast<const TQRSVGData*>(cssData.get());
    ASSERT(tqrCSSData);
    // Clearing first keeps rules from an earlier draw out of one that brings no CSS. The rules go
    // in by address, and the by-value cssData keeps them alive during the call.
    parsed->content.ClearExternalCSS();
    if (tqrCSSData)
        parsed->content.SetExternalCSS(&tqrCSSData->Rules());

    static const SVGTerse::ColorMap kNoColors;
    parsed->renderer->SetScrivet(context);
    parsed->content.Render(tqrCSSData ? tqrCSSData->colors : kNoColors, static_cast<float>(width),
                           static_cast<float>(height));
}

} // namespace svgterse
