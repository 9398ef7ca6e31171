/*
 * Unpacks archives built in memory and checks the resulting map of names to loaded files. Bytes
 * that do not start as an archive give an empty map, damage inside an archive throws
 * ZipFormatError, and names that lead out of the target folder are reported and skipped. Sizes and
 * offsets are worked out by hand from the layout ZipWriter produces: a 30-byte header, the name, 3
 * more bytes, then the data.
 */
#include "core/assets/fileManager/FileZip.h"

#include "core/assets/fileManager/ZipFormatError.h"
#include "core/common/logger/ErrorLog.h"
#include "support/assets/ZipWriter.h"

#include <gtest/gtest.h>

using core::assets::fileManager::FileZip;
using core::assets::fileManager::ZipFormatError;
using support::assets::ZipWriter;

namespace {

// A missing entry and one without byte content both come back empty, so compare the result with
// non-empty data for the check to mean anything.
std::vector<uint8_t> contentOf(const FileZip::Entries& entries, const std::string& name)
{
    auto found = entries.find(name);
    if (found == entries.end()) return {};
    const auto* bytes = found->second->contentAs<std::vector<uint8_t>>();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// The names come in the map's order, which the expected lists give sorted and not in archive
// order.
std::vector<std::string> namesOf(const FileZip::Entries& entries)
{
    std::vector<std::string> names;
    for (const auto& [name, _] : entries) names.push_back(name);
    return names;
}

}  // namespace

TEST(FileZip, MakesOneLoadedBinaryFilePerEntryWithData)
{
    std::vector<uint8_t> large(200000);
    // The product wraps at 256, so i = 37 gives 259, stored as 3. The varied bytes show up
    // misplaced or lost output that a constant fill would hide.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7);
    const auto archive = ZipWriter()
                             .folder("archive/")
                             .stored("archive/readme.txt", "hello")
                             .stored("archive/config.xml", "<a/>")
                             .deflated("packed.bin", large)
                             .stored("tiny", "x")
                             .bytes();

    // The prefix is joined to the names as it is, so it carries its own slash. The folder entry
    // holds no data and adds nothing to the map.
    const auto entries = FileZip::unZipFile(archive, "data/");
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"data/archive/config.xml", "data/archive/readme.txt",
                                                          "data/packed.bin", "data/tiny"}));
    EXPECT_EQ(contentOf(entries, "data/archive/readme.txt"), ZipWriter::bytesOf("hello"));
    EXPECT_EQ(contentOf(entries, "data/archive/config.xml"), ZipWriter::bytesOf("<a/>")) << "XML stays bytes";
    EXPECT_EQ(contentOf(entries, "data/packed.bin"), large);
    EXPECT_EQ(contentOf(entries, "data/tiny"), ZipWriter::bytesOf("x"));
    for (const auto& [name, file] : entries) {
        EXPECT_TRUE(file->isLoaded()) << name;
        EXPECT_EQ(file->path(), name);
    }

    EXPECT_EQ(namesOf(FileZip::unZipFile(ZipWriter().stored("a.txt", "a").bytes())), std::vector<std::string>{"a.txt"});
}

TEST(FileZip, BytesThatAreNoArchiveGiveNoEntries)
{
    EXPECT_TRUE(FileZip::unZipFile({}).empty());
    EXPECT_TRUE(FileZip::unZipFile(ZipWriter::bytesOf("<?xml version=\"1.0\"?>")).empty());
    EXPECT_TRUE(FileZip::unZipFile(ZipWriter().bytes()).empty()) << "only the end record";
}

TEST(FileZip, CutOrBrokenArchivesAreErrorsNeverReadsPastTheEnd)
{
    const auto whole = ZipWriter().stored("first.txt", "first").deflated("second.txt", std::string(500, 'z')).bytes();
    // Header, "first.txt", 3 bytes and the data "first" make 47, where the second entry begins.
    // The last two cuts keep the first entry whole and still throw, so a damaged archive yields no
    // partial result.
    const size_t secondHeader = 30 + 9 + 3 + 5;
    struct Case {
        const char* what;
        size_t length;
    };
    const std::vector<Case> cuts = {
        {"inside the first header", 12},
        {"inside the first name", 33},
        {"inside the first data", 30 + 9 + 3 + 2},
        {"inside the second header", secondHeader + 20},
        {"inside the second data", secondHeader + 30 + 10 + 3 + 4},
    };
    for (const auto& cut : cuts) {
        const std::vector<uint8_t> truncated(whole.begin(), whole.begin() + static_cast<long>(cut.length));
        EXPECT_THROW(FileZip::unZipFile(truncated), ZipFormatError) << cut.what;
    }

    auto corrupt = ZipWriter().deflated("x.bin", std::string(100, 'q')).bytes();
    corrupt[30 + 5 + 3] = 0xFF;  // the first deflate block header: an invalid block type
    EXPECT_THROW(FileZip::unZipFile(corrupt), ZipFormatError);

    auto cutStream = ZipWriter().deflated("x.bin", std::string(100, 'q')).bytes();
    cutStream[18] = 3;  // the header says the deflate data ends after 3 bytes
    // The size field has four bytes, lowest first; clearing the upper three makes it exactly 3.
    cutStream[19] = cutStream[20] = cutStream[21] = 0;
    EXPECT_THROW(FileZip::unZipFile(cutStream), ZipFormatError);

    auto huge = ZipWriter().stored("big", "12345").bytes();
    // The data starts at 36 here, and 36 plus 4294967295 would wrap to 35 in 32 bits, so the
    // bounds check has to hold for sums that large.
    huge[18] = huge[19] = huge[20] = huge[21] = 0xFF;  // a compressed size far beyond the archive
    EXPECT_THROW(FileZip::unZipFile(huge), ZipFormatError);
}

TEST(FileZip, InflatingIsCappedSoABombFails)
{
    // Each entry inflates to 4 MiB. A cap of 6 MiB admits either one but not their sum of 8, and a
    // cap of exactly 8 MiB passes, so the limit is inclusive.
    const std::vector<uint8_t> zeros(4 << 20);
    const auto bomb = ZipWriter().deflated("a", zeros).deflated("b", zeros).bytes();
    EXPECT_LT(bomb.size(), 20000u);
    EXPECT_THROW(FileZip::unZipFile(bomb, "", 6 << 20), ZipFormatError) << "the cap covers the whole archive";
    EXPECT_EQ(FileZip::unZipFile(bomb, "", 8 << 20).size(), 2u);
}

TEST(FileZip, EntriesThatWouldLeaveTheFolderAreRefused)
{
    std::vector<std::string> reports;
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    const auto archive = ZipWriter()
                             .stored("../settings.txt", "evil")
                             .stored("/etc/passwd", "evil")
                             .stored("ok/../../x", "evil")
                             .stored("..", "evil")
                             .stored("ok/..name", "fine")
                             .bytes();
    const auto entries = FileZip::unZipFile(archive, "data/");
    core::common::logger::ErrorLog::callback = nullptr;
    EXPECT_EQ(namesOf(entries), std::vector<std::string>{"data/ok/..name"});
    EXPECT_EQ(reports.size(), 4u);
}
