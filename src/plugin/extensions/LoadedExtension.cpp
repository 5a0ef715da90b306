/*
 * Runs the script of one extension and carries JSON messages both ways. A command or a shown panel
 * starts the script through EnsureRunning; events, refreshes and hidings reach only a script that
 * already runs. Everything for the script goes through Deliver, and everything from it comes
 * through OnMessage to Handle, which picks the action by the message's kind. Callbacks given to
 * the engine, the views and the network hold a weak pointer to alive_, which Stop replaces, so
 * late ones do nothing. The drawing and hiding hooks of ExtensionPanelNode are here too.
 */
#include "plugin/extensions/LoadedExtension.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/extensions/IExtensionActivityLog.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekNetworkHandler.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Trace.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/input/Clipboard.h"
#include "plugin/extensions/ExtensionLog.h"
#include "plugin/extensions/ExtensionPanelNode.h"
#include "plugin/extensions/PanelView.h"
#include "plugin/extensions/ZekPanel.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

/// What a script may send in one message; a larger one is dropped, as a script gone wrong would send.
constexpr std::size_t kLargestMessage = 1024 * 1024;

void NoteScript(const std::string& extension, std::string_view kind, const json& what)
{
    if (const Utils<IExtensionActivityLog> log; log)
        log->NoteScript(extension, kind, what.dump());
}

/// The outcome of a request that never reached the network handler.
json Rejection(const json& requestId, std::string_view error)
{
    return {{"requestId", requestId}, {"error", error}};
}

} // namespace

void ExtensionPanelNode::UI_Draw(lumoui::scrivet::Scrivet& context)
{
    Column::UI_Draw(context);
    if (shown_)
        return;
    // Set before the call is queued, so another drawing that comes before the call runs does not
    // queue it again.
    shown_ = true;
    // Not while drawing: what the script declares replaces this node's children.
    lumocore::threads::AsyncCallFromMainThread(onFirstShown_);
}

// Drawn, hidden, hidden, drawn gives one shown call, one hidden call and then a second shown call.
void ExtensionPanelNode::NoteVisibility(bool visible)
{
    // Only a panel that told of its showing tells of its hiding; it is shown again when it is next drawn.
    if (visible || !shown_)
        return;
    shown_ = false;
    if (onHidden_)
        onHidden_();
}

LoadedExtension::LoadedExtension(ExtensionManifest manifest)
    : manifest_(std::move(manifest))
{
}

LoadedExtension::~LoadedExtension()
{
    Stop();
}

// The node is kept under the panel's name, by which the script's views find it; adding the same
// name again would replace the node but keep both panels.
void LoadedExtension::AddPanel(const std::string& panel, InterfacePtr<IZekPanel> zekPanel,
                               lumoui::IntrusivePtr<lumoui::controls::Box> node)
{
    panels_.push_back(std::move(zekPanel));
    panelNodes_[panel] = std::move(node);
}

bool LoadedExtension::EnsureRunning()
{
    if (script_)
        return true;
    // A failed start is remembered, and Stop does not clear it, so later commands and showings
    // neither try again nor repeat the line in the log.
    if (failed_)
        return false;
    ExtensionEngine* engine = GetExtensionEngine();
    if (!engine) {
        failed_ = true;
        ExtensionLog::Problem(manifest_.id, "not started: the program has no script engine");
        return false;
    }
    // The callbacks capture a bare this, so they must test the token before they touch it: the
    // extension may be stopped or gone by then.
    const std::weak_ptr<int> alive = alive_;
    ExtensionScriptCallbacks callbacks{[this, alive](const std::string& message) {
                                           if (!alive.expired())
                                               OnMessage(message);
                                       },
                                       [this, alive](const std::string& error) {
                                           if (!alive.expired())
                                               OnError(error);
                                       }};
    std::string error;
    script_ = engine->Start(manifest_, std::move(callbacks), error);
    if (!script_) {
        failed_ = true;
        ExtensionLog::Problem(manifest_.id, "not started: " + error);
        return false;
    }
    return true;
}

