// What a slave of the simulated board is told, in order: the contract that
// slaves written elsewhere (an EEPROM) rely on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/I2CForm.h"
#include "support/SimBoard.h"

namespace {

class EventSlave : public qvn::test::SimSlave {
public:
    std::vector<std::string> events;
    uint8_t next = 0x40;
    void OnStart() override { events.push_back("start"); }
    bool OnAddress(uint8_t a) override {
        events.push_back("address " + std::to_string(a));
        return (a & 0xFE) == 0xA0;
    }
    bool OnWrite(int index, uint8_t value) override {
        events.push_back("write " + std::to_string(index) + " " + std::to_string(value));
        return true;
    }
    uint8_t OnRead(int index) override {
        events.push_back("read " + std::to_string(index));
        return next++;
    }
    void OnMasterAck(int index, bool ack) override {
        events.push_back("master " + std::to_string(index) + (ack ? " ack" : " nack"));
    }
    void OnStop() override { events.push_back("stop"); }
};

}  // namespace

TEST(SimBoard, SlaveSeesEachByteAndAcknowledgeInOrder) {
    qvn::test::SimBus bus;
    EventSlave slave;
    bus.board.AddSlave(&slave);
    const uint8_t data[] = {0x00, 0x55};
    ASSERT_TRUE(I2CForm->I2CWrite(0xA0, 2, data));
    uint8_t buf[2];
    ASSERT_TRUE(I2CForm->I2CRead(0xA0, 0, 2, buf));
    EXPECT_EQ(buf[0], 0x40);
    EXPECT_EQ(buf[1], 0x41);
    EXPECT_EQ(slave.events, (std::vector<std::string>{"start", "address 160", "write 1 0", "write 2 85", "stop",
                                                      "start", "address 161", "read 1", "master 1 ack", "read 2",
                                                      "master 2 nack", "stop"}));

    // Another address: only the address is offered, nobody acknowledges.
    slave.events.clear();
    EXPECT_FALSE(I2CForm->I2CWrite(0x68, 2, data));
    EXPECT_EQ(slave.events, (std::vector<std::string>{"start", "address 104", "stop"}));
    EXPECT_EQ(bus.board.Transfers().back().acks, (std::vector<bool>{false, false, false}));
}

// A sequence off the board's script is a failure of the test that drove it,
// not a crash of the whole program: here the board is cleared while a
// transfer runs, and then a whole byte and its acknowledge are clocked.
TEST(SimBoard, SequenceOffItsScriptFailsTheTestInsteadOfCrashing) {
    qvn::test::SimBoard board;
    auto clockByte = [&board] {
        for (int bit = 0; bit < 9; ++bit) {
            board.Out(0x37A, 0);  // SCL low, SDA low
            board.Out(0x37A, 2);  // SCL released
        }
    };
    board.Out(0x37A, 3);
    board.Out(0x37A, 2);  // START: SDA falls while SCL is high
    board.Clear();
    EXPECT_NONFATAL_FAILURE(clockByte(), "simulated board: a byte ended inside a transfer that has no record");
    // Reported once: the rest of the same transfer fails no further.
    clockByte();
    board.Out(0x37A, 0);
    board.Out(0x37A, 2);
    board.Out(0x37A, 3);  // STOP
    EXPECT_TRUE(board.Transfers().empty());

    // The next transfer is recorded again.
    board.Out(0x37A, 2);
    board.Out(0x37A, 0);
    clockByte();
    ASSERT_EQ(board.Transfers().size(), 1u);
    EXPECT_EQ(board.Transfers()[0].address, 0x00);
}
