// What layout views show besides their frames, kept for the session on its workspace: the View menu's options, which
// the application bar shows and changes through the same actions.
#include "hostlib/document/ViewPreferences.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"

namespace {

/// Tells the workspace's lazy observers that the preference `iid` of `preference` has changed.
void Announce(IZqUnknown* preference, ZqIID iid)
{
    if (const InterfacePtr<ISubject> subject(preference); subject)
        subject->PostLazyNotification(iid);
}

class RulersViewPrefs final : public CZqUnknown<IRulersViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetRulersShown() const override { return shown_; }
    void SetRulersShown(bool shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    bool shown_ = true;
};

class GuidesViewPrefs final : public CZqUnknown<IGuidesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetGuidesShown() const override { return shown_; }
    void SetGuidesShown(bool shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    bool shown_ = true;
};

class FrameEdgesViewPrefs final : public CZqUnknown<IFrameEdgesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetFrameEdgesShown() const override { return shown_; }
    void SetFrameEdgesShown(bool shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    bool shown_ = true;
};

class BaselineGridViewPrefs final : public CZqUnknown<IBaselineGridViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetBaselineGridShown() const override { return shown_; }
    void SetBaselineGridShown(bool shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    bool shown_ = false;
};

class SmartGuidesViewPrefs final : public CZqUnknown<ISmartGuidesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetSmartGuidesShown() const override { return shown_; }
    void SetSmartGuidesShown(int32_t shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    int32_t shown_ = 1;
};

class TextEditingPrefs final : public CZqUnknown<ITextEditingPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetHiddenCharactersShown() const override { return shown_; }
    void SetHiddenCharactersShown(bool shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    bool shown_ = false;
};

class EditorialViewPrefs final : public CZqUnknown<IEditorialViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetParagraphBreakMarksShown() const override { return marks_; }
    void SetParagraphBreakMarksShown(bool shown) override { Change(marks_, shown); }
    [[nodiscard]] bool GetDepthRulerShown() const override { return ruler_; }
    void SetDepthRulerShown(bool shown) override { Change(ruler_, shown); }

private:
    void Change(bool& stored, bool shown)
    {
        if (shown == stored)
            return;
        PreDirty();
        stored = shown;
        Announce(this, kIID);
    }

    bool marks_ = false;
    bool ruler_ = true;
};

class NotesViewPrefs final : public CZqUnknown<INotesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetNotesHidden() const override { return hidden_; }
    void SetNotesHidden(bool hidden) override
    {
        if (hidden == hidden_)
            return;
        PreDirty();
        hidden_ = hidden;
        Announce(this, kIID);
    }

private:
    bool hidden_ = false;
};

class TrackChangesViewPrefs final : public CZqUnknown<ITrackChangesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetTrackChangesShown() const override { return shown_; }
    void SetTrackChangesShown(bool shown) override
    {
        if (shown == shown_)
            return;
        PreDirty();
        shown_ = shown;
        Announce(this, kIID);
    }

private:
    bool shown_ = false;
};

const AddIn kViewPreferencesOnWorkspace{kSessionWorkspaceBoss,
                                        {Implementation<RulersViewPrefs>(), Implementation<GuidesViewPrefs>(),
                                         Implementation<FrameEdgesViewPrefs>(), Implementation<BaselineGridViewPrefs>(),
                                         Implementation<SmartGuidesViewPrefs>(), Implementation<TextEditingPrefs>(),
                                         Implementation<EditorialViewPrefs>(), Implementation<NotesViewPrefs>(),
                                         Implementation<TrackChangesViewPrefs>()}};

} // namespace
