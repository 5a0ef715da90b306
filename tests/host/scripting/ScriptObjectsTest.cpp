/*
 * Runs short scripts against a document with two frames and checks what they answer, what they
 * change and how they fail. The fixture's Run gives a script's whole outcome, with code, message,
 * line and result, while Text gives its value as text. The checks then read frames, stories,
 * selection and undo history straight from the document. The scripts find the frames in the order
 * of their creation, so pageItems[0] is empty_ and pageItems[1] is text_. The last test needs no
 * document and parses file filter texts.
 */
#include "tests/host/scripting/ScriptingFixture.h"

#include "host/scripting/ScriptDocument.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IRulerUnits.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// The constructor makes two frames for each test, and each creation is an undo step, so a test
// starts with two steps in the history.
class ScriptObjectsTest : public ScriptingFixture {
protected:
    ScriptObjectsTest()
    {
        // ZqRect takes left, top, right, bottom, while scripts read and write top, left, bottom,
        // right: this frame reads as 24,72,48,144 in a script.
        empty_ = Frame({72, 24, 144, 48});
        // The given words make this a text frame with a story of 5 characters; a frame made
        // without them has no story and its kind is EMPTY.
        text_ = Frame({300, 100, 400, 150}, ZqString::Literal("words"));
    }

    // Reads the text from the document's own interface, so the check does not rest on the script
    // objects under test.
    [[nodiscard]] ZqString ContentOf(const UIDRef& frame) const
    {
        return InterfacePtr<IFrameContent>(frame)->GetContent();
    }
    // Asks the view afresh at each call, so a call after a script sees the selection that the
    // script left.
    [[nodiscard]] UIDList Selected() const { return view_->Selection()->GetItems(); }

    UIDRef empty_;
    UIDRef text_;
};

// The cases run in order on one document, and what a script changes stays for the next one. The
// case that sets the units therefore has to come after those that expect bounds in points.
TEST_F(ScriptObjectsTest, ScriptsReadTheFrontDocumentThroughItsObjects)
{
    // In the units case the frame's 24 and 48 points down become 24/12 = 2 and 48/12 = 4 picas,
    // and its 72 and 144 points across become 1 and 2 inches, which gives 2,1,4,2.
    const struct {
        const char* script;
        std::string expected;
    } cases[] = {
        {"app.documents.length", "1"},
        {"app.activeDocument.name", document_->GetName().GetUTF8String()},
        {"app.activeDocument === app.documents[0]", "true"},
        {"app.activeDocument.pages.length + ' ' + app.activeDocument.pages[0].name", "1 1"},
        {"app.activeDocument.pages[0].bounds.join()", "0,0,792,612"},
        {"app.activeDocument.spreads[0].pages[0] === app.activeDocument.pages[0]", "true"},
        {"app.activeDocument.pageItems.length", "2"},
        {"app.activeDocument.pageItems[0].geometricBounds.join()", "24,72,48,144"},
        {"var items = app.activeDocument.pageItems; items.itemByID(items[1].id) === items[1]", "true"},
        {"app.activeDocument.pageItems.itemByID(999999)", "null"},
        {"app.activeDocument.pageItems.item(1).parentStory.contents", "words"},
        {"app.activeDocument.pageItems[0].parentStory", "null"},
        {"app.activeDocument.pageItems[0].contentKind === ContentKinds.EMPTY", "true"},
        {"app.activeDocument.pageItems[0].parent === app.activeDocument.spreads[0]", "true"},
        {"app.activeDocument.stories.length + ' ' + app.activeDocument.stories[0].length", "1 5"},
        {"app.activeDocument.stories[0].textContainers[0] === app.activeDocument.pageItems[1]", "true"},
        // Each list finds its own kind of object by id: a story in the stories, none for a frame without text.
        {"var s = app.activeDocument.stories; s.itemByID(s[0].id) === s[0]", "true"},
        {"var d = app.activeDocument; d.stories.itemByID(d.pageItems[0].id)", "null"},
        {"var d = app.activeDocument; d.spreads[0].pageItems.itemByID(d.pageItems[1].id) === d.pageItems[1]", "true"},
        {"app.activeDocument.spreads[0].pageItems.itemByID(999999)", "null"},
        // The rulers' units are those of the bounds that scripts read.
        {"var view = app.activeDocument.viewPreferences; view.horizontalMeasurementUnits = MeasurementUnits.INCHES;"
         "view.verticalMeasurementUnits = MeasurementUnits.PICAS;"
         "app.activeDocument.pageItems[0].geometricBounds.join()",
         "2,1,4,2"},
        {"app.selection.length", "0"},
        // Objects tell their class by their constructor's name.
        {"var d = app.activeDocument; [app, d, d.pageItems, d.pageItems[0], d.pageItems[1], d.pageItems[0].parent,"
         "d.pages[0], d.stories[0], d.viewPreferences, new File('x')].map(function (o) { return o.constructor.name; })"
         ".join()",
         "Application,Document,PageItems,EmptyFrame,TextFrame,Spread,Page,Story,ViewPreference,File"},
        {"[typeof alert, typeof confirm, typeof prompt, typeof File.saveDialog].join()",
         "function,function,function,function"},
        {"var f = new File('reports/merged.pdf'); f.name + ' ' + (f.fsName.charAt(0) === '/')", "merged.pdf true"},
    };
    // Taken after the two frames were made, so the difference below comes from the scripts alone.
    // The units case sets both axes in one run, which makes one step and not two.
    const int32_t steps = UndoSteps();
    for (const auto& each : cases)
        EXPECT_EQ(Text(each.script), each.expected) << each.script;
    // Reading makes no step to undo; the units that one case changed do.
    EXPECT_EQ(UndoSteps(), steps + 1);
}

