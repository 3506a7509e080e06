// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"
#include "engine/tips.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace qb {
namespace {
namespace fs = std::filesystem;

class Tips : public ::testing::Test {
  protected:
    void SetUp() override {
        root = qb::testing::freshScratchDir("qb-tips");
        data = root / "Quillbrook" / "data";
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(root); }

    void writeFile(const char* name, const std::string& content) {
        std::ofstream(data / name, std::ios::binary) << content;
    }
    // n tips "English k" / "Czech k".
    void writeTips(int n) {
        std::string text;
        for (int k = 1; k <= n; ++k)
            text += "English " + std::to_string(k) + "\r\nCzech " + std::to_string(k) + "\r\n";
        writeFile("tips.dat", text);
    }
    void writeIni(const std::string& line2, const std::string& line3) {
        writeFile("ini.dat", "Name\r\n" + line2 + "\r\n" + line3 + "\r\nfour\r\nfive\r\n");
    }
    std::string ini() const { return readFileBytes(data / "ini.dat").value_or("<missing>"); }
    std::set<std::string> dataFiles() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(data))
            names.insert(e.path().filename().string());
        return names;
    }

    fs::path root;
    fs::path data;
};

TEST_F(Tips, OpeningShowsTheNextTipAndRemembersIt) {
    writeTips(20);
    struct Case {
        std::string line3;
        int shown;
    } cases[] = {
        {"3", 4},     {"0", 1},
        {"19", 20},   {"20", 1}, // the last tip was shown: the first comes next
        {"25", 1},               // the tips file shrank
        {"-4", 1},               // a negative number never indexes below the first tip
        {"abc", 1},              // not a number: 0
        {"99999", 1},            // beyond the 16-bit range
        {"\"7\"", 8},            // a quoted field
    };
    for (const auto& c : cases) {
        writeIni("Yes", c.line3);
        TipOfTheDay tips(root);
        ASSERT_TRUE(tips.open()) << c.line3;
        EXPECT_EQ(tips.tipNumber(), c.shown) << c.line3;
        ASSERT_NE(tips.current(), nullptr);
        EXPECT_EQ(tips.current()->english, "English " + std::to_string(c.shown));
        EXPECT_EQ(tips.current()->czech, "Czech " + std::to_string(c.shown));
        EXPECT_EQ(ini(), "Name\r\nYes\r\n" + std::to_string(c.shown) + "\r\nfour\r\nfive\r\n")
            << c.line3;
    }
}

TEST_F(Tips, SteppingIsNotRememberedAndWrapsBothWays) {
    writeTips(20);
    writeIni("Yes", "2");
    {
        TipOfTheDay tips(root);
        tips.open();
        EXPECT_EQ(tips.counterText(), "Tip  3 of  20");
        tips.next();
        tips.next();
        EXPECT_EQ(tips.tipNumber(), 5);
        EXPECT_EQ(ini(), "Name\r\nYes\r\n3\r\nfour\r\nfive\r\n"); // stepping writes nothing
    }
    TipOfTheDay again(root);
    again.open();
    EXPECT_EQ(again.tipNumber(), 4); // after the one first shown, not the last one viewed

    writeIni("Yes", "0");
    TipOfTheDay wrap(root);
    wrap.open();
    EXPECT_EQ(wrap.tipNumber(), 1);
    wrap.previous();
    EXPECT_EQ(wrap.tipNumber(), 20);
    EXPECT_EQ(wrap.counterText(), "Tip  20 of  20");
    wrap.next();
    EXPECT_EQ(wrap.tipNumber(), 1);
}

TEST_F(Tips, TheCheckBoxWritesAtOnceAndKeepsTheOtherLines) {
    writeTips(3);
    writeIni("Yes", "1");
    TipOfTheDay tips(root);
    tips.open();
    EXPECT_TRUE(tips.showTipsTicked());
    tips.next(); // stepping before the box is cleared: the box writes the tip on display
    ASSERT_TRUE(tips.setShowTips(false));
    EXPECT_EQ(ini(), "Name\r\nNo\r\n3\r\nfour\r\nfive\r\n");
    ASSERT_TRUE(tips.setShowTips(true));
    EXPECT_EQ(ini(), "Name\r\nYes\r\n3\r\nfour\r\nfive\r\n");
    // Only ini.dat and tips.dat: no temporary file is left beside them.
    EXPECT_EQ(dataFiles(), (std::set<std::string>{"ini.dat", "tips.dat"}));
    EXPECT_FALSE(fs::exists(root / "ini.tmp"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "ini.tmp"));
}

