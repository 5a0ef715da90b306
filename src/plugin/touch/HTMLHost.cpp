#include "plugin/touch/HTMLHost.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/touch/TouchHelpJSDispatch.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

/// The locale that calls from the page carry: the user's default.
constexpr LCID kUserDefaultLocale = 0x400;
/// A text from the page longer than this is no argument of any method: the call gets the empty text.
constexpr std::size_t kLongestArgument = 64 * 1024;

/// Shared by every host: measuring a page resizes it, which would fit it again.
bool fittingAnyPage = false;

/// The arguments of one call, as the browser hands them to a script object: the script's last argument first.
class CallArguments {
public:
    explicit CallArguments(const std::vector<web::ScriptArgument>& arguments)
    {
        variants_.reserve(arguments.size());
        for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
            VARIANT variant;
            if (argument->kind == web::ScriptArgument::Kind::Text) {
                const std::u16string text = lumocore::ToUTF16(argument->text);
                variant.vt = VT_BSTR;
                variant.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            } else if (argument->kind == web::ScriptArgument::Kind::Boolean) {
                variant.vt = VT_BOOL;
                variant.boolVal = argument->flag ? VARIANT_TRUE : VARIANT_FALSE;
            }
            variants_.push_back(variant);
        }
        parameters_.rgvarg = variants_.data();
        parameters_.cArgs = static_cast<UINT>(variants_.size());
    }
    ~CallArguments()
    {
        for (VARIANT& variant : variants_)
            VariantClear(&variant);
    }
    CallArguments(const CallArguments&) = delete;
    CallArguments& operator=(const CallArguments&) = delete;

    DISPPARAMS* Parameters() { return &parameters_; }

private:
    std::vector<VARIANT> variants_;
    DISPPARAMS parameters_;
};

} // namespace

HTMLHost::HTMLHost(INavigateListener* listener, bool scrollable, bool dpiAware)
    : listener_(listener)
    , scrollable_(scrollable)
    , dpiAware_(dpiAware)
{
}

HTMLHost::~HTMLHost()
{
    Destroy();
}

HRESULT HTMLHost::Create(const std::string& folder, int width, int height, double screenScale)
{
    if (page_)
        return S_OK;
    const char* name = GetScriptObjectName();
    const std::uint32_t flags = GetHostFlags();
    // The engine has no border to drop and no activation to limit: of the flags, the scale and the scrolling apply.
    page_ = std::make_unique<web::WebPage>(static_cast<web::PageListener&>(*this),
                                           web::PageOptions{.folder = folder,
                                                            .scriptObject = name ? name : "",
                                                            .background = kBackground,
                                                            .dpiAware = (flags & kDPIAware) != 0,
                                                            .screenScale = screenScale,
                                                            .noScrolling = (flags & kScrollNo) != 0});
    width_ = width;
    height_ = height;
    page_->Resize(width, height);
    page_->SetStyleSheet(GetHostStyleSheet());
    return S_OK;
}

void HTMLHost::Destroy()
{
    if (fitting_)
        fittingAnyPage = false;
    fitting_ = false;
    zoomAsked_.reset();
    page_.reset();
    scriptObject_.reset();
}

HRESULT HTMLHost::Navigate(const ZqString& url)
{
    if (!page_)
        return E_FAIL;
    // Each page comes in the interface's theme of the moment.
    const bool light = lumoui::theme::CurrentTheme().Kind() == lumoui::theme::ThemeKind::kLight;
    if (const char* scheme = light ? "light" : "dark"; page_->GetColorScheme() != scheme)
        page_->SetColorScheme(scheme);
    return page_->Navigate(url.GetUTF8String()) ? S_OK : E_FAIL;
}

void HTMLHost::ExecuteScript(const ZqString& code)
{
    if (page_)
        page_->ExecuteScript(code.GetUTF8String());
}

void HTMLHost::SetZoom(std::int32_t percent)
{
    if (percent >= 10 && percent <= 1000)
        zoomPercent_ = percent;
}

