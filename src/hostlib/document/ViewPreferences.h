#pragma once

// What layout views show besides their frames, as preferences on a preference workspace (`IPreferenceWorkspace`).
// The workspace's subject tells its lazy observers of a change under the changed preference's interface id.

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IRulersViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{2049};

    [[nodiscard]] virtual bool GetRulersShown() const = 0;
    virtual void SetRulersShown(bool shown) = 0;
};

class IGuidesViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1304};

    [[nodiscard]] virtual bool GetGuidesShown() const = 0;
    virtual void SetGuidesShown(bool shown) = 0;
};

class IFrameEdgesViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1333};

    [[nodiscard]] virtual bool GetFrameEdgesShown() const = 0;
    virtual void SetFrameEdgesShown(bool shown) = 0;
};

class IBaselineGridViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1316};

    [[nodiscard]] virtual bool GetBaselineGridShown() const = 0;
    virtual void SetBaselineGridShown(bool shown) = 0;
};

/// The session's: whether smart guides show while items are moved or drawn; 0 for none.
class ISmartGuidesViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{24328};

    [[nodiscard]] virtual int32_t GetSmartGuidesShown() const = 0;
    virtual void SetSmartGuidesShown(int32_t shown) = 0;
};

class ITextEditingPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{580};

    /// Spaces, tabs and breaks show as marks in text.
    [[nodiscard]] virtual bool GetHiddenCharactersShown() const = 0;
    virtual void SetHiddenCharactersShown(bool shown) = 0;
};

/// The session's: the marks and the ruler of the story editor.
class IEditorialViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{41604};

    [[nodiscard]] virtual bool GetParagraphBreakMarksShown() const = 0;
    virtual void SetParagraphBreakMarksShown(bool shown) = 0;
    [[nodiscard]] virtual bool GetDepthRulerShown() const = 0;
    virtual void SetDepthRulerShown(bool shown) = 0;
};

/// The session's: notes in text are hidden.
class INotesViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{42099};

    [[nodiscard]] virtual bool GetNotesHidden() const = 0;
    virtual void SetNotesHidden(bool hidden) = 0;
};

/// The session's: tracked changes show in text.
class ITrackChangesViewPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{42024};

    [[nodiscard]] virtual bool GetTrackChangesShown() const = 0;
    virtual void SetTrackChangesShown(bool shown) = 0;
};
