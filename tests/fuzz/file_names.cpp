// File-name resolution and wildcard matching. Any name resolves to an
// existing name or to none: the name itself when it exists as given, else an
// existing file or folder that is the same name ignoring case, else a name
// that exists in no case (then no entry of the folder tree is that name
// ignoring case). A file opens for reading exactly when its resolved name is
// a regular file. Wildcard matching agrees with a plain matcher of "*" and
// "?" ignoring case ("*.*" matching every name), and a folder search gives
// exactly the regular files that match, in order ignoring case. The input
// holds a pattern, a NUL, then a name.
// seeds: *.dat *.Gr
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/system/Files.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

// The plain matcher, by another road than the tool's: which prefixes of the
// name each prefix of the pattern matches ("*" any run of characters, "?"
// any one character).
bool Matches(const std::string& pattern, const std::string& name) {
    if (pattern == "*.*") return true;
    const std::string p = Lower(pattern), n = Lower(name);
    std::vector<char> row(n.size() + 1, 0), next(n.size() + 1);
    row[0] = 1;  // the empty pattern matches the empty name
    for (char c : p) {
        next[0] = c == '*' && row[0];
        for (std::size_t j = 1; j <= n.size(); ++j)
            next[j] = c == '*' ? (row[j] || next[j - 1]) : (row[j - 1] && (c == '?' || c == n[j - 1]));
        row.swap(next);
    }
    return row[n.size()];
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegular(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every entry of the tree below the folder, relative to it.
const std::vector<std::string>& TreeEntries() {
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> e;
        for (const auto& entry : fs::recursive_directory_iterator(qvn::fuzz::ScratchFolder()))
            e.push_back(fs::relative(entry.path(), qvn::fuzz::ScratchFolder()).string());
        return e;
    }();
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = qvn::fuzz::ScratchFolder();
    // Names to find in another case, one of them in a folder.
    static const bool made = [&folder] {
        qvn::fuzz::InputFile("Mixed.Gr", nullptr, 0);
        qvn::fuzz::InputFile("QV_MAIN.dat", nullptr, 0);
        fs::create_directory(folder + "/Sub");
        qvn::fuzz::InputFile("Sub/Deep.EQ", nullptr, 0);
        qvn::fuzz::InputFile("Sub/deep.eq", nullptr, 0);
        return true;
    }();
    (void)made;
    const std::string text = qvn::fuzz::Text(data, size);
    const std::size_t nul = text.find('\0');
    const std::string pattern = text.substr(0, nul);
    const std::string name = nul == std::string::npos ? text : text.substr(nul + 1);

    if (qvn::sys::WildcardMatch(pattern, name) != Matches(pattern, name)) std::abort();

    if (pattern.find('/') == std::string::npos) {
        const std::vector<std::string> found = qvn::sys::FindFiles(pattern, 50, folder);
        std::vector<std::string> expected;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && Matches(pattern, entry.path().filename().string()))
                expected.push_back(entry.path().filename().string());
        std::sort(expected.begin(), expected.end(),
                  [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
        std::vector<std::string> sortedFound = found;
        std::sort(sortedFound.begin(), sortedFound.end());
        std::sort(expected.begin(), expected.end());
        if (sortedFound != expected) std::abort();
        for (std::size_t i = 1; i < found.size(); ++i)
            if (Lower(found[i]) < Lower(found[i - 1])) std::abort();
    }

    // Names below the scratch folder only: the fuzzer should not walk the disk.
    if (name.find('\0') != std::string::npos) return 0;
    const std::string inside = folder + "/" + name;
    const std::string resolved = qvn::sys::ResolveExistingName(inside);
    if (Exists(inside) && resolved != inside) std::abort();
    if (Exists(resolved)) {
        if (resolved != inside &&
            !SameIgnoringCase(fs::path(resolved).lexically_normal().string(),
                              fs::path(inside).lexically_normal().string()))
            std::abort();
    } else {
        // None: no entry is that name in any case. Names that step through
        // "." or ".." or end in a separator mean more than a lookup.
        bool plain = !name.empty() && name.back() != '/';
        for (const auto& part : fs::path(name)) plain = plain && part != "." && part != "..";
        if (plain) {
            const std::string wanted = fs::path(name).lexically_normal().string();
            for (const std::string& e : TreeEntries())
                if (SameIgnoringCase(e, wanted)) std::abort();
        }
    }
    std::FILE* f = qvn::sys::OpenRegularFileForReading(inside);
    if ((f != nullptr) != IsRegular(resolved)) std::abort();
    if (f) std::fclose(f);
    return 0;
}
