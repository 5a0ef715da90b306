/*
 * Tests the object database as a store: what survives saving, reopening, damage and the end of the
 * database itself. The fixture works on one file in a temporary folder, and SaveAndReopen swaps
 * the database for one read back from that file, so later reads test what was written. UIDs carry
 * over that swap, while interface pointers still belong to the old database. The closing tests put
 * a session database on the same file.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/database/Transaction.h"
#include "hostlib/object_model/ObjectModel.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr auto kNoteBoss = IdFromName<ClassID>("NoteBoss");
const BossClass kNote{kNoteBoss, {kIntegerValueImpl, kStringValueImpl}};
const DBUtils::Options kNotes{"NOTES"};

class DataBaseTest : public testing::Test {
protected:
    UID AddNote(int32_t number)
    {
        const auto note = dataBase_->NewObject<IIntegerValue>(kNoteBoss);
        note->Set(number);
        return GetUID(note);
    }

    void SaveAndReopen()
    {
        ASSERT_EQ(dataBase_->SaveAs(file_), kSuccess);
        dataBase_ = DBUtils::OpenDataBase(file_, kNotes).dataBase;
        ASSERT_TRUE(dataBase_);
    }

    // Declared before the database, so it is destroyed after it.
    ObjectModel model_;
    TempFolder folder_;
    TyFile file_{folder_ / "notes"};
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase(kNotes);
};

TEST_F(DataBaseTest, KeepsManyObjectsEvenThoseNeverAskedFor)
{
    constexpr int32_t kCount = 20'000;
    std::vector<UID> uids;
    for (int32_t i = 0; i < kCount; ++i)
        uids.push_back(AddNote(i));
    dataBase_->DeleteUID(uids.back());

    SaveAndReopen();
    // Touches a single object after reopening. The second save must still write out the thousands
    // that were never instantiated.
    SetData<IStringValue>(dataBase_->Instantiate(uids[1]), "edited");
    SaveAndReopen();

    for (int32_t i = 0; i < kCount - 1; ++i)
        ASSERT_EQ(GetData<IIntegerValue>(dataBase_->Instantiate(uids[i])), i);
    EXPECT_EQ(GetData<IStringValue>(dataBase_->Instantiate(uids[1])), "edited");
    EXPECT_FALSE(dataBase_->IsModified());
    EXPECT_FALSE(dataBase_->IsValidUID(uids.back()));
    // A deleted UID is not handed out again, even after saving and reopening.
    EXPECT_GT(AddNote(0), uids.back());
}

TEST_F(DataBaseTest, StaysModifiedUntilASaveToItsOwnFileSucceeds)
{
    AddNote(1);
    EXPECT_NE(dataBase_->Save(), kSuccess);
    EXPECT_EQ(dataBase_->SaveAs(TyFile(folder_ / "missing/notes")), kFileNotFoundError);
    // Saving a copy writes the file but neither adopts it as the database's own nor clears the
    // modified state.
    EXPECT_EQ(dataBase_->SaveACopy(file_), kSuccess);
    EXPECT_TRUE(dataBase_->IsModified());
    EXPECT_TRUE(dataBase_->GetSysFile().IsEmpty());

    EXPECT_EQ(dataBase_->SaveAs(file_), kSuccess);
    EXPECT_FALSE(dataBase_->IsModified());
}

TEST_F(DataBaseTest, RefusesEveryTruncatedOrAlteredFile)
{
    AddNote(1);
    SaveAndReopen();
    EXPECT_EQ(DBUtils::OpenDataBase(file_, {"OTHER"}).error, kUnknownFormatError);

    const std::string good = folder_.Read("notes");
    for (size_t i = 0; i < good.size(); ++i) {
        std::string altered = good;
        // Flips the lowest bit of byte i. The cut version holds the first i bytes, from an empty
        // file up to one byte short.
        altered[i] ^= 1;
        for (const std::string& bad : {altered, good.substr(0, i)})
            EXPECT_FALSE(DBUtils::OpenDataBase(TyFile(folder_.Write("bad", bad)), kNotes).dataBase) << i;
    }
}

TEST_F(DataBaseTest, AStateInAnotherFormatGivesTheDefault)
{
    const UID note = AddNote(1);
    SaveAndReopen();

    ModuleRecords laterVersion;
    // Puts a rectangle implementation under the integer's interface ID, so the stored integer
    // meets a reader of another format.
    const AddIn changedFormat{kNoteBoss, {kRectangleValueImpl.As(IIntegerValue::kIID)}, laterVersion};
    model_.RegisterClassTable(kHostPluginID, changedFormat);
    const ExpectedAssertions expected{"unreadable"};
    EXPECT_EQ(GetData<IRectangleValue>(dataBase_->Instantiate(note), IIntegerValue::kIID), kEmptyRect);
}

TEST_F(DataBaseTest, ReferencesAndHeldBossesOutliveItSafely)
{
    const UIDRef ref(dataBase_.get(), AddNote(1));
    const InterfacePtr<IIntegerValue> held(ref);
    // The reference no longer resolves, but the held pointer keeps its boss usable, now without a
    // UID or database.
    dataBase_.reset();

    EXPECT_FALSE(InterfacePtr<IIntegerValue>(ref));
    held->Set(2);
    EXPECT_EQ(GetUIDRef(held), UIDRef::gNull);
}

TEST_F(DataBaseTest, ASingletonSurvivesAnAbortAndARestart)
{
    {
        SessionDataBase session(file_);
        EXPECT_TRUE(session.IsColdStart());
        Transaction transaction;
        const auto note = session.QuerySingleton(kNoteBoss);
        // The singleton was created inside this transaction, yet the abort must not remove it: the
        // value set afterwards is saved and found on restart.
        transaction.Abort();
        SetData<IIntegerValue>(note, 42);
        EXPECT_EQ(session.Save(), kSuccess);
    }
    SessionDataBase session(file_);
    EXPECT_FALSE(session.IsColdStart());
    EXPECT_EQ(GetData<IIntegerValue>(session.QuerySingleton(kNoteBoss)), 42);
}

TEST_F(DataBaseTest, ADamagedSessionIsSetAsideAndStartsCold)
{
    folder_.Write("notes", "rubbish");
    SessionDataBase session(file_);
    EXPECT_TRUE(session.IsColdStart());
    EXPECT_NE(session.GetOpenError(), kSuccess);
    EXPECT_TRUE(session.QuerySingleton(kNoteBoss));
    EXPECT_EQ(session.Save(), kSuccess);
    // The unreadable file is kept under another name, so the new session can save to the original
    // path without losing it.
    EXPECT_EQ(folder_.Read("notes.damaged"), "rubbish");
}

} // namespace