void HTMLHost::ScrollByWheelDelta(std::int16_t delta)
{
    const int pixels = -delta / 5;
    if (pixels != 0)
        ExecuteScript(ZqString::Literal("window.scrollBy(0, " + std::to_string(pixels) + ");"));
}

bool HTMLHost::InstallScriptObject()
{
    const char* name = GetScriptObjectName();
    if (!name) {
        ASSERT_FAIL("JS object NULL");
        return false;
    }
    if (!page_ || !page_->IsStarted())
        return false;
    // The page's bridge defines the name as the page starts, before the page's own scripts, when the name is free;
    // a page that has it already keeps its own, and the calls under it never reach this host.
    if (!page_->HoldsScriptObject()) {
        scriptObject_.reset();
        return false;
    }
    IDispatch* object = CreateScriptObject();
    if (!object)
        return false;
    object->AddRef();
    scriptObject_.reset(object);
    return true;
}

std::uint32_t HTMLHost::GetHostFlags() const
{
    std::uint32_t flags = kNo3DBorder | kActivateClientHitOnly;
    if (dpiAware_)
        flags |= kDPIAware;
    if (!scrollable_)
        flags |= kScrollNo;
    return flags;
}

std::string HTMLHost::GetHostStyleSheet() const
{
    if (scrollable_)
        return "HTML, BODY {overflow-x:auto; overflow-y:auto; overflow:auto;}";
    std::string css = "HTML, BODY {overflow-x:hidden; overflow-y:hidden; overflow:hidden;";
    // The engine has no version that zooms by itself: a fitted zoom always goes into the style sheet.
    if (std::abs(zoomFactor_ - 1.0) >= 1e-8)
        css += " zoom:" + ZqString::AsNumber(zoomFactor_, ZqString::kFullPrecision).GetUTF8String() + ";";
    return css + "}";
}

void HTMLHost::AutoFitZoom()
{
    if (!ShouldAutoFitZoom() || !page_ || !page_->IsStarted() || page_->HasEnded())
        return;
    if (fittingAnyPage)
        return;
    if (width_ == 0 || height_ == 0)
        return;
    fittingAnyPage = true;
    fitting_ = true;
    // Measured at the narrowest, the page tells the width that its content needs.
    page_->Resize(1, 1);
    page_->Measure();
    page_->Resize(width_, height_);
}

void HTMLHost::OnMeasured(int width, int /*height*/)
{
    if (!fitting_)
        return;
    fitting_ = false;
    fittingAnyPage = false;
    if (width == 0 || width_ == 0)
        return;
    const double factor = static_cast<double>(width_) / width;
    if (factor == zoomFactor_)
        return;
    zoomFactor_ = factor;
    // The new style sheet comes with the page loaded again.
    page_->SetStyleSheet(GetHostStyleSheet());
    if (!page_->CurrentURL().empty())
        page_->Navigate(page_->CurrentURL());
}

void HTMLHost::OnZoomSet(int asked, int percent)
{
    if (!zoomAsked_ || *zoomAsked_ != asked)
        return;
    zoomAsked_.reset();
    if (percent != asked)
        ASSERT_FAIL("Zoom not working in HTMLHost::OnNavigateComplete");
}

void HTMLHost::OnEnded()
{
    // What was asked of the engine does not come back.
    if (fitting_)
        fittingAnyPage = false;
    fitting_ = false;
    if (std::exchange(zoomAsked_, std::nullopt))
        ASSERT_FAIL("Zoom not working in HTMLHost::OnNavigateComplete");
}

void HTMLHost::OnSize(int width, int height)
{
    width_ = width;
    height_ = height;
    if (!page_)
        return;
    page_->Resize(width, height);
    AutoFitZoom();
}

void HTMLHost::OnMouseWheel(std::int16_t delta, int x, int y)
{
    if (!scrollable_)
        ScrollByWheelDelta(delta);
    else if (page_)
        page_->SendWheel(x, y, -delta / 5, 0);
}

