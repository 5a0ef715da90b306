#pragma once

#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

// What the host keeps for online image editing: whether it was used yet, and when the user is asked how it went.

/// The plug-in's view of the image-editing feedback dialog, which the feedback task opens.
inline constexpr ResourceID kEditImageFeedbackDialogView{137270};

/// On the session: whether the user has used online image editing yet.
class IEditImageFirstUseFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91321};

    [[nodiscard]] virtual bool Get() const = 0;
    virtual void Set(bool used) = 0;
};

/// On the session: whether the user is to be asked for feedback on image editing.
class IFeedbackPromptState : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143458};

    /// The user gave feedback.
    [[nodiscard]] virtual bool GetSubmitted() const = 0;
    virtual void SetSubmitted(bool submitted) = 0;
    /// A prompt is due: it opens when the feedback task next runs.
    [[nodiscard]] virtual bool GetPromptDue() const = 0;
    virtual void SetPromptDue(bool due) = 0;
    /// How often the user was prompted.
    [[nodiscard]] virtual int32_t GetPromptCount() const = 0;
    virtual void SetPromptCount(int32_t count) = 0;
};

/// A utility: the host's feedback service, to which the feedback dialog sends what the user entered.
class IFeedbackService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143460};

    virtual void Prepare() = 0;
    virtual void Send(const TySDMEvent& event) = 0;
};

/// On the session: the task that opens the image-editing feedback dialog once its delay has passed.
class IFeedbackIdleTask : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143461};

    virtual void Start(uint32_t delayMilliseconds) = 0;
    virtual void Stop() = 0;
};