void LoadedExtension::Deliver(const json& message)
{
    // Bytes that are not valid UTF-8 are replaced, where the default handling would throw. Without
    // a running script the message is dropped.
    if (script_)
        script_->Deliver(message.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LoadedExtension::SendCommand(const std::string& command, const std::optional<std::string>& payload)
{
    // A missing payload goes as null, so the script can tell it from an empty text.
    if (EnsureRunning())
        Deliver({{"kind", "command"}, {"command", command}, {"payload", payload ? json(*payload) : json(nullptr)}});
}

void LoadedExtension::SendPanelShown(const std::string& panel)
{
    // Unlike a hiding or a refresh, a showing starts the script.
    if (EnsureRunning())
        Deliver({{"kind", "panel"}, {"panel", panel}, {"state", "shown"}});
}

void LoadedExtension::SendPanelHidden(const std::string& panel)
{
    // A script that does not run has no panel to put away.
    if (script_)
        Deliver({{"kind", "panel"}, {"panel", panel}, {"state", "hidden"}});
}

void LoadedExtension::SendRefresh(const std::string& panel)
{
    // A script that does not run has drawn nothing to draw again.
    if (script_)
        Deliver({{"kind", "panel"}, {"panel", panel}, {"state", "refresh"}});
}

void LoadedExtension::SendEvent(const std::string& type, const std::string& payload)
{
    if (!script_)
        return;
    // A payload that is JSON arrives as its value and any other as text: {"a":1} becomes an
    // object, 12 a number, and hello stays the text "hello".
    json event = json::parse(payload, nullptr, false);
    if (event.is_discarded())
        event = payload;
    Deliver({{"kind", "event"}, {"type", type}, {"event", event}});
}

void LoadedExtension::Stop()
{
    // Callbacks already on their way to the main thread find the extension stopped.
    alive_ = std::make_shared<int>(0);
    // Comes after the token is replaced, so a callback made while the script is torn down is
    // dropped as well.
    script_.reset();
    // The views stay in their nodes; only the shown mark is cleared, so that the next drawing
    // reports a showing again.
    for (auto& [name, node] : panelNodes_)
        if (auto* panel = dynamic_cast<ExtensionPanelNode*>(node.get()))
            panel->ResetShown();
}

void LoadedExtension::OnError(const std::string& error)
{
    ExtensionLog::Problem(manifest_.id, "script error: " + error);
    NoteScript(manifest_.id, "did", {{"kind", "error"}, {"error", error}});
}

void LoadedExtension::OnMessage(const std::string& text)
{
    // Reading a field of the wrong type throws, as with {"kind":"show","panel":5}. Caught here, it
    // costs one message and does not reach the script engine's caller.
    try {
        Handle(text);
    } catch (const nlohmann::json::exception&) {
        ExtensionLog::Problem(manifest_.id, "a message with a value of the wrong kind was dropped");
    }
}

void LoadedExtension::Handle(const std::string& text)
{
    // Tested before parsing, so an oversized message costs no parsing and does not enter the
    // activity log.
    if (text.size() > kLargestMessage) {
        ExtensionLog::Problem(manifest_.id, "a message of " + std::to_string(text.size()) + " bytes was dropped");
        return;
    }
    const json message = json::parse(text, nullptr, false);
    // Text that is not JSON parses to a discarded value, which is no object. The key must be known
    // to exist before it is read, since indexing a const object by a missing key is undefined.
    if (!message.is_object() || !message.contains("kind") || !message["kind"].is_string()) {
        ExtensionLog::Problem(manifest_.id, "a message that is not understood was dropped");
        return;
    }
    const std::string& kind = message["kind"].get_ref<const std::string&>();
    // This kind is only noted in the activity log; nothing is done in answer to it.
    if (kind == "received") {
        NoteScript(manifest_.id, "received", message.value("message", json()));
        return;
    }
    if (kind == "view") {
        // Only the panel's name is noted, not the whole view, and it is noted even if the view is
        // then refused.
        NoteScript(manifest_.id, "did", {{"kind", "view"}, {"panel", message.value("panel", json())}});
        SetView(message);
        return;
    }
    NoteScript(manifest_.id, "did", message);
    // A kind that matches no branch has been noted above and has no other effect. The same goes
    // for a cancel or a copy whose field is missing or not text.
    if (kind == "raise")
        Raise(message);
    else if (kind == "show")
        ShowPanel(message.value("panel", std::string()));
    else if (kind == "request")
        StartRequest(message);
    else if (kind == "cancel" && message.contains("requestId") && message["requestId"].is_string()) {
        if (const auto network = FromSession<IZekNetworkHandler>())
            network->Cancel(message["requestId"].get<std::string>());
    } else if (kind == "log")
        lumocore::debug::Trace(2, "zek", manifest_.id + ": " + message.value("text", std::string()));
    else if (kind == "copy" && message.contains("text") && message["text"].is_string())
        windows::SetClipboardText(ZqString::Literal(message["text"].get<std::string>()).GetWideString());
}

// Replaces the panel's content with a newly declared view while keeping the user's focus and
// recent typing. The new view is built before the old one is touched, so a view that cannot be
// built leaves the panel as it was.
void LoadedExtension::SetView(const json& message)
{
    const std::string panel = message.value("panel", std::string());
    const auto found = panelNodes_.find(panel);
    if (found == panelNodes_.end()) {
        ExtensionLog::Problem(manifest_.id,
                              "a view for the panel \"" + panel + "\", which it does not have, was dropped");
        return;
    }
    // Stop leaves the view in place, so its controls may still call the sink afterwards; the
    // expired token then drops the event.
    const std::weak_ptr<int> alive = alive_;
    const PanelView::EventSink sink = [this, alive, panel](const std::string& control, const std::string& event,
                                                           const std::string& value) {
        if (!alive.expired())
            OnControlEvent(panel, control, event, value);
    };
    auto built = PanelView::Build(message.value("view", json()), manifest_.folder, sink);
    if (auto* reason = std::get_if<std::string>(&built)) {
        ExtensionLog::Problem(manifest_.id, "the view of panel \"" + panel + "\" was not shown: " + *reason);
        return;
    }
    auto& node = *found->second;
    auto made = std::get<lumoui::IntrusivePtr<lumoui::ui::UI_Node>>(std::move(built));
    // The script says which of the control events it had taken in when it declared the view.
    const json heard = message.value("heard", json());
    // Without a usable number this is 0, so each recorded change counts as newer than the view.
    const std::uint64_t heardUpTo = heard.is_number_unsigned() ? heard.get<std::uint64_t>() : 0;
    std::vector<std::string> typedSince;
    for (const auto& [field, sequence] : lastChanges_[panel]) {
        // If "name" last changed at event 7 and the script had heard up to 5, the view was
        // declared without that typing and the field is listed. Had it heard 7, the script's own
        // value stands.
        if (sequence > heardUpTo)
            typedSince.push_back(field);
    }
    // The control that has the keyboard keeps it in the new view, unless the script gives it to another.
    const auto* root = node.GetRootNode();
    const auto* focusedBefore = root ? root->GetFocusedNode() : nullptr;
    // Must be read before the old controls are removed. A focus outside this panel counts as none,
    // so a new view does not pull the keyboard away from elsewhere unless it declares a focus.
    std::string focused = focusedBefore && node.IsAncestorOf(*focusedBefore) ? focusedBefore->GetNodeId() : "";
    if (std::string declared = PanelView::FocusedId(message.value("view", json())); !declared.empty())
        focused = std::move(declared);

    // This copy holds references to the old controls, which keeps them alive after their removal
    // until their text has been looked at below.
    const std::vector<lumoui::IntrusivePtr<lumoui::ui::UI_Node>> previous = node.GetChildren();
    while (!node.GetChildren().empty())
        node.RemoveChild(*node.GetChildren().back());
    node.AddChild(std::move(made));
    node.Layout();
    node.Invalidate();
    if (!focused.empty()) {
        // The id may be absent from the new view or belong to a disabled control; then no focus is
        // given.
        if (auto* control = node.FindNode(focused); control && control->IsEnabledInTree())
            (void)control->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
    }
    for (const auto& old : previous)
        PanelView::KeepTypedText(*old, node, typedSince);
}

// Looks only through the extension's own panels, so a script cannot open another extension's panel
// by its name.
void LoadedExtension::ShowPanel(const std::string& panel)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    for (const auto& zekPanel : panels_) {
        const auto* own = dynamic_cast<const ZekPanel*>(zekPanel.get());
        if (own && own->GetPanelName() == panel && panels) {
            // A script that shows its own panel leaves the keyboard where the user has it.
            panels->ShowPanel(zekPanel->GetActionID(), false);
            return;
        }
    }
    ExtensionLog::Problem(manifest_.id, "it asked to show the panel \"" + panel + "\", which it does not have");
}

void LoadedExtension::OnControlEvent(const std::string& panel, const std::string& control, const std::string& event,
                                     const std::string& value)
{
    json parsed = json::parse(value, nullptr, false);
    // One counter numbers the events of all panels and kinds, so a single "heard" number in a view
    // covers them all. Only changes are remembered: a click at 5 and a change at 6 leave 6 for the
    // field.
    const std::uint64_t sequence = ++controlEvents_;
    if (event == "change")
        lastChanges_[panel][control] = sequence;
    // A value that is not JSON is sent as null, not as text. The sequence goes along so that the
    // script can report it back as heard.
    Deliver({{"kind", "control"},
             {"panel", panel},
             {"control", control},
             {"event", event},
             {"value", parsed.is_discarded() ? json(nullptr) : parsed},
             {"sequence", sequence}});
}

void LoadedExtension::StartRequest(const json& message)
{
    // The token is returned untouched in the response, so the script can match it to its call; the
    // requestId is the one that a cancel names.
    const json token = message.value("token", json());
    const json description = message.value("description", json());
    const json requestId = description.is_object() ? description.value("requestId", json()) : json();
    const auto network = FromSession<IZekNetworkHandler>();
    if (!network || !description.is_object()) {
        // The script gets an answer even when nothing was sent, so its request does not stay open.
        Deliver({{"kind", "response"},
                 {"token", token},
                 {"resolved", false},
                 {"outcome", Rejection(requestId, network ? "the request is not described" : "no network")}});
        return;
    }
    const std::weak_ptr<int> alive = alive_;
    network->Start(description.dump(), [this, alive, token](bool resolved, const std::string& outcome) {
        if (alive.expired())
            return;
        // The outcome is passed as a value if it is JSON and as plain text if not.
        json parsed = json::parse(outcome, nullptr, false);
        Deliver({{"kind", "response"},
                 {"token", token},
                 {"resolved", resolved},
                 {"outcome", parsed.is_discarded() ? json(outcome) : parsed}});
    });
}

void LoadedExtension::Raise(const json& message)
{
    const auto events = FromApplication<IZekEventManager>();
    if (!events)
        return;
    const json data = message.value("data", json());
    // The sender's id comes from the manifest, whatever the message says. Text data goes as it is
    // and the rest as JSON, so missing data becomes the text "null".
    ZekEvent event{std::string(WLocaleSetting::GetLocale().GetProductCode()), manifest_.id,
                   message.value("type", std::string()), data.is_string() ? data.get<std::string>() : data.dump()};
    (void)events->RaiseEvent(event);
}
