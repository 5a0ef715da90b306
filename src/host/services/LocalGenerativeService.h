#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/generative/TySDMEvent.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The generative service as this machine knows it: where the text-to-copy control stands, settable, and what it was
/// told of the context bar; the usage events that the native interface reports to it go to the host's one log of
/// usage events. Its text requests work
/// on the text of the one selected text frame. Its image requests draw pictures of their own (see
/// `ILocalGenerativeRequests`), and a frame that shows one is a generated image whose variations the interface can
/// step through. It reaches no server.
class LocalGenerativeService {
public:
    [[nodiscard]] static LocalGenerativeService& Instance();

    /// 0 leaves the text-to-copy control inert, as a machine without the service does.
    uint32_t textToCopyState = 0;
    /// The usage events of the assistant, such as the feedback that the user gave on it, in order.
    std::vector<TySDMEvent> assistantEvents;
    /// How often it heard that the context bar was hidden, and that the bar offered a generative effect.
    int32_t contextBarHides = 0;
    int32_t effectsOffered = 0;
    /// How often it heard that the selection became one for the generative features, and of how many changes of
    /// the selection, and of what is selected, the panel's observer told it.
    int32_t selectionsTakingGeneration = 0;
    int32_t selectionChanges = 0;
    int32_t selectionAttributeChanges = 0;
    /// Whether the service counts as reachable; no request goes anywhere either way.
    bool reachable = false;
    /// Where a text generation stands (0 none, 1 sent, 2 coming in, 3 ended), and whether its text waits to be taken.
    int32_t textGenerationState = 0;
    bool textWaiting = false;
    /// How often it was asked to fit a copy to its frame, which nothing here can do: there is no typesetting.
    int32_t copyFits = 0;
    /// What generative panels handed on: each command they ran, and each pair of texts, in order.
    std::vector<std::string> panelCommands;
    std::vector<std::pair<std::string, std::string>> panelTexts;

    /// How many text requests went to the generative panel, whether the panel switched its host action on, and the
    /// URIs of the variations deleted, in order.
    int32_t textRequests = 0;
    /// The texts that panels handed on before their requests, in order.
    std::vector<std::string> requestTexts;
    bool panelActionSwitch = false;
    std::vector<std::string> deletedVariations;

    /// How long an image request takes, from its start to its pictures.
    std::chrono::milliseconds requestTime{3000};
    /// How many image requests filled their frame, and how many ended without: cancelled, failed, or their frame gone.
    int32_t generated = 0;
    int32_t cancelled = 0;

    /// As at start, with the usage events that it was told forgotten too.
    void Reset();
};

/// The one frame, of whatever kind, that the front view's layout selection holds; none for any other selection. The
/// generative requests work on it.
[[nodiscard]] UIDRef SelectedFrame();