// The sample moves an empty frame by 10 points right and down: 72,24,144,48 becomes 82,34,154,58.
// The text frame keeps its place and is not selected.
TEST_F(ScriptObjectsTest, TheSampleScriptSelectsEveryEmptyFrameAndMovesIt)
{
    // Made after the text frame, so the script has to pass over a frame with text to reach this
    // one.
    const UIDRef second = Frame({500, 500, 520, 520});
    // Tests run in their source folder.
    std::ifstream file("../../../examples/scripts/move-empty-frames.js");
    std::stringstream script;
    script << file.rdbuf();
    // A file that does not open leaves the text empty, so it is the bounds below that tell whether
    // the sample really ran.
    const auto outcome = Run(script.str());
    ASSERT_EQ(outcome.code, 0) << outcome.message.encode() << " at line " << outcome.line;
    EXPECT_EQ(BoundsOf(empty_), (ZqRect{82, 34, 154, 58}));
    EXPECT_EQ(BoundsOf(second), (ZqRect{510, 510, 530, 530}));
    EXPECT_EQ(BoundsOf(text_), (ZqRect{300, 100, 400, 150}));
    EXPECT_EQ(Selected().Length(), 2);
    EXPECT_TRUE(Selected().Contains(empty_.GetUID()) && Selected().Contains(second.GetUID()));
}