void HTMLHost::OnMouse(web::WebPage::MouseAction action, int x, int y, int button)
{
    if (page_)
        page_->SendMouse(action, x, y, button, 0);
}

void HTMLHost::OnKey(std::uint32_t symbol, bool pressed, std::uint32_t modifiers)
{
    if (page_)
        page_->SendKey(symbol, pressed, modifiers);
}

bool HTMLHost::OnNewWindow(const ZqString& /*url*/)
{
    return true;
}

bool HTMLHost::OnNavigateToErrorPage(const ZqString& url)
{
    return listener_ ? listener_->AllowErrorPage(url) : true;
}

bool HTMLHost::ShouldAutoFitZoom()
{
    return true;
}

bool HTMLHost::ShouldUseOpticalZoom()
{
    return false;
}

void HTMLHost::OnNavigateComplete(const std::string& url)
{
    if (url.empty())
        return;
    InstallScriptObject();
    AutoFitZoom();
    if (ShouldUseOpticalZoom() && page_) {
        // The engine answers the zoom that it has taken; one that differs, or none, reports the failing set.
        if (const auto zoom = page_->GetOpticalZoom(); zoom && *zoom != zoomPercent_) {
            zoomAsked_ = zoomPercent_;
            page_->SetOpticalZoom(zoomPercent_);
        }
    }
    if (listener_)
        listener_->OnNavigateComplete(ZqString::Literal(url));
}

void HTMLHost::OnDocumentComplete(const std::string& url)
{
    if (!url.empty() && listener_)
        listener_->OnDocumentComplete(ZqString::Literal(url));
}

bool HTMLHost::OnNavigateToErrorPage(const std::string& url)
{
    return OnNavigateToErrorPage(ZqString::Literal(url));
}

void HTMLHost::OnNewWindow(const std::string& url)
{
    (void)OnNewWindow(ZqString::Literal(url));
}

web::ScriptAnswer HTMLHost::OnScriptCall(const std::string& object, const std::string& method,
                                         const std::vector<web::ScriptArgument>& arguments)
{
    const char* name = GetScriptObjectName();
    if (!scriptObject_ || !name || object != name)
        return {web::ScriptAnswer::Status::Unknown, {}};
    for (const auto& argument : arguments)
        if (argument.text.size() > kLongestArgument)
            return {web::ScriptAnswer::Status::Value, {}};

    std::u16string wide = lumocore::ToUTF16(method);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    if (scriptObject_->GetIDsOfNames(IID_NULL, names, 1, kUserDefaultLocale, &id) != S_OK)
        return {web::ScriptAnswer::Status::Unknown, {}};

    // The object may be replaced by what the call does (a navigation); it lives until the call is over.
    IDispatch* called = scriptObject_.get();
    called->AddRef();
    const std::unique_ptr<IDispatch, ReleaseDispatch> hold(called);
    CallArguments call(arguments);
    VARIANT result;
    EXCEPINFO exception;
    UINT argumentError = 0;
    const HRESULT status = called->Invoke(id, IID_NULL, kUserDefaultLocale, DISPATCH_METHOD, call.Parameters(), &result,
                                          &exception, &argumentError);
    web::ScriptAnswer answer;
    if (status != S_OK)
        answer.status = web::ScriptAnswer::Status::Failed;
    else if (result.vt == VT_BSTR)
        answer = {
            web::ScriptAnswer::Status::Value,
            lumocore::ToUTF8(std::u16string_view(result.bstrVal ? result.bstrVal : u"", SysStringLen(result.bstrVal)))};
    VariantClear(&result);
    return answer;
}

void HTMLHost::OnFrame()
{
    OnPagePainted();
}

TouchHelpHTMLWindow::TouchHelpHTMLWindow(INavigateListener* listener, std::function<void()> painted)
    : HTMLHost(listener, false, true)
    , painted_(std::move(painted))
{
}

IDispatch* TouchHelpHTMLWindow::CreateScriptObject()
{
    return new TouchHelpJSDispatch();
}

void TouchHelpHTMLWindow::OnPagePainted()
{
    if (painted_)
        painted_();
}
