/*
 * Tests that a file or folder is swapped for a finished draft or left as it was. Fill plays the
 * part of the code that writes the draft and can fail after its first file.
 */
#include "engine/os/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

// Writes "a" and then "b", or throws in between.
std::function<void(const Path&)> Fill(std::string text, bool failHalfway = false) {
  return [=](const Path& draft) {
    // These functions return an error code, so false means success.
    ASSERT_FALSE(ReplaceFile(draft / "a", text));
    if (failHalfway) throw std::runtime_error("halfway");
    ASSERT_FALSE(ReplaceFile(draft / "b", text));
  };
}

pid_t DeadProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, a finished child still occupies its process id and would look alive.
  waitpid(child, nullptr, 0);
  return child;
}

TEST(Files, AFolderIsReplacedWholeOrNotAtAll) {
  const TempFolder folder;
  const Path set = folder / "set";
  ASSERT_FALSE(ReplaceFolder(set, Fill("first")));
  // Not written by Fill, so c tells the outcomes apart: a failed replace leaves it, a finished one
  // removes it.
  folder.Write("set/c", "first");
  EXPECT_THROW(static_cast<void>(ReplaceFolder(set, Fill("second", true))), std::runtime_error);
  // The list also shows that the failed draft was cleared away.
  EXPECT_THAT(folder.Files(), ElementsAre("set/a", "set/b", "set/c"));
  EXPECT_EQ(ReadFile(set / "a"), "first");

  // A killed copy's draft goes with the next replace.
  folder.Write(fmt::format("set.{}.tmp/a", DeadProcess()), "killed");
  ASSERT_FALSE(ReplaceFolder(set, Fill("third")));
  EXPECT_THAT(folder.Files(), ElementsAre("set/a", "set/b"));
  EXPECT_EQ(ReadFile(set / "b"), "third");
}

TEST(Files, OnlyAFileOrAFolderIsReplaced) {
  const TempFolder folder;
  const Path pipe = folder / "pipe";
  // A pipe is neither file nor folder; renaming a draft over it would silently destroy it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const Path file = folder.Write("file", "old");
  EXPECT_EQ(ReplaceFile(pipe, "new"), std::errc::invalid_argument);
  EXPECT_EQ(ReplaceFile(folder.GetPath(), "new"), std::errc::is_a_directory);
  EXPECT_EQ(ReplaceFolder(pipe, Fill("new")), std::errc::invalid_argument);
  EXPECT_EQ(ReplaceFolder(file, Fill("new")), std::errc::not_a_directory);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  // No refused call may leave a draft behind.
  EXPECT_THAT(folder.Files(), ElementsAre("file", "pipe"));
  EXPECT_EQ(ReadFile(file), "old");
}

}  // namespace
}  // namespace Ostrel
