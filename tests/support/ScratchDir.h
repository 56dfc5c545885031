#pragma once
// Runs a test inside a fresh scratch folder as the current directory; the
// previous directory is restored and the folder removed on destruction.
#include <filesystem>
#include <string>

namespace qvn::test {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file relative to the scratch folder, bytes exactly as given.
    void Write(const std::string& name, const std::string& bytes) const;
    // Reads a file relative to the scratch folder, bytes exactly as stored.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Copies every file of a folder (e.g. the sample data/) into the scratch folder.
    void CopyFrom(const std::filesystem::path& folder) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The repository's sample working folder data/.
std::filesystem::path SampleDataDir();

}  // namespace qvn::test
