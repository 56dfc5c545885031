#pragma once
// What the fuzz targets share: the fuzzer's input as a file the readers can
// open. The readers take file names, so every input is written to a file in
// a scratch folder of the process (removed when it ends). The current
// directory stays as it was: libFuzzer reads and writes its corpus by the
// names it was given.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace qvn::fuzz {

inline const std::string& ScratchFolder() {
    // Never destroyed, so that the removal at exit can still use it.
    static const std::string* folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        auto* path = new std::string(std::string(tmp && *tmp ? tmp : "/tmp") + "/qvn-fuzz-XXXXXX");
        if (!::mkdtemp(path->data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return path;
    }();
    return *folder;
}

// Writes the input to `name` in the scratch folder; returns its full name.
inline std::string InputFile(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace qvn::fuzz
