// The operating manual of the sample folder is the one its source gives:
// the manual tool is run on tools/manual/manual.md and its output compared
// with data/"QVN OI.PDF", leaving out what the PDF writer stamps on every run
// (the creation date, and with its length the cross-reference offsets).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <cctype>
#include <filesystem>
#include <string>

#include "support/ScratchDir.h"

namespace qvn::test {
namespace {

namespace fs = std::filesystem;

// Empties every value that follows `key` up to the first `close`.
void EmptyValues(std::string& pdf, const std::string& key, char close) {
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        const std::size_t to = pdf.find(close, from);
        if (to == std::string::npos) return;
        pdf.erase(from, to - from);
    }
}

std::string WithoutStamps(std::string pdf) {
    EmptyValues(pdf, "/CreationDate (", ')');
    EmptyValues(pdf, "/ModDate (", ')');
    EmptyValues(pdf, "/ID [", ']');
    // The offsets of the cross-reference table and of its start follow the
    // stamps' lengths.
    const std::size_t xref = pdf.rfind("\nxref\n");
    const std::size_t trailer = xref == std::string::npos ? xref : pdf.find("trailer", xref);
    if (trailer != std::string::npos) pdf.erase(xref + 6, trailer - (xref + 6));
    const std::size_t start = pdf.rfind("startxref");
    if (start != std::string::npos) {
        std::size_t end = start + 9;
        while (end < pdf.size() && (std::isdigit(static_cast<unsigned char>(pdf[end])) ||
                                    std::isspace(static_cast<unsigned char>(pdf[end]))))
            ++end;
        pdf.erase(start + 9, end - (start + 9));
    }
    return pdf;
}

// Runs the manual tool on `source` into out.pdf of the scratch folder.
std::string Written(const fs::path& source, const ScratchDir& scratch) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.setWorkingDirectory(QString::fromStdString(scratch.Path().string()));
    tool.start(QStringLiteral(QVN_BINARY_DIR "/qvn-manual"),
               {QString::fromStdString(source.string()), QStringLiteral("out.pdf")});
    EXPECT_TRUE(tool.waitForStarted(-1));
    EXPECT_TRUE(tool.waitForFinished(-1));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    return scratch.Exists("out.pdf") ? scratch.Read("out.pdf") : std::string();
}

std::size_t FirstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

TEST(Manual, TheSampleFolderHoldsTheManualItsSourceGives) {
    ScratchDir scratch;
    const fs::path root = SampleDataDir().parent_path();
    const std::string written = Written(root / "tools/manual/manual.md", scratch);
    ASSERT_EQ(written.rfind("%PDF-", 0), 0u);
    scratch.CopyFrom(SampleDataDir());
    ASSERT_TRUE(scratch.Exists("QVN OI.PDF"));
    const std::string expected = WithoutStamps(scratch.Read("QVN OI.PDF"));
    const std::string actual = WithoutStamps(written);
    EXPECT_TRUE(actual == expected)
        << "data/QVN OI.PDF is not what tools/manual/manual.md gives (first difference at byte "
        << FirstDifference(actual, expected) << "): run build/qvn-manual from the repository root";
}

// Only the stamps are left out: the same text set twice gives the same file
// but for them, and a text one character apart does not.
TEST(Manual, TheComparisonLeavesOutOnlyTheWritersStamps) {
    ScratchDir scratch;
    scratch.Write("a.md", "# Title\n\nSome text.\n");
    scratch.Write("b.md", "# Title\n\nSome text!\n");
    const std::string first = Written(scratch.Path() / "a.md", scratch);
    const std::string again = Written(scratch.Path() / "a.md", scratch);
    const std::string other = Written(scratch.Path() / "b.md", scratch);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("/CreationDate (D:"), std::string::npos);
    EXPECT_EQ(WithoutStamps(first).find("/CreationDate (D:"), std::string::npos);
    EXPECT_EQ(WithoutStamps(first), WithoutStamps(again));
    EXPECT_NE(WithoutStamps(first), WithoutStamps(other));
}

}  // namespace
}  // namespace qvn::test