// One run is one undo step, however many objects it changes, and undoing that step gives back the
// selection as well as the units, bounds and text.
TEST_F(ScriptObjectsTest, AScriptsChangesAreOneStepThatUndoTakesBackWhole)
{
    const int32_t before = UndoSteps();
    const auto outcome = Run("var doc = app.activeDocument;\n"
                             "doc.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.INCHES;\n"
                             "doc.pageItems[0].move([2, 10]);\n"
                             "doc.pageItems[1].geometricBounds = [0, 0, 100, 3];\n"
                             "doc.stories[0].contents = 'other words';\n"
                             "app.selection = doc.pageItems;\n");
    ASSERT_EQ(outcome.code, 0) << outcome.message.encode();
    // move's first argument is the new place of the top left corner, across and then down: 2
    // inches are 144 points, the 10 is in points already, and the size of 72 by 24 is kept.
    EXPECT_EQ(BoundsOf(empty_), (ZqRect{144, 10, 216, 34}));
    // The 3 is the right edge in inches, 3 * 72 = 216, and the 100 is the bottom edge, still in
    // points because the script changed the horizontal units alone.
    EXPECT_EQ(BoundsOf(text_), (ZqRect{0, 0, 216, 100}));
    EXPECT_EQ(ContentOf(text_), ZqString::Literal("other words"));
    EXPECT_EQ(Selected().Length(), 2);
    const auto history = FromSession<IUndoHistory>();
    // Has to hold before the name is asked for: index 0 is the latest step, which is the script's
    // only if the run added one.
    ASSERT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(history->GetUndoStepName(0, Target()).GetUTF8String(), "Run Script");

    // Going back one step leaves the two steps that made the frames, so the frames are still there
    // to be measured.
    history->Undo(1, Target());
    EXPECT_EQ(BoundsOf(empty_), (ZqRect{72, 24, 144, 48}));
    EXPECT_EQ(BoundsOf(text_), (ZqRect{300, 100, 400, 150}));
    EXPECT_EQ(ContentOf(text_), ZqString::Literal("words"));
    // The units belong to the database's root object; they were points before the script set
    // inches.
    EXPECT_EQ(InterfacePtr<IRulerUnits>(UIDRef(dataBase_, dataBase_->GetRootUID()))->GetHorizontalUnits(),
              MeasurementUnit::kPoints);
    EXPECT_EQ(Selected().Length(), 0);
}

// Each script moves the empty frame first, so there is a change to take back when it fails. The
// same checks follow each run, so each script also has to start from an untouched document.
TEST_F(ScriptObjectsTest, AScriptThatFailsLeavesTheDocumentAsItWasAndSaysWhere)
{
    const int32_t before = UndoSteps();
    const struct {
        const char* script;
        int line;
    } moveThenFail[] = {
        // It throws.
        {"app.activeDocument.pageItems[0].move(undefined, [5, 5]);\n"
         "app.activeDocument.stories[0].contents = 'gone';\n"
         "throw new Error('stopped here');\n",
         3},
        // A member refuses what it is given.
        {"app.activeDocument.pageItems[0].move(undefined, [5, 5]);\n"
         "\n"
         "app.activeDocument.pageItems[0].geometricBounds = 'wide';\n",
         3},
        // What it selected is given back too.
        {"app.selection = app.activeDocument.pageItems;\n"
         "app.activeDocument.pageItems[0].move(undefined, [5, 5]);\n"
         "app.activeDocument.pageItems[0].move(undefined, [5, 'five']);\n",
         3},
        // It recurses without end, which the function's own line reports.
        {"app.activeDocument.pageItems[0].move(undefined, [5, 5]);\n"
         "function deeper(n) { return deeper(n + 1) + 1; }\n"
         "deeper(0);\n",
         2},
    };
    for (const auto& [script, line] : moveThenFail) {
        const auto outcome = Run(script);
        EXPECT_NE(outcome.code, 0) << script;
        // Lines count from 1 and blank ones count too: the second script's bad bounds stand after
        // an empty line and are reported at 3.
        EXPECT_EQ(outcome.line, line) << script;
        EXPECT_EQ(BoundsOf(empty_), (ZqRect{72, 24, 144, 48})) << script;
        EXPECT_EQ(ContentOf(text_), ZqString::Literal("words")) << script;
        // A failed run adds no step, so a person finds nothing of it to undo.
        EXPECT_EQ(UndoSteps(), before) << script;
        EXPECT_EQ(Selected().Length(), 0) << script;
    }
    // The loop's outcomes are gone, so the throwing script runs once more. Explain puts the name
    // that it is given into the text.
    const auto thrown = Run(moveThenFail[0].script);
    EXPECT_EQ(engine_.Explain(thrown, u"move.js").encode(),
              "The script \"move.js\" failed at line 3: Error: stopped here");

    // The first line parses, so the syntax error belongs to the second one.
    const auto syntax = Run("var x = 1;\nvar = ;\n");
    EXPECT_EQ(syntax.code, JqCore::ErrorCode::kSyntax);
    EXPECT_EQ(syntax.line, 2);
}

