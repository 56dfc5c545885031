/*
 * Keeps a record for each of three parallel port bases: whether its registers were granted and, if
 * not, why. RequestPortAccess fills the record, the direct port checks it before every port
 * instruction, and the problem and advice functions turn it into text. A request must therefore
 * come before the first transfer; until then writes are dropped and reads give 0xFF.
 */
#include "bus/PortAccess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bus/BusStatus.h"

#if defined(__linux__) && (defined(__x86_64__) || defined(__i386__))
#include <sys/io.h>
#define QVN_HAVE_PORT_INSTRUCTIONS 1
#else
#define QVN_HAVE_PORT_INSTRUCTIONS 0
#endif

namespace qvn::bus {

namespace {

constexpr uint16_t kBases[3] = {0x378, 0x278, 0x3BC};

struct BaseState {
    bool granted = false;
    bool noticed = false;  // the missing right was reported once
    std::string problem = "the configuration file has no port line";
};

struct AccessState {
    BaseState bases[3];
    // Once set it stays set for the rest of the process.
    bool forbidden = false;
    int simulatedRefusal = 0;  // errno of a refusal that tests stand in for the kernel's
};

// AdviceForPort compares a problem with this exact text to choose its advice and prints it after
// "it ", so the wording must continue that sentence.
constexpr const char* kNeedsRights = "needs root or the CAP_SYS_RAWIO capability";

std::string ProblemOfError(int err) {
    return err == EPERM ? std::string(kNeedsRights) : std::string("ioperm: ") + std::strerror(err);
}

AccessState& State() {
    static AccessState state;
    return state;
}

int IndexOfBase(uint16_t base) {
    for (int i = 0; i < 3; ++i)
        if (kBases[i] == base) return i;
    return -1;
}

// The base whose three registers hold the port, -1 for none.
int IndexOfPort(uint16_t port) {
    // Three registers per base: 0x37A still belongs to 0x378 (index 0), while 0x37B belongs to
    // none and gives -1.
    for (int i = 0; i < 3; ++i)
        if (port >= kBases[i] && port <= kBases[i] + 2) return i;
    return -1;
}

std::string Hex(uint16_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(v));
    return buf;
}

class DirectPortIo final : public PortIo {
public:
    void Out(uint16_t port, uint8_t value) override {
        int i = IndexOfPort(port);
        // A refused write is dropped silently; the notice comes from the first read.
        if (i < 0 || !State().bases[i].granted) return;
#if QVN_HAVE_PORT_INSTRUCTIONS
        outb(value, port);
#else
        (void)value;
#endif
    }

    uint8_t In(uint16_t port) override {
        int i = IndexOfPort(port);
        if (i < 0 || !State().bases[i].granted) {
            NoticeOnce(i, port);
            return 0xFF;  // both lines high: nobody acknowledges, nothing stretches
        }
#if QVN_HAVE_PORT_INSTRUCTIONS
        return inb(port);
#else
        return 0xFF;
#endif
    }

private:
    static void NoticeOnce(int i, uint16_t port) {
        // A port outside all three bases has no record to index, so it has its own flag, shared by
        // all such ports.
        if (i < 0) {
            static bool strayNoticed = false;
            if (!strayNoticed) ShowStatus("No access to port " + Hex(port), true);
            strayNoticed = true;
            return;
        }
        BaseState& b = State().bases[i];
        if (b.noticed) return;
        b.noticed = true;
        // Names the base rather than the port read, since the three registers share one notice.
        ShowStatus("No access to port " + Hex(kBases[i]) + ": " + b.problem, true);
    }
};

}  // namespace

uint16_t PortBaseOfSelection(int selection) {
    if (selection >= 1 && selection <= 3) return kBases[selection - 1];
    return kBases[0];
}

int PortSelectionOfDigit(char digit) {
    if (digit == '2') return 2;
    if (digit == '3') return 3;
    return 1;
}

bool PortAccessGranted(uint16_t base) {
    int i = IndexOfBase(base);
    return i >= 0 && State().bases[i].granted;
}

std::string PortAccessProblem(uint16_t base) {
    int i = IndexOfBase(base);
    if (i < 0) return "not a parallel port base";
    return State().bases[i].granted ? std::string() : State().bases[i].problem;
}

PortAccessAdvice AdviceForPort(int selection) {
    const uint16_t base = PortBaseOfSelection(selection);
    const std::string problem = PortAccessProblem(base);
    // An empty problem means granted, so every refusal has to leave a text here.
    if (problem.empty()) return {};
    const std::string bypass = "tick \"I2C BYPASS\" to work without the board.";
    if (problem == kNeedsRights)
        return {"No port access: root, CAP_SYS_RAWIO or I2C BYPASS",
                "No access to the parallel port at " + Hex(base) + ": it " + problem +
                    ". Start QVN as root or give it the CAP_SYS_RAWIO capability, or " + bypass};
    return {"No port access: tick I2C BYPASS",
            "No access to the parallel port at " + Hex(base) + ": " + problem + ". To go on, " + bypass};
}

void SimulatePortRefusal(int error) { State().simulatedRefusal = error; }

void ForbidPortAccess() {
    AccessState& s = State();
    s.forbidden = true;
    // Withdraws earlier grants in the record only. The kernel permission is not given back, but
    // the direct port checks the record and so stops using it.
    for (BaseState& b : s.bases) {
        b.granted = false;
        b.problem = "port access is switched off";
    }
}

PortIo& DirectPort() {
    static DirectPortIo port;
    return port;
}

}  // namespace qvn::bus

void RequestPortAccess(char portDigit) {
    using namespace qvn::bus;
    AccessState& s = State();
    // From the 1-based selection to the array index: '3' gives 2, and an unknown character gives
    // 0.
    int i = PortSelectionOfDigit(portDigit) - 1;
    BaseState& b = s.bases[i];
    // Tested before the forbidden flag, so a simulated refusal also replaces the problem text in a
    // program that has forbidden port access.
    if (s.simulatedRefusal != 0) {
        b.granted = false;
        b.problem = ProblemOfError(s.simulatedRefusal);
        return;
    }
    if (s.forbidden) return;
#if QVN_HAVE_PORT_INSTRUCTIONS
    if (ioperm(kBases[i], 3, 1) == 0) {
        b.granted = true;
        b.problem.clear();
        // Lets a refusal after this grant be reported again.
        b.noticed = false;
        return;
    }
    // Saved at once, because later library calls may change errno.
    const int err = errno;
    b.granted = false;
    b.problem = ProblemOfError(err);
#else
    b.granted = false;
    b.problem = "this processor has no port instructions";
#endif
}
