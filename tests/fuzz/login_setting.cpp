// The login setting: any content parses into records within the iteration
// limits, and a setting within a small work budget is checked in full.
// Seeds: tests/fuzz/seeds/login_setting/ (no sample file holds a setting).
#include "app/LoginSetting.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto records = qvn::app::login::ParseSetting(content);
    long long work = 0;
    for (const auto& r : records) {
        if (r.iterations < 1 || r.iterations > qvn::app::login::MaxIterations || r.salt.isEmpty() ||
            r.hash.size() != 32)
            std::abort();
        work += r.iterations;
    }
    if (work != qvn::app::login::CheckWork(records)) std::abort();
    // Checking costs what the records ask; only cheap settings are worth it here.
    if (work <= 2000)
        for (const auto& r : records) qvn::app::login::Pbkdf2Sha256("Open Sesame", r.salt, r.iterations, 32);
    return 0;
}
