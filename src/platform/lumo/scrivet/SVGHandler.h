#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <map>
#include <memory>
#include <string>

/// The framework shows SVG but does not read it: the application installs a handler that does.
namespace lumoui::svg {

class ISVGDocument : public lumocore::utility::RefCountedObject {
public:
    [[nodiscard]] virtual float GetWidth() const = 0;
    [[nodiscard]] virtual float GetHeight() const = 0;
};

/// How a document was last turned into pixels.
struct RasterizerParametersInterface {
    [[nodiscard]] static std::shared_ptr<RasterizerParametersInterface> Create()
    {
        return std::make_shared<RasterizerParametersInterface>();
    }

    SizeF pixels;
};

/// The style under which a document is drawn. A handler adds its parsed rules; the framework fills in the colours.
class ICSSData : public lumocore::utility::RefCountedObject {
public:
    /// By the name of the custom property.
    using ColorMap = std::map<std::string, ColorRGBA>;

    std::string name;
    ColorMap colors;
    std::shared_ptr<RasterizerParametersInterface> rasterizerParameters = RasterizerParametersInterface::Create();
};

class ISVGHandler {
public:
    virtual ~ISVGHandler() = default;

    [[nodiscard]] virtual IntrusivePtr<ISVGDocument> CreateDocument(const std::string& svgText) = 0;
    [[nodiscard]] virtual IntrusivePtr<ICSSData> CreateCSSData(const std::string& cssText) = 0;
    virtual void Render(Scrivet* context, IntrusivePtr<ISVGDocument> document, IntrusivePtr<ICSSData> cssData,
                        int width, int height) = 0;
};

/// The handler is not owned. Applications install theirs through `UI_NodeManager::SetSVGHandler`.
void SetHandler(ISVGHandler* handler);
[[nodiscard]] ISVGHandler* GetHandler();

} // namespace lumoui::svg
