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
    // A preference on a boss without a subject changes silently.
    if (const InterfacePtr<ISubject> subject(preference); subject)
        subject->PostLazyNotification(iid);
}

/// One of the view preferences: a change is stored for undo and told to the workspace's lazy observers, and setting
/// what is already there changes nothing.
template <class Interface>
class ViewPreference : public CZqUnknown<Interface> {
public:
    using CZqUnknown<Interface>::CZqUnknown;

protected:
    // `Value` is deduced from both arguments, so the field and the new value must have exactly the
    // same type: bool with bool, int32_t with int32_t.
    template <class Value>
    void Change(Value& stored, Value value)
    {
        // Setting rulers shown when they are already shown ends here, with nothing dirtied and no
        // notification. Observers may therefore set a preference to its present value without
        // starting a new round.
        if (value == stored)
            return;
        // Comes before the assignment, while the field still holds the value that undo needs. The
        // `this->` is required because the base class depends on the template parameter.
        this->PreDirty();
        stored = value;
        // Posted after the new value is stored. The interface's ID tells observers which of the
        // workspace's preferences changed.
        Announce(this, Interface::kIID);
    }
};

// The pattern for the classes below: a field with its default, a plain getter, and a setter that
// goes through `Change`. A setter that wrote the field directly would skip both undo and
// notification.
class RulersViewPrefs final : public ViewPreference<IRulersViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetRulersShown() const override { return shown_; }
    void SetRulersShown(bool shown) override { Change(shown_, shown); }

private:
    bool shown_ = true;
};

class GuidesViewPrefs final : public ViewPreference<IGuidesViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetGuidesShown() const override { return shown_; }
    void SetGuidesShown(bool shown) override { Change(shown_, shown); }

private:
    bool shown_ = true;
};

class FrameEdgesViewPrefs final : public ViewPreference<IFrameEdgesViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetFrameEdgesShown() const override { return shown_; }
    void SetFrameEdgesShown(bool shown) override { Change(shown_, shown); }

private:
    bool shown_ = true;
};

class BaselineGridViewPrefs final : public ViewPreference<IBaselineGridViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetBaselineGridShown() const override { return shown_; }
    void SetBaselineGridShown(bool shown) override { Change(shown_, shown); }

private:
    // Off until the user asks for it, unlike rulers, guides and frame edges, which start out
    // shown.
    bool shown_ = false;
};

// Holds an integer where its neighbours hold a bool. Any number is stored as given, and going from
// 1 to 2 counts as a change and is announced.
class SmartGuidesViewPrefs final : public ViewPreference<ISmartGuidesViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] int32_t GetSmartGuidesShown() const override { return shown_; }
    void SetSmartGuidesShown(int32_t shown) override { Change(shown_, shown); }

private:
    int32_t shown_ = 1;
};

class TextEditingPrefs final : public ViewPreference<ITextEditingPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetHiddenCharactersShown() const override { return shown_; }
    void SetHiddenCharactersShown(bool shown) override { Change(shown_, shown); }

private:
    bool shown_ = false;
};

// Two independent settings share one interface and so one notification ID. An observer can't tell
// from the ID which of them changed and has to read both.
class EditorialViewPrefs final : public ViewPreference<IEditorialViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetParagraphBreakMarksShown() const override { return marks_; }
    void SetParagraphBreakMarksShown(bool shown) override { Change(marks_, shown); }
    [[nodiscard]] bool GetDepthRulerShown() const override { return ruler_; }
    void SetDepthRulerShown(bool shown) override { Change(ruler_, shown); }

private:
    bool marks_ = false;
    bool ruler_ = true;
};

// The sense is reversed here: true means hidden, so the default of false leaves notes visible.
class NotesViewPrefs final : public ViewPreference<INotesViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetNotesHidden() const override { return hidden_; }
    void SetNotesHidden(bool hidden) override { Change(hidden_, hidden); }

private:
    bool hidden_ = false;
};

class TrackChangesViewPrefs final : public ViewPreference<ITrackChangesViewPrefs> {
public:
    using ViewPreference::ViewPreference;

    [[nodiscard]] bool GetTrackChangesShown() const override { return shown_; }
    void SetTrackChangesShown(bool shown) override { Change(shown_, shown); }

private:
    bool shown_ = false;
};

// All the preferences sit on the one workspace boss and are found there by their interfaces. A new
// preference class has no effect until it is listed here.
const AddIn kViewPreferencesOnWorkspace{kSessionWorkspaceBoss,
                                        {Implementation<RulersViewPrefs>(), Implementation<GuidesViewPrefs>(),
                                         Implementation<FrameEdgesViewPrefs>(), Implementation<BaselineGridViewPrefs>(),
                                         Implementation<SmartGuidesViewPrefs>(), Implementation<TextEditingPrefs>(),
                                         Implementation<EditorialViewPrefs>(), Implementation<NotesViewPrefs>(),
                                         Implementation<TrackChangesViewPrefs>()}};

} // namespace