// The frame is moved before the endless loop starts, so its bounds show that a run cut short is
// taken back like one that throws.
TEST_F(ScriptObjectsTest, AScriptThatRunsForEverIsEndedAtTheTimeLimit)
{
    // A short limit keeps the test quick, since the script always uses all of it.
    engine_.SetTimeLimit(std::chrono::milliseconds(200));
    const auto outcome = Run("app.activeDocument.pageItems[0].move(undefined, [5, 5]);\nfor (;;) {}\n");
    EXPECT_EQ(outcome.code, JqCore::ErrorCode::kTimeout);
    EXPECT_EQ(BoundsOf(empty_), (ZqRect{72, 24, 144, 48}));
    EXPECT_EQ(engine_.Explain(outcome, u"loop.js").encode(),
              "The script \"loop.js\" was ended: it ran for longer than 200 milliseconds.");
    // The alert names the limit in force.
    engine_.SetTimeLimit(MainScriptEngine::kTimeLimit);
    EXPECT_EQ(engine_.Explain(outcome, u"loop.js").encode(),
              "The script \"loop.js\" was ended: it ran for longer than 30 seconds.");
    // One second checks the singular word: a limit of whole seconds is told in seconds, one of 200
    // milliseconds in milliseconds. This limit also stays in force for the script below.
    engine_.SetTimeLimit(std::chrono::seconds(1));
    EXPECT_EQ(engine_.Explain(outcome, u"loop.js").encode(),
              "The script \"loop.js\" was ended: it ran for longer than 1 second.");
    // The engine runs the next script as any other.
    EXPECT_EQ(Text("app.activeDocument.pageItems.length"), "2");
}

// Each case fails, and a failed run is taken back whole, so the cases do not disturb one another:
// the inches that two of them set are gone before the next one runs.
TEST_F(ScriptObjectsTest, MembersRefuseValuesOfTheWrongKindWithTheirCodes)
{
    namespace Code = JqCore::ErrorCode;
    // Bounds of [10, 10, 5, 5] are proper numbers but put the bottom above the top, hence out of
    // range and not a bad argument. In inches 1e308 is finite, but times 72 it passes the largest
    // double, about 1.8e308. The two frames have the indexes 0 and 1, so item(2) is the first one
    // past the end.
    const struct {
        const char* script;
        int code;
    } cases[] = {
        {"app.activeDocument.pageItems[0].geometricBounds = 'wide'", Code::kBadArgument},
        {"app.activeDocument.pageItems[0].geometricBounds = [1, 2, 3]", Code::kBadArgument},
        {"app.activeDocument.pageItems[0].geometricBounds = [0, 0, 'a', 1]", Code::kBadArgument},
        {"app.activeDocument.pageItems[0].geometricBounds = [10, 10, 5, 5]", Code::kOutOfRange},
        {"app.activeDocument.pageItems[0].move()", Code::kMissingArgument},
        {"app.activeDocument.pageItems[0].move('there')", Code::kBadArgument},
        {"app.activeDocument.pageItems[0].move(undefined, [1, NaN])", Code::kBadArgument},
        // Finite in inches, but not in points.
        {"app.activeDocument.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.INCHES;"
         "app.activeDocument.pageItems[0].move(undefined, [1e308, 0])",
         Code::kOutOfRange},
        {"app.activeDocument.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.INCHES;"
         "app.activeDocument.pageItems[0].geometricBounds = [0, 0, 10, 1e308]",
         Code::kOutOfRange},
        {"app.activeDocument.pageItems[0].move(undefined, {x: 1})", Code::kBadArgument},
        {"app.activeDocument.pageItems.item(2)", Code::kOutOfRange},
        {"app.activeDocument.pageItems.item('first')", Code::kBadArgument},
        {"app.activeDocument.pageItems.itemByID()", Code::kMissingArgument},
        {"app.activeDocument.pageItems.itemByID(1.5)", Code::kBadArgument},
        {"app.activeDocument.pages.itemByID(1)", Code::kNotSupported},
        {"app.activeDocument.pageItems.length = 0", Code::kReadOnly},
        {"app.activeDocument.name = 'other'", Code::kReadOnly},
        {"app.activeDocument.viewPreferences.horizontalMeasurementUnits = 99", Code::kBadArgument},
        {"app.activeDocument.viewPreferences.verticalMeasurementUnits = 'points'", Code::kBadArgument},
        {"app.activeDocument.stories[0].contents = 5", Code::kBadArgument},
        {"app.selection = 5", Code::kBadArgument},
        {"app.selection = [app.activeDocument.pages[0]]", Code::kGeneral},
        {"new File(5)", Code::kBadArgument},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Run(each.script).code, each.code) << each.script;
    // Checked once after the whole table: a change that a case left behind would show here.
    EXPECT_EQ(BoundsOf(empty_), (ZqRect{72, 24, 144, 48}));
    EXPECT_EQ(UndoSteps(), 2); // the two frames' creation, and nothing else
}

