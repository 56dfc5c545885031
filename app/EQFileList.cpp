/*
 * Turns the EQ file names found on disk into the list offered to the user: sorted, upper case,
 * with the all-pass file in front. A missing all-pass file or an empty search gives a fatal code
 * and no names, and EQFileListMessage turns that code into text.
 */
#include "app/EQFileList.h"

#include <algorithm>
#include <cctype>

#include "platform/system/Files.h"

namespace qvn::app {

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

const char* const AllPassName = "ALLPASS.EQ";

}  // namespace

// For example, b.eq, AllPass.eq, A.EQ sort to A.EQ, AllPass.eq, b.eq and end as ALLPASS.EQ, A.EQ,
// B.EQ.
EQFileListResult MakeEQFileList(std::vector<std::string> found) {
    EQFileListResult result;
    if (found.empty()) {
        result.fatal = EQFileListResult::NoFiles;
        return result;
    }
    std::stable_sort(found.begin(), found.end(), LessIgnoringCase);
    // Must come before the search below, which compares exactly and would miss a name such as
    // AllPass.eq.
    for (auto& name : found) name = Upper(name);
    auto allPass = std::find(found.begin(), found.end(), AllPassName);
    if (allPass == found.end()) {
        result.fatal = EQFileListResult::NoAllPass;
        return result;
    }
    found.erase(allPass);
    found.insert(found.begin(), AllPassName);
    result.names = std::move(found);
    return result;
}

EQFileListResult SearchEQFileList() { return MakeEQFileList(qvn::sys::FindFiles("*.EQ", MaxListedFiles)); }

std::string EQFileListMessage(EQFileListResult::Fatal fatal) {
    switch (fatal) {
    case EQFileListResult::NoFiles:
        return "No EQ Files Exist";
    case EQFileListResult::NoAllPass:
        return "Missing All Pass Data File: ALLPASS.EQ";
    case EQFileListResult::None:
        break;
    }
    return {};
}

}  // namespace qvn::app
