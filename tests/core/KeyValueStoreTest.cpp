/*
 * Checks that the key-value store writes what is set to UserDefault.xml and reads it back after a
 * restart. The store and the file layer are single shared instances, so the fixture points the
 * writable folder at a temporary one and then reloads the store. A reload makes the store forget
 * what it holds in memory and read the file at the next use, so the tests use it as their restart.
 * Some tests also switch folders or plant a broken file to see how the store copes.
 */
#include "CoreTestSupport.h"

#include "core/FileUtils.h"
#include "core/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace loom;
using namespace loom::test;

namespace {

class KeyValues : public ::testing::Test {
protected:
    void SetUp() override { useDir(dir.path().string()); }
    // Drops this test's values from the shared store, so that the next user does not find them in
    // memory.
    void TearDown() override { store.reload(); }

    // The path is set before the reload, so the next read looks in the new folder and nothing held
    // from the old one remains.
    void useDir(const std::string& path) {
        FileUtils::getInstance().setWritablePath(path);
        store.reload();
    }

    // Declared first and so destroyed last: the file layer gets its old settings back after the
    // temporary folder is gone.
    FileUtilsState keep;
    TempFolder dir;
    KeyValueStore& store = KeyValueStore::getInstance();
};

} // namespace

TEST_F(KeyValues, NothingStoredGivesTheDefaultsAndWritesNothing) {
    EXPECT_TRUE(store.getBoolForKey("isfirstlogin", true));
    EXPECT_FALSE(store.getBoolForKey("hasGet"));
    EXPECT_EQ(store.getIntegerForKey("getCount"), 0);
    EXPECT_EQ(store.getIntegerForKey("getCount", 9), 9);
    EXPECT_EQ(store.getStringForKey("lastDay"), "");
    EXPECT_EQ(store.getStringForKey("lastDay", "20240101"), "20240101");
    EXPECT_FALSE(store.hasKey("lastDay"));
    // Asking for values, with or without a default, does not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("UserDefault.xml")));
}

TEST_F(KeyValues, ValuesSurviveARestart) {
    store.setBoolForKey("isfirstlogin", false);
    store.setBoolForKey("sign_2024_3_9", true);
    store.setIntegerForKey("getCount", 6);
    store.setIntegerForKey("negative", -123456);
    store.setStringForKey("lastDay", "20240309");

    store.reload();
    EXPECT_FALSE(store.getBoolForKey("isfirstlogin", true));
    EXPECT_TRUE(store.getBoolForKey("sign_2024_3_9"));
    EXPECT_EQ(store.getIntegerForKey("getCount"), 6);
    EXPECT_EQ(store.getIntegerForKey("negative"), -123456);
    EXPECT_EQ(store.getStringForKey("lastDay"), "20240309");

    // Read from the disk, not from memory: another directory knows none of it.
    TempFolder elsewhere;
    useDir(elsewhere.path().string());
    EXPECT_TRUE(store.getBoolForKey("isfirstlogin", true));
    // The first folder still has its value, so the visit to the other one changed nothing on disk.
    useDir(dir.path().string());
    EXPECT_EQ(store.getIntegerForKey("getCount"), 6);
}

TEST_F(KeyValues, TheFileIsAPropertyListInTheWritableDirectory) {
    store.setIntegerForKey("getCount", 3);
    store.setStringForKey("lastDay", "20240102");
    EXPECT_EQ(store.getFilePath(), dir.file("UserDefault.xml"));
    // Read with the general property list reader and not through the store, so the test sees the
    // file's own format.
    ValueMap map = FileUtils::getInstance().getValueMapFromFile(store.getFilePath());
    EXPECT_EQ(valueAt(map, "getCount"), Value(3));
    EXPECT_EQ(valueAt(map, "lastDay"), Value("20240102"));
}

TEST_F(KeyValues, StringsComeBackExactly) {
    // Plain XML text would not bring all of these back: markup characters would end the string
    // early, a standard parser turns \r\n into \n, and \x01 is not allowed in XML 1.0.
    const std::string cases[] = {
        "",
        "  padded  ",
        "a&b<c>\"d'e",
        "</string><string>",
        "line one\nline two",
        "windows\r\nline",
        "tab\there",
        std::string("\x01\x1f control"),
        "\xc3\xbc\x6e\xc3\xaf\x63\xc3\xb8\x64\xc3\xa9 \xe2\x98\x83",
        std::string(20000, 'x'),
    };
    int i = 0;
    for (const std::string& s : cases) store.setStringForKey("text" + std::to_string(i++), s);
    // Keys go into the file as well, so they need the same care with markup characters as values.
    store.setStringForKey("a key <with> & odd \"chars\"", "value");
    store.reload();
    i = 0;
    for (const std::string& s : cases) {
        // The default "missing" tells a lost key from a stored empty string, which is what case 0
        // holds.
        EXPECT_EQ(store.getStringForKey("text" + std::to_string(i), "missing"), s) << "case " << i;
        ++i;
    }
    EXPECT_EQ(store.getStringForKey("a key <with> & odd \"chars\""), "value");
}