TEST_F(Tips, OtherShowTipsValuesAreWrittenBackUnchanged) {
    writeTips(3);
    for (std::string value : {"yes", "YES", "maybe", ""}) {
        writeIni(value, "1");
        TipOfTheDay tips(root);
        tips.open();
        EXPECT_FALSE(tips.showTipsTicked()) << value;
        EXPECT_EQ(tips.showTipsText(), value);
        EXPECT_EQ(ini(), "Name\r\n" + value + "\r\n2\r\nfour\r\nfive\r\n");
    }
}

TEST_F(Tips, SettingsFileFieldsAsTheReaderSeesThem) {
    writeTips(3);
    // Commas separate fields too; quotes are dropped; a sixth field is lost.
    writeFile("ini.dat", "\"Quill, brook\",Yes\r\n1,x\r\ny\r\nsixth\r\n");
    TipOfTheDay tips(root);
    tips.open();
    EXPECT_EQ(ini(), "Quill, brook\r\nYes\r\n2\r\nx\r\ny\r\n");
}

TEST_F(Tips, MissingOrShortFilesGiveDefaults) {
    // No ini.dat at all: tips on, no tip shown yet; the file is made whole.
    writeTips(3);
    {
        TipOfTheDay tips(root);
        EXPECT_TRUE(tips.showTipsTicked());
        tips.open();
        EXPECT_EQ(tips.tipNumber(), 1);
        EXPECT_EQ(ini(), "Quillbrook\r\nYes\r\n1\r\n0\r\n0\r\n");
    }
    // Two of five values.
    writeFile("ini.dat", "Mine\r\nNo\r\n");
    {
        TipOfTheDay tips(root);
        EXPECT_FALSE(tips.showTipsTicked());
        tips.open();
        EXPECT_EQ(ini(), "Mine\r\nNo\r\n1\r\n0\r\n0\r\n");
    }

    // Tips files: missing, empty, odd (the last line has no translation).
    struct Case {
        const char* what;
        std::optional<std::string> content;
        int count;
    } cases[] = {
        {"missing", std::nullopt, 0},
        {"empty", "", 0},
        {"odd", "One\r\nJedna\r\nTwo\r\n", 1},
        {"odd by a blank last line", "One\r\nJedna\r\n\r\n", 1},
    };
    for (const auto& c : cases) {
        fs::remove(data / "tips.dat");
        if (c.content) writeFile("tips.dat", *c.content);
        writeIni("Yes", "5");
        TipOfTheDay tips(root);
        tips.open();
        EXPECT_EQ(tips.tipCount(), c.count) << c.what;
        if (c.count == 0) {
            EXPECT_EQ(tips.current(), nullptr) << c.what;
            EXPECT_EQ(ini(), "Name\r\nYes\r\n5\r\nfour\r\nfive\r\n") << c.what;
            tips.next();
            tips.previous();
            EXPECT_EQ(tips.current(), nullptr) << c.what;
        } else {
            ASSERT_NE(tips.current(), nullptr) << c.what;
            EXPECT_EQ(tips.current()->czech, "Jedna") << c.what;
        }
    }
}

TEST_F(Tips, ASettingsFileThatCannotBeWrittenIsReportedNotFatal) {
    writeTips(3);
    fs::create_directories(data / "ini.dat" / "in-the-way");
    TipOfTheDay tips(root);
    EXPECT_FALSE(tips.open());
    EXPECT_EQ(tips.tipNumber(), 1); // the tip is shown all the same
    EXPECT_FALSE(tips.setShowTips(false));
    EXPECT_TRUE(fs::is_directory(data / "ini.dat"));
}

} // namespace
} // namespace qb
