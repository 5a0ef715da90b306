#pragma once

#include "platform/lumo/scrivet/SVGHandler.h"

#include <cstdint>

namespace svgterse {

/// Reads and draws SVG for the interface framework, on its main thread. The handler owns every document; the framework
/// holds handles, which stay harmless after their documents are gone.
class SVGHandler final : public lumoui::svg::ISVGHandler {
public:
    /// The one handler of the process.
    static SVGHandler* Create();

    /// Frees every document, whether or not it still has a handle.
    static void ClearDocuments();

    /// Whether the text is a document that this handler reads and draws.
    [[nodiscard]] static bool CanRead(std::string svgText);

    /// Text that cannot be read gives a handle of size zero that draws nothing.
    lumoui::IntrusivePtr<lumoui::svg::ISVGDocument> CreateDocument(const std::string& svgText) override;

    /// One rule to a line. Throws `std::invalid_argument` for a malformed one.
    lumoui::IntrusivePtr<lumoui::svg::ICSSData> CreateCSSData(const std::string& cssText) override;

    void Render(lumoui::Scrivet* context, lumoui::IntrusivePtr<lumoui::svg::ISVGDocument> document,
                lumoui::IntrusivePtr<lumoui::svg::ICSSData> cssData, int width, int height) override;

private:
    struct SVGDocument;
    class TQRSVGDocument;
    using DocumentMap = std::map<std::uint32_t, std::unique_ptr<SVGDocument>>;

    SVGHandler();
    ~SVGHandler() override;

    static std::unique_ptr<SVGDocument> CreateSVGDocument(std::string svgText);
    static SVGDocument* FindDocument(std::uint32_t id);

    /// Null before the first `Create`, and again once the module's statics are destroyed.
    static SVGHandler* S_instanceP;

    DocumentMap documents_;
    std::uint32_t nextID_ = 0;
};

} // namespace svgterse
