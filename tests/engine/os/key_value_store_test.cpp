/*
 * Tests the store that keeps the player's progress against damaged files, full disks and being
 * killed in the middle of a save. Opened reads the file into a new store and so stands for a fresh
 * launch; Save does the same, changes one key and writes it back. What cannot be parsed is moved
 * aside under a new name, while a path that cannot be read at all is left alone and blocks saving.
 * The last two tests cover the append and the folder lock from the file helpers.
 */
#include "engine/os/key_value_store.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

class KeyValueStoreTest : public testing::Test {
 protected:
  KeyValueStore Opened() const {
    KeyValueStore store;
    store.Open(file);
    return store;
  }

  bool Save(std::string value) const {
    KeyValueStore store = Opened();
    store.SetString("progress", std::move(value));
    return store.Save();
  }

  TempFolder folder;
  Path file = folder / "prefs.json";
  Log::Capture log;
};

TEST_F(KeyValueStoreTest, KeepsTextsFromOneLaunchToTheNext) {
  // No file yet is the normal first launch: an empty text and, as the last check shows, no error.
  EXPECT_EQ(Opened().GetString("progress"), "");
  EXPECT_TRUE(Save("{\"name\":\"Zoë\"}"));

  // The value is itself JSON but is stored as a plain text, so its quotes are escaped.
  EXPECT_EQ(ReadFile(file), R"({"progress":"{\"name\":\"Zoë\"}"})");
  EXPECT_EQ(Opened().GetString("progress"), "{\"name\":\"Zoë\"}");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Each save took time in the square of the keys: a store this large took hours.
TEST_F(KeyValueStoreTest, SavesAStoreOfAQuarterMillionKeys) {
  KeyValueStore store = Opened();
  // The padding to six digits makes the order of the keys as text the same as their order as
  // numbers.
  for (int key = 0; key < 250'000; ++key) store.SetString(fmt::format("k{:06}", key), "v");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Opened().GetString("k249999"), "v");
  EXPECT_TRUE(ReadFile(file)->starts_with(R"({"k000000":"v","k000001":"v",)"));
}

TEST_F(KeyValueStoreTest, KeepsEveryUnreadableFileAsideAndWhatReads) {
  const struct {
    const char* text;
    const char* kept;
    const char* keptAs;
  } cases[] = {{R"({"progress":"cut)", "", "prefs.json.corrupt"},
               {R"({"progress":"a","level":3,"more":{}})", "a", "prefs.json.corrupt.2"},
               {"[]", "", "prefs.json.corrupt.3"},
               {"", "", "prefs.json.corrupt.4"}};
  // The files set aside are left in place from round to round, so each new one has to take the
  // next free number.
  for (const auto& c : cases) {
    folder.Write("prefs.json", c.text);
    EXPECT_EQ(Opened().GetString("progress"), c.kept) << c.text;
    EXPECT_TRUE(Save("new"));
    EXPECT_EQ(ReadFile(folder / c.keptAs), c.text);
  }
  // Save opens the store a second time in every round; five errors in all show that those openings
  // do not complain again each time.
  EXPECT_EQ(log.Errors().size(), std::size(cases) + 1);
}

// As an odd member of another type does, and with the rest of the file kept aside.
TEST_F(KeyValueStoreTest, AValueItCannotReadCostsOnlyItself) {
  // The 63 nested arrays are valid JSON within the depth limit. They are dropped because the store
  // holds texts and nothing else.
  const std::string odd[] = {"1e999",
                             std::string(5000, '9'),
                             std::string(100, '[') + std::string(100, ']'),
                             std::string(63, '[') + std::string(63, ']'),
                             "\"caf\xe9\"",
                             R"("\ud800")"};
  for (const std::string& value : odd) {
    // The odd value stands between two good ones, so reading has to pick up again after it.
    const std::string text = R"({"progress":"a","odd":)" + value + R"(,"level":"7"})";
    folder.Write("prefs.json", text);
    const KeyValueStore store = Opened();
    EXPECT_EQ(store.GetString("progress"), "a") << value.substr(0, 8);
    EXPECT_EQ(store.GetString("level"), "7");
    EXPECT_EQ(ReadFile(folder / "prefs.json.corrupt"), text);
    // Nothing was saved here: opening alone has written back what could be read, with the keys in
    // order.
    EXPECT_EQ(ReadFile(file), R"({"level":"7","progress":"a"})");
    // Frees the name, so that the next round's file is again called .corrupt without a number.
    std::filesystem::remove(folder / "prefs.json.corrupt");
  }
}

// Sparse, so that they take no room; the larger is more than there is memory to read. No save
// is ever so large, and one left in place would cost every later launch its progress.
TEST_F(KeyValueStoreTest, MovesAsideAFileFarLargerThanAnySave) {
  // The smaller size is one byte over 16 MiB.
  for (const std::uintmax_t size : {(16ull << 20) + 1, 1ull << 40}) {
    std::filesystem::resize_file(folder.Write("prefs.json", "{"), size);
    EXPECT_TRUE(Save("new")) << size;
    // ASSERT, because file_size below throws if the file is missing.
    ASSERT_TRUE(FileExists(folder / "prefs.json.corrupt"));
    EXPECT_EQ(std::filesystem::file_size(folder / "prefs.json.corrupt"), size);
    EXPECT_EQ(Opened().GetString("progress"), "new");
    std::filesystem::remove(folder / "prefs.json.corrupt");
  }
  EXPECT_TRUE(log.Contains("far larger than any save"));
}

// Such a file may hold good progress, which a later launch can read.
TEST_F(KeyValueStoreTest, NeverSavesOverAFileThatCannotBeRead) {
  const std::function<void()> unreadable[] = {
      [&] { std::filesystem::create_directory(file); },
      [&] { std::filesystem::create_symlink(file.filename(), file); }};
  for (const auto& make : unreadable) {
    make();
    EXPECT_EQ(Opened().GetString("progress"), "");
    EXPECT_FALSE(Save("new"));
    // One entry means that neither a draft nor a copy set aside was left next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
    EXPECT_TRUE(log.Contains("Cannot read"));
    std::filesystem::remove(file);
  }
}

TEST_F(KeyValueStoreTest, AFullDiskLosesNothing) {
  Save("old");
  KeyValueStore store = Opened();
  store.SetString("progress", std::string(5000, 'n'));
  // No room, room for a few bytes, and room for most of the 5000 characters, so the write fails at
  // different points.
  for (const size_t room : {0, 10, 4096}) {
    {
      const FullDisk disk(room);
      EXPECT_FALSE(store.Save());
    }
    // Read by a new store, since the one that failed to save still holds the new value in memory.
    EXPECT_EQ(Opened().GetString("progress"), "old");
    EXPECT_THAT(folder.Files(), ElementsAre("prefs.json"));
  }
  EXPECT_TRUE(log.Contains("Cannot save"));

  // The same store succeeds once there is room, so a failed save has not lost the change.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Opened().GetString("progress").size(), 5000u);
}

TEST_F(KeyValueStoreTest, ALimitOnFileSizesFailsTheSaveAndEndsNothing) {
  Save("old");
  for (const rlim_t limit : {0, 16}) {
    // The limit and the signal handling belong to the whole process, so they are set in a child
    // that reports through its exit code.
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // As a fresh program has it once its main has begun.
      std::signal(SIGXFSZ, SIG_DFL);
      FailWritesRatherThanDie();
      const rlimit small{limit, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &small);
      const std::error_code error = ReplaceFile(file, std::string(100, 'n'));
      // _exit skips the destructors and the rest of the tests, which belong to the parent.
      _exit(error == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    // A child ended by the signal has not exited, so WIFEXITED is checked before the code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << limit;
  }
  EXPECT_EQ(Opened().GetString("progress"), "old");
}

TEST_F(KeyValueStoreTest, AKillWhileSavingLeavesOneSaveWhole) {
  // Different letters and lengths, so a cut or mixed file equals neither.
  const std::string saves[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
  Save(saves[0]);
  Random random;
  for (int round = 0; round < 30; ++round) {
    KeyValueStore store = Opened();
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // Endless in the child, where saver is 0 and only the kill stops it; in the parent the loop
    // does not run at all.
    for (unsigned i = 0; saver == 0; ++i) {
      store.SetString("progress", saves[i % 2]);
      store.Save();
    }
    // A random wait of under 20 milliseconds lets the kill fall at a different point of a save in
    // each round.
    usleep(random.Range(0, 20'000));
    kill(saver, SIGKILL);
    // Also releases the process id, so that the draft's owner no longer counts as running.
    waitpid(saver, nullptr, 0);

    const std::string found = Opened().GetString("progress");
    ASSERT_TRUE(found == saves[0] || found == saves[1]) << "round " << round;
  }
  // The killed savers' drafts go with the next save, and not a live one's.
  const Path live = folder.Write(fmt::format("prefs.json.{}.tmp", getppid()), "x");
  EXPECT_TRUE(Save("last"));
  EXPECT_THAT(folder.Files(), ElementsAre("prefs.json", live.filename()));
}

TEST(Files, AnAppendThatDoesNotFitLeavesNoHalfLine) {
  const TempFolder folder;
  const Path file = folder.Write("lines", "first\n");
  {
    // The line would take the file from 6 bytes to 13, past the 9 allowed. Any part that was
    // written has to be cut off again, or the next line would be joined to it.
    const FullDisk disk(9);
    EXPECT_TRUE(AppendToFile(file, "second\n"));
  }
  EXPECT_FALSE(AppendToFile(file, "third\n"));
  EXPECT_EQ(ReadFile(file), "first\nthird\n");
}

TEST(Files, AFolderIsHeldByOneAtATimeAndFreedWhenItsHolderIsKilled) {
  const TempFolder folder;
  // Takes the lock for a moment and lets it go at once, so asking does not keep the folder.
  const auto isFree = [&] { return !FolderLock(folder.GetPath()).IsHeldElsewhere(); };
  {
    const FolderLock first(folder.GetPath());
    EXPECT_FALSE(first.IsHeldElsewhere());
    // A second lock is refused even within the same process.
    EXPECT_FALSE(isFree());
  }
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    // The parent may be looking just as this one begins.
    std::optional<FolderLock> lock;
    do {
      lock.emplace(folder.GetPath());
    } while (lock->IsHeldElsewhere());
    // Holds the lock until the kill. No destructor runs then, so the system itself has to release
    // it.
    pause();
  }
  while (isFree()) usleep(1000);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(isFree());
}

}  // namespace
}  // namespace Ostrel