// Every member that takes a value, given values of every kind: each answers or throws one of the core's codes.
TEST_F(ScriptObjectsTest, EveryMemberTakesValuesOfEveryKindWithoutHarm)
{
    // The values are pieces of script text, so app and new File() are real objects when the script
    // runs. Thirteen values in twelve uses make 156 scripts.
    const char* const values[] = {"undefined", "null",   "true", "-1",  "NaN",          "1e308",     "'text'",
                                  "[]",        "[1, 2]", "{}",   "app", "[0, 0, 1, 1]", "new File()"};
    const char* const uses[] = {
        "doc.pageItems[0].geometricBounds = %",
        "doc.pageItems[0].move(%)",
        "doc.pageItems[0].move(undefined, %)",
        "doc.pageItems[0].move(%, %)",
        "doc.pageItems.item(%)",
        "doc.pageItems.itemByID(%)",
        "doc.stories[0].contents = %",
        "doc.viewPreferences.horizontalMeasurementUnits = %",
        "doc.selection = %",
        "app.selection = %",
        "doc.pages[0].bounds = %",
        "new File(%).fsName",
    };
    // 0 belongs here because some values suit some uses, such as [0, 0, 1, 1] as bounds. A code
    // outside the set, such as the one for the time limit, fails the test.
    const std::set<int> codes{0,
                              JqCore::ErrorCode::kGeneral,
                              JqCore::ErrorCode::kBadArgument,
                              JqCore::ErrorCode::kMissingArgument,
                              JqCore::ErrorCode::kOutOfRange,
                              JqCore::ErrorCode::kReadOnly};
    // The scripts share one document and a run that succeeds keeps its change, so later values
    // meet frames that have already moved.
    for (const char* use : uses) {
        for (const char* value : values) {
            std::string script = std::string("var doc = app.activeDocument;\n") + use;
            // Searches from the start until no % is left, so move(%, %) gets the value twice. The
            // loop ends because no value contains a % itself.
            for (auto at = script.find('%'); at != std::string::npos; at = script.find('%'))
                script.replace(at, 1, value);
            const auto outcome = Run(script);
            EXPECT_TRUE(codes.contains(outcome.code))
                << script << ": " << outcome.code << " " << outcome.message.encode();
        }
    }
    // The frames are still there, whatever their bounds became.
    EXPECT_EQ(Text("app.activeDocument.pageItems.length"), "2");
}

