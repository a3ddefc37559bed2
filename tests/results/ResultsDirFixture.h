#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "results/ResultsBook.h"

namespace kuvaro {

// A private directory standing where the game keeps its results file, and a book
// that reads and writes there.
class ResultsDirFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kuvaro-results-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
        book.ResultsDir = dir;
        book.Label_La = [this] { ++refreshes; };
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void WriteFile(const std::string& name, std::string_view bytes) {
        std::ofstream(dir + name, std::ios::binary).write(bytes.data(), bytes.size());
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dir + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int EntriesInDir() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir),
                                              std::filesystem::directory_iterator()));
    }

    // A load as the results dialog makes it, with the game's state of the moment.
    std::optional<std::string> Load(int32_t bonus = 0, int32_t seconds = 0) {
        return book.ReadResultFile({playerName, pendingRecordName, bonus, seconds});
    }

    std::string dir;
    ResultsBook book;
    int refreshes = 0;
    std::string playerName = "Ann";
    std::string pendingRecordName;
};

}  // namespace kuvaro