TEST_F(KeyValues, EverySetIsOnDiskWithoutAFlush) {
    store.setIntegerForKey("getCount", 1);
    store.setIntegerForKey("getCount", 2);
    // With no flush before it, the reload would lose a value held only in memory; reading 2 shows
    // that the second set reached the disk too.
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("getCount"), 2);
}

TEST_F(KeyValues, ANewValueReplacesTheOldOneWhateverItsKind) {
    // One key holds one value: the string takes the place of the integer, and the bool then takes
    // the place of the string, each time checked from disk.
    store.setIntegerForKey("k", 5);
    store.setStringForKey("k", "five");
    store.reload();
    EXPECT_EQ(store.getStringForKey("k"), "five");
    store.setBoolForKey("k", true);
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("k"));
}

TEST_F(KeyValues, DeletedValueIsGoneAfterARestart) {
    store.setBoolForKey("hasGet", true);
    store.setIntegerForKey("getCount", 4);
    store.deleteValueForKey("hasGet");
    store.reload();
    EXPECT_FALSE(store.hasKey("hasGet"));
    EXPECT_EQ(store.getIntegerForKey("getCount"), 4);
}

// A store that cannot be read reads empty with one log line naming where it was kept, and the
// next set writes a new store beside it instead of over it.
TEST_F(KeyValues, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The bytes that are not text carry an explicit length of 4, since they begin with a zero byte
    // and would otherwise make an empty string. The last case is well formed and fails only
    // because its top value is an array.
    const Case cases[] = {
        {"cut short", "<plist><dict><key>getCount</key><integer>4</integer>"},
        {"empty, as a write that never finished might publish it", ""},
        {"not text", std::string("\0\x01\xff\xfe", 4)},
        {"an array where the dictionary should be", "<plist><array><integer>1</integer></array></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder own;
        useDir(own.path().string());
        // Written after the reload, which is early enough because the store reads the file only at
        // the first get; that puts the log line inside the capture below.
        own.write("UserDefault.xml", c.bytes);
        {
            LogCapture log;
            EXPECT_EQ(store.getIntegerForKey("getCount", -1), -1);
            // This second get must not log again: the broken file is tried once, not at every
            // call.
            EXPECT_FALSE(store.getBoolForKey("hasGet"));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(own.file("UserDefault.xml.bad")), std::string::npos) << log.lines[0];
        }
        EXPECT_EQ(own.read("UserDefault.xml.bad"), c.bytes);

        store.setBoolForKey("hasGet", true);
        store.reload();
        EXPECT_TRUE(store.getBoolForKey("hasGet"));
        EXPECT_FALSE(store.hasKey("getCount"));
        EXPECT_EQ(own.read("UserDefault.xml.bad"), c.bytes);
    }
    // The last case's folder is already deleted here, so the store goes back to the fixture's
    // folder.
    useDir(dir.path().string());
}

// The reader drops text that is only white space between two tags; the store must not.
TEST_F(KeyValues, AStringOfWhiteSpaceAloneComesBackAsStored) {
    const std::string cases[] = {" ", "   ", "\t", "\n", " \t\n \n\t "};
    int i = 0;
    for (const std::string& s : cases) store.setStringForKey("blank" + std::to_string(i++), s);
    store.reload();
    i = 0;
    for (const std::string& s : cases) {
        EXPECT_EQ(store.getStringForKey("blank" + std::to_string(i), "missing"), s) << "case " << i;
        ++i;
    }
}

TEST_F(KeyValues, FlushWritesTheWholeStore) {
    dir.write("UserDefault.xml", "not a plist");
    store.reload();
    {
        // Takes the log line about the unreadable file, which is not what this test looks at.
        LogCapture quiet;
        EXPECT_TRUE(store.flush());
    }
    store.reload();
    LogCapture log;
    EXPECT_FALSE(store.hasKey("anything"));
    EXPECT_TRUE(log.lines.empty());  // the file is a valid (empty) list now
}

TEST_F(KeyValues, WritesLeaveNoTemporaryFileBehind) {
    for (int i = 0; i < 5; ++i) store.setIntegerForKey("n" + std::to_string(i), i);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // Five sets mean five writes, yet one name may remain.
        EXPECT_EQ(entry.path().filename(), "UserDefault.xml");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(KeyValues, AFailedWriteIsReportedAndTheValueStaysForThisRun) {
    dir.write("blocker", "a file where the directory should be");
    // The writable path now names a plain file, so no store file can be created below it and both
    // the set and the flush fail to write.
    useDir(dir.file("blocker"));
    LogCapture log;
    store.setIntegerForKey("getCount", 8);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(log.lines.empty());
    // The value is still served from memory; with nothing on disk, it would not outlive a reload.
    EXPECT_EQ(store.getIntegerForKey("getCount"), 8);
}
