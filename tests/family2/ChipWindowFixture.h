#pragma once
// A second-family detail window on a board of two chips, made as the device
// set-up makes it (the global pointer names it while the test runs), with a
// filter file of its kind in the working folder. Open points it at a chip
// and a channel as the page's button does, and forgets what that sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "family2/ZOPPageFixture.h"
#include "platform/system/Files.h"

namespace qvn::test {

template <class Form>
class ChipWindowTest : public ::testing::Test {
protected:
    ChipWindowTest(Form*& global, std::uint8_t chip1, std::uint8_t chip2, const char* fileName,
                   const char* fileText)
        : bench{{{"ZVA7100", chip1}, {"ZVA7100", chip2}}}, global_(global) {
        savedCwd_ = qvn::sys::CurrentDirectory();
        bench.board().SetTracing(false);
        bench.dir.Write(fileName, fileText);
        window = std::make_unique<Form>(0, nullptr, nullptr, chip1, chip2);
        global_ = window.get();
    }
    ~ChipWindowTest() override {
        global_ = nullptr;
        qvn::sys::SetCurrentDirectory(savedCwd_);
    }
    void Open(int position, int channel) {
        window->SelectDevice(position, "1st 7100 Page 2");
        window->SelectChannel(channel);
        window->Show();
        bench.ClearWrites();
    }

    PageBench bench;
    std::unique_ptr<Form> window;

private:
    Form*& global_;
    std::string savedCwd_;
};

}  // namespace qvn::test
