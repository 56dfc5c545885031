#include "platform/system/Files.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvn::sys {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Case-insensitive order; names equal but for case keep a fixed byte order.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = Lower(a[i]);
        const char y = Lower(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec)) || fs::exists(p, ec);
}

// The entry of `folder` named `part` ignoring case; the first in byte order
// when several differ only in case. Empty when there is none.
std::string FindIgnoringCase(const fs::path& folder, const std::string& part) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return {};
    std::string best;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (EqualIgnoringCase(name, part) && (best.empty() || name < best)) best = name;
    }
    return best;
}

bool MatchFrom(const std::string& p, std::size_t pi, const std::string& n, std::size_t ni) {
    // Iterative star matching with one back-tracking point: linear in practice.
    std::size_t starP = std::string::npos, starN = 0;
    while (ni < n.size()) {
        // The star first: a star in the name must not take the pattern's as
        // a character of its own.
        if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == '?' || Lower(p[pi]) == Lower(n[ni]))) {
            ++pi;
            ++ni;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

std::mutex& StartMutex() {
    static std::mutex m;
    return m;
}
std::string& StartFolderValue() {
    static std::string value;
    return value;
}

// Taken while the program starts, before anything can change the folder.
const bool startRecorded = [] {
    RecordStartFolder();
    return true;
}();

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    // As on the tool's original platform, "*.*" also matches names without a dot.
    if (pattern == "*.*") return true;
    return MatchFrom(pattern, 0, name, 0);
}

std::vector<std::string> FindFiles(const std::string& pattern, std::size_t maxCount,
                                   const std::string& folder) {
    std::vector<std::string> names;
    fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::string mask = pattern;
    const std::size_t slash = pattern.rfind('/');
    if (slash != std::string::npos) {
        const std::string sub = pattern.substr(0, slash + 1);
        dir = fs::path(sub).is_absolute() ? fs::path(sub) : dir / sub;
        dir = ResolveExistingName(dir.string());
        mask = pattern.substr(slash + 1);
    }
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return names;
    for (const auto& entry : it) {
        std::error_code typeEc;
        if (!entry.is_regular_file(typeEc)) continue;
        std::string name = entry.path().filename().string();
        if (WildcardMatch(mask, name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    if (names.size() > maxCount) names.resize(maxCount);
    return names;
}

std::string ResolveExistingName(const std::string& name) {
    if (name.empty() || Exists(name)) return name;
    const fs::path path(name);
    fs::path resolved = path.root_path();
    bool found = true;
    // Each part is taken as it stands when it exists, else in another case;
    // from the first part that exists in no case on, the rest stays as given.
    for (const auto& element : path.relative_path()) {
        const std::string part = element.string();
        if (!found || part.empty() || part == "." || part == ".." || Exists(resolved / part)) {
            resolved /= part;
            continue;
        }
        const std::string other = FindIgnoringCase(resolved, part);
        if (other.empty()) {
            found = false;
            resolved /= part;
        } else {
            resolved /= other;
        }
    }
    std::string out = resolved.string();
    // Keep a trailing separator the caller gave (a folder name).
    if (!name.empty() && name.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
    return out;
}

std::FILE* OpenRegularFileForReading(const std::string& name) {
    const std::string path = ResolveExistingName(name);
    if (path.empty()) return nullptr;
    // Looked at before the open, so that no device is ever opened; and again
    // on what was opened, in case the name changed in between. Without
    // O_NONBLOCK the open of a pipe would wait for a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
}

std::string CurrentDirectory() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

bool SetCurrentDirectory(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    fs::current_path(ResolveExistingName(folder), ec);
    return !ec;
}

std::string StartFolder() {
    std::lock_guard<std::mutex> lock(StartMutex());
    if (StartFolderValue().empty()) {
        std::error_code ec;
        StartFolderValue() = fs::current_path(ec).string();
    }
    return StartFolderValue();
}

void RecordStartFolder() {
    std::error_code ec;
    const std::string now = fs::current_path(ec).string();
    std::lock_guard<std::mutex> lock(StartMutex());
    StartFolderValue() = now;
}

}  // namespace qvn::sys
