/*
 * Saves settings through a store in a scratch folder, then opens the folder anew to see what
 * really reached the disk. The fixture owns the one open store, which the tests reach through
 * store(), and reopen replaces it. Several tests change store.db behind the store's back, by SQL
 * or as a plain file, to tell what a flush wrote from what the store remembers.
 */
#include "engine/storage/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>

#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"
#include "scratch_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    Store& reopen() {
        // The old store must go first, because a folder in use is refused. Changes that were not
        // flushed are lost with it.
        current.reset();
        return current.emplace(folder.path());
    }
    // The connection is a temporary, so it is closed again when the statement ends.
    void tamper(const char* sql) { Database(folder / "store.db", Database::Access::ReadWrite).execute(sql); }

    ScratchFolder folder;
    std::optional<Store> current{folder.path()};
};

TEST_F(Storage, KeepsExactlyWhatWasFlushed) {
    store().setInt("balls", INT_MIN);
    store().setFloat("gain", 0.2f);
    store().setDouble("clock", 1e15 / 7);
    ASSERT_TRUE(store().flush());
    store().setInt("balls", 5);
    store().setInt("late", 1);
    EXPECT_EQ(store().getInt("balls"), 5);

    reopen();
    EXPECT_EQ(store().getInt("balls"), INT_MIN);
    EXPECT_EQ(store().getFloat("gain"), 0.2f);
    EXPECT_EQ(store().getDouble("clock"), 1e15 / 7);
    EXPECT_EQ(store().getInt("late", -3), -3);
}

TEST_F(Storage, AFlushWritesOnlyWhatChanged) {
    store().setInt("a", 1);
    store().flush();
    tamper("UPDATE settings SET value = 9");
    // This is the value the store already has, so only b is due for writing and the 9 put into the
    // file survives.
    store().setInt("a", 1);
    store().setInt("b", 2);
    store().flush();
    EXPECT_EQ(reopen().getInt("a"), 9);
}

TEST_F(Storage, ReadsValuesOfOtherTypesSafely) {
    store().setDouble("nan", NAN);
    store().flush();
    EXPECT_FALSE(store().number("nan"));
    // SQLite reads -9e999 as minus infinity. Numbers out of range are clamped and fractions cut
    // towards zero, so -2.7 gives -2; the blob holds the character 1 but must not pass for a
    // number.
    tamper(
        "INSERT INTO settings VALUES ('huge', 1e300), ('low', -9e999), ('part', -2.7), ('text', 'x'), ('blob', x'31')");

    reopen();
    EXPECT_EQ(store().getInt("huge"), INT_MAX);
    EXPECT_EQ(store().getFloat("huge"), FLT_MAX);
    EXPECT_EQ(store().getInt("low"), INT_MIN);
    EXPECT_EQ(store().getInt("part"), -2);
    for (const char* key : {"nan", "text", "blob"}) EXPECT_EQ(store().getInt(key, 7), 7) << key;
}

TEST_F(Storage, MovesEachDamagedFileAsideAndStartsAfresh) {
    // In turn: no database at all, a database cut short, and a sound database without the expected
    // table.
    const std::function<void()> damages[] = {
        [&] { folder.write("store.db", std::string(5000, 'x')); },
        [&] { std::filesystem::resize_file(folder / "store.db", 4500); },
        [&] { tamper("ALTER TABLE settings RENAME TO other"); },
    };
    for (int count = 0; const auto& damage : damages) {
        store().setInt("a", 1);
        store().flush();
        ASSERT_EQ(reopen().getInt("a"), 1);
        // The store is closed first, so that the damage is done to a file that nobody has open.
        current.reset();
        damage();
        const auto size = std::filesystem::file_size(folder / "store.db");

        testing::internal::CaptureStderr();
        EXPECT_FALSE(reopen().number("a"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged"));
        // The damaged file keeps its size under a new name, and the number at its end rises from 1
        // to 3, so no earlier one is overwritten.
        EXPECT_EQ(std::filesystem::file_size(folder / "store.db.damaged-" + std::to_string(++count)), size);
    }
}

TEST_F(Storage, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    store().setInt("a", 1);
    store().flush();
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Lowering just the soft limit lets the test raise it again afterwards.
    const rlimit full{1000, room.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);

    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    store().setInt("b", 2);
    EXPECT_FALSE(store().flush());
    // A second failure in a row must not add a second line to the log.
    EXPECT_FALSE(store().flush());
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);

    EXPECT_TRUE(store().flush());
    EXPECT_EQ(reopen().getInt("a"), 1);
    EXPECT_EQ(store().getInt("b"), 2);
}

TEST_F(Storage, AFlushSurvivesAKill) {
    // The child opens the same folder, so this process has to let go of it first.
    current.reset();
    const auto saveAndDie = [&] {
        reopen().setInt("a", 1);
        store().flush();
        // The kill runs no destructors, so what is found afterwards was written by the flush
        // alone.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(reopen().getInt("a"), 1);
}

TEST_F(Storage, RefusesAFolderThatIsInUse) {
    current.reset();
    // Stands in for another running game by holding the folder's lock. The fixture's own store was
    // closed above to free it.
    const FolderLock otherGame(folder.path());
    EXPECT_THAT([&] { reopen(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace engine
