/*
 * Checks that WriteFileWhole either leaves just the wanted file or says why not and leaves nothing
 * of its own behind. It returns an empty string on success and the reason otherwise. The tests
 * work in a folder of their own and look through it afterwards, so a leftover temporary file would
 * show.
 */
#include "drawing/export/PlanExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "support/Unprivileged.h"

namespace fs = std::filesystem;

namespace {

class WriteWhole : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test's name keep tests run in parallel apart.
    dir_ = fs::temp_directory_path() / ("gryx-write-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died may have left a folder of this name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // directory_iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(WriteWhole, WritesAndReplacesLeavingNothingElse) {
  const std::string path = (dir_ / "o.svg").string();
  EXPECT_EQ(WriteFileWhole(path, "first"), "");
  EXPECT_EQ(WriteFileWhole(path, "second"), "");
  EXPECT_EQ(Read(path), "second");
  EXPECT_EQ(Files(), std::vector<std::string>{"o.svg"});
}

TEST_F(WriteWhole, AFailureSaysWhyAndLeavesNoFile) {
  EXPECT_EQ(WriteFileWhole((dir_ / "none" / "o.nc").string(), "x"), "cannot be written: No such file or directory");
  // A folder already at the target's name must survive the failed write.
  fs::create_directory(dir_ / "o.plt");
  EXPECT_EQ(WriteFileWhole((dir_ / "o.plt").string(), "x"), "cannot be written: Is a directory");
  EXPECT_EQ(Files(), std::vector<std::string>{"o.plt"});
}

TEST_F(WriteWhole, AFolderThatCannotBeWrittenIsRefused) {
  // Root ignores permission bits, so the write below runs unprivileged, and such a caller must be
  // able to pass through this folder to reach the locked one.
  fs::permissions(dir_, fs::perms::all);
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string said = RunUnprivileged([&] { return WriteFileWhole((locked / "o.gcode").string(), "x"); });
  EXPECT_EQ(said, "cannot be written: Permission denied");
  EXPECT_TRUE(fs::is_empty(locked));
}

}  // namespace
