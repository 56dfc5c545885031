// File-name resolution and wildcard matching: any name resolves to a name
// (the same when it exists as given), and any pattern matches or not in
// bounded time. The input holds a pattern, a NUL, then a name.
// seeds: *.dat *.Gr
#include "fuzz/FuzzInput.h"
#include "platform/system/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = qvn::fuzz::ScratchFolder();
    // Names to find in another case.
    static const bool made = [] {
        qvn::fuzz::InputFile("Mixed.Gr", nullptr, 0);
        qvn::fuzz::InputFile("QV_MAIN.dat", nullptr, 0);
        return true;
    }();
    (void)made;
    const std::string text = qvn::fuzz::Text(data, size);
    const std::size_t nul = text.find('\0');
    const std::string pattern = text.substr(0, nul);
    const std::string name = nul == std::string::npos ? text : text.substr(nul + 1);

    qvn::sys::WildcardMatch(pattern, name);
    // Names below the scratch folder only: the fuzzer should not walk the disk.
    const std::string inside = folder + "/" + name;
    const std::string resolved = qvn::sys::ResolveExistingName(inside);
    if (resolved.empty()) std::abort();
    if (pattern.find('/') == std::string::npos) qvn::sys::FindFiles(pattern, 50, folder);
    if (std::FILE* f = qvn::sys::OpenRegularFileForReading(inside)) std::fclose(f);
    return 0;
}