// What a script selects is read back both through the script and from the view, so the two have to
// agree.
TEST_F(ScriptObjectsTest, TheSelectionIsTheFrontViewsAndTakesOnlyThatDocumentsItems)
{
    EXPECT_EQ(Text("app.selection = app.activeDocument.pageItems; app.selection.length"), "2");
    EXPECT_EQ(Selected().Length(), 2);
    // Item 1 of the document comes out at index 0, because the new list takes the place of the two
    // items selected before.
    EXPECT_EQ(Text("app.selection = [app.activeDocument.pageItems[1]]; app.selection[0].id"),
              std::to_string(static_cast<uint32_t>(text_.GetUID())));
    EXPECT_EQ(Text("app.selection = null; app.selection.length"), "0");
    EXPECT_EQ(Selected().Length(), 0);

    // A document that no view shows has no selection to set.
    IDocument* other = list_->New();
    // Gives the scripts below an item of the other document to try; an empty list would name none.
    FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*other)), {0, 0, 10, 10});
    // The first document is shown, but the items are not its own; the second owns the items, but
    // no view shows it. Either reason alone is enough for the refusal.
    EXPECT_EQ(Run("app.documents[0].selection = app.documents[1].pageItems").code, JqCore::ErrorCode::kGeneral);
    EXPECT_EQ(Run("app.documents[1].selection = app.documents[1].pageItems").code, JqCore::ErrorCode::kGeneral);
    EXPECT_EQ(Selected().Length(), 0);
}

// The objects are kept in globals so that later runs can use them after what they stand for has
// gone.
TEST_F(ScriptObjectsTest, ObjectsOfAClosedDocumentOrARemovedItemAreInvalid)
{
    // The closing 0 is the script's value; without it that would be the story object.
    ASSERT_EQ(Run("globalThis.doc = app.activeDocument; globalThis.item = doc.pageItems[0];"
                  "globalThis.story = doc.stories[0]; 0")
                  .code,
              0);
    // Removing the item makes that one object invalid, while the document goes on answering with
    // one item left.
    ASSERT_EQ(Run("item.remove()").code, 0);
    EXPECT_EQ(Run("item.geometricBounds").code, JqCore::ErrorCode::kInvalidObject);
    EXPECT_EQ(Run("item.remove()").code, JqCore::ErrorCode::kInvalidObject);
    EXPECT_EQ(Text("doc.pageItems.length"), "1");

    // The view lets go of the document first, so that it does not show one that is closed.
    view_->ShowDocument(nullptr);
    list_->Close(*document_);
    for (const char* script : {"doc.name", "doc.pageItems", "story.contents", "item.move([0, 0])"})
        EXPECT_EQ(Run(script).code, JqCore::ErrorCode::kInvalidObject) << script;
    // The application object hangs on no document, so it still answers after the last one is
    // closed.
    EXPECT_EQ(Text("app.documents.length + ' ' + app.activeDocument"), "0 null");
}

