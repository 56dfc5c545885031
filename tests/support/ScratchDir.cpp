/*
 * Creates a randomly named folder under the system's temporary path and makes it the current
 * directory of the whole process. Instances that overlap must therefore end in reverse order. The
 * file helpers join names to the stored path, so they still work if a test changes directory.
 */
#include "support/ScratchDir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace qvn::test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() : previous_(fs::current_path()) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("qvn-test-" + std::to_string(rd()));
        // False means the name already exists, so another random number is tried.
        if (fs::create_directory(p)) {
            path_ = p;
            break;
        }
    }
    if (path_.empty()) throw std::runtime_error("cannot create scratch folder");
    fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // Leaves the folder before deleting it; the error_code overloads keep filesystem errors from
    // throwing out of the destructor.
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream f(path_ / name, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchDir::Read(const std::string& name) const {
    std::ifstream f(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool ScratchDir::Exists(const std::string& name) const { return fs::exists(path_ / name); }

void ScratchDir::CopyFrom(const fs::path& folder) const {
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.is_regular_file())
            fs::copy_file(e.path(), path_ / e.path().filename(), fs::copy_options::overwrite_existing);
    }
}

fs::path SampleDataDir() { return fs::path(QVN_SOURCE_DIR) / "data"; }

}  // namespace qvn::test