// A list searches beneath its owner at any depth and nowhere else: the grouped text frame is found
// from the group, the spread and the document, but the group's list finds neither a frame outside
// it nor the group itself.
TEST_F(ScriptObjectsTest, AGroupsItemsAreFoundByIDBeneathItAlone)
{
    UIDList both(dataBase_);
    both.Append(empty_.GetUID());
    both.Append(text_.GetUID());
    const UIDRef group = DocumentModel::GroupItems(both);
    ASSERT_TRUE(group);
    // Made after the grouping, so it lies beside the group and not in it.
    const UIDRef outside = Frame({500, 500, 520, 520});
    const auto idOf = [](const UIDRef& item) { return std::to_string(static_cast<std::uint32_t>(item.GetUID())); };
    const std::string id = idOf(text_);
    const std::string g = "var g = app.activeDocument.pageItems.itemByID(" + idOf(group) + "); ";
    // The cases hold pointers to these characters, so the strings have to live until ExpectAnswers
    // has run.
    const std::string scripts[] = {
        g + "g.constructor.name + ' ' + g.pageItems.length",
        g + "g.pageItems.itemByID(" + id + ").id",
        g + "g.pageItems.itemByID(" + idOf(outside) + ")",
        g + "g.pageItems.itemByID(" + idOf(group) + ")",
        // The spread's and the document's find it inside the group too.
        "app.activeDocument.spreads[0].pageItems.itemByID(" + id + ").id",
        "app.activeDocument.pageItems.itemByID(" + id + ").id",
    };
    const Answer cases[] = {
        {scripts[0].c_str(), "Group 2"}, {scripts[1].c_str(), id.c_str()}, {scripts[2].c_str(), "null"},
        {scripts[3].c_str(), "null"},    {scripts[4].c_str(), id.c_str()}, {scripts[5].c_str(), id.c_str()},
    };
    ExpectAnswers(cases);
}

// A script may keep the view's preferences in a global past its document's life: they answer "Object is invalid".
TEST_F(ScriptObjectsTest, ViewPreferencesKeptPastTheirDocumentAreInvalid)
{
    // Declared outside the block so that it outlasts the document object it came from.
    JqCore::RefPtr<JqCore::LiveObject> kept;
    {
        auto document = JqCore::RefPtr<ScriptDocument>::make(list_->Watch(*document_));
        JqCore::Variant view;
        ASSERT_EQ(document->get(u"viewPreferences", view), 0);
        kept = JqCore::RefPtr<JqCore::LiveObject>(view.getLiveObject());
        // Asked again, the document object has to hand out the same preferences object and not a
        // second one.
        JqCore::Variant again;
        ASSERT_EQ(document->get(u"viewPreferences", again), 0);
        EXPECT_EQ(again.getLiveObject(), kept.get());
    }
    JqCore::Variant units;
    // The script's document object has been let go here, but the document is open, so the
    // preferences still answer.
    EXPECT_EQ(kept->get(u"horizontalMeasurementUnits", units), 0);
    view_->ShowDocument(nullptr);
    list_->Close(*document_);
    EXPECT_EQ(kept->get(u"horizontalMeasurementUnits", units), JqCore::ErrorCode::kInvalidObject);
    EXPECT_EQ(kept->put(u"verticalMeasurementUnits", JqCore::Variant(0)), JqCore::ErrorCode::kInvalidObject);
}

// Commas part the entries of a filter text, a colon parts an entry's name from its patterns, and
// semicolons part the patterns. Without a colon the text serves as name and pattern at once.
// Extensions come out with their dot and in small letters, *.PNG as .png. An entry with no
// extensions lists every file, and empty entries are dropped.
TEST(ScriptFileFilterTest, FiltersNameTheirExtensions)
{
    const struct {
        const char16_t* text;
        std::vector<ScriptFileFilter> expected;
    } cases[] = {
        {u"PDF Files:*.pdf", {{u"PDF Files", {".pdf"}}}},
        {u"Images:*.PNG;*.jpg, All Files:*.*", {{u"Images", {".png", ".jpg"}}, {u"All Files", {}}}},
        {u"*.txt", {{u"*.txt", {".txt"}}}},
        // A pattern that is no plain extension cannot filter here: every file is listed.
        {u"Odd:*.a*b;report?.txt", {{u"Odd", {}}}},
        {u"", {}},
        {u",,", {}},
    };
    for (const auto& each : cases) {
        const auto parsed = ParseScriptFileFilter(each.text);
        // Has to stop on a different count, because the loop below reads both lists by the same
        // index.
        ASSERT_EQ(parsed.size(), each.expected.size()) << JqCore::String(each.text).encode();
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            EXPECT_EQ(parsed[i].name, each.expected[i].name);
            EXPECT_EQ(parsed[i].extensions, each.expected[i].extensions);
        }
    }
}

} // namespace
