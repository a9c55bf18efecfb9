/*
 * Checks how weights and prices pass through replaceable scale servers, using simulators in place
 * of real ones. The fixture installs three factories; the code under test makes a simulator
 * through one of them, and that simulator takes its answers from one shared ServerState and logs
 * calls there. A test sets the state, reads a weight or sends a price, then compares both the
 * result and the logged order of calls. Because the simulators only hold a reference, assigning a
 * fresh ServerState between cases resets answers and log without installing anything again.
 */
#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/scale_servers.h"
#include "tarvik/devices/scales/scales.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvik::devices::scales;

namespace {

// What the simulated servers show, and the calls they got, in order.
struct ServerState {
    // Only some simulator methods write here; the plain getters, SetConnect, Enquiry and
    // GetScaleData leave no entry, so expected lists omit them.
    QStringList calls;
    double weight = 0;
    int stable = 1;
    bool raiseOnUpdate = false;
    int errorBefore = 0;  // ScaleError before GetScaleData
    int errorAfter = 0;   // and after it
    bool stayInactive = false;
    QString text;         // NetWeight or Weight
    // Result of SetConnect; a negative value has to end in no weight and in a refused price.
    int connect = 0;
    int enquiry = 0;
    int price = 0;
};

class CasSimulator : public ICasScale {
public:
    explicit CasSimulator(ServerState& s) : m(s) {}
    void Connect1(int nCom, int timeout) override { m.calls << QStringLiteral("Connect1 %1 %2").arg(nCom).arg(timeout); }
    void Update() override
    {
        // Logged before the throw, so a failed update still shows in the list.
        m.calls << QStringLiteral("Update");
        if (m.raiseOnUpdate)
            throw std::runtime_error("no scale on the port");
    }
    int Stable() override { return m.stable; }
    double Weight() override { return m.weight; }
    void Disconnect1() override { m.calls << QStringLiteral("Disconnect1"); }
    ServerState& m;
};

// Keeps its active and data-read flags in itself and not in the shared state, so a newly made
// simulator starts inactive and with no data read.
class Ds700eSimulator : public IDs700eScale {
public:
    explicit Ds700eSimulator(ServerState& s) : m(s) {}
    void setSerialPort(const QString& port) override { m.calls << QStringLiteral("SerialPort ") + port; }
    void setSpeed(int speed) override { m.calls << QStringLiteral("Speed %1").arg(speed); }
    bool Active() override { return active; }
    void setActive(bool on) override
    {
        m.calls << QStringLiteral("Active %1").arg(on);
        // With stayInactive set, switching on is logged as usual but Active() stays false, as for
        // a scale that does not come up.
        active = on && !m.stayInactive;
    }
    // Reports one error code until GetScaleData is called and another afterwards, so a caller that
    // checks only once misses one of the two failures.
    int ScaleError() override { return dataRead ? m.errorAfter : m.errorBefore; }
    void GetScaleData() override { dataRead = true; }
    QString NetWeight() override { return m.text; }
    ServerState& m;
    bool active = false;
    bool dataRead = false;
};

class Ds781Simulator : public IDs781Scale {
public:
    explicit Ds781Simulator(ServerState& s) : m(s) {}
    void setSerialPort(const QString& port) override { m.calls << QStringLiteral("SerialPort ") + port; }
    void setSpeed(int speed) override { m.calls << QStringLiteral("Speed %1").arg(speed); }
    int SetConnect() override { return m.connect; }
    int Enquiry() override { return m.enquiry; }
    QString Weight() override { return m.text; }
    int SetPrice(const QString& hundredths) override
    {
        m.calls << QStringLiteral("SetPrice ") + hundredths;
        return m.price;
    }
    void ClearConnect() override { m.calls << QStringLiteral("ClearConnect"); }
    ServerState& m;
};

class ScaleServersTest : public ::testing::Test {
protected:
    ServerState state;
    void SetUp() override
    {
        // The factories capture the fixture, so they must be withdrawn in TearDown before it is
        // destroyed.
        setScaleServers({[this] { return std::make_unique<CasSimulator>(state); },
                         [this] { return std::make_unique<Ds700eSimulator>(state); },
                         [this] { return std::make_unique<Ds781Simulator>(state); }});
    }
    void TearDown() override { setScaleServers({}); }
};

} // namespace

TEST_F(ScaleServersTest, CasLibraryGivesAStableWeightAndAlwaysDisconnects)
{
    struct Case {
        int stable;
        bool raise;
        double expected;
    };
    // Only the stable reading without an exception counts. The third case also shows that an
    // exception from Update turns into NoWeight and does not reach the caller.
    for (const Case c : {Case{1, false, 2.345}, Case{0, false, NoWeight}, Case{1, true, NoWeight}}) {
        state = ServerState();
        state.weight = 2.345;
        state.stable = c.stable;
        state.raiseOnUpdate = c.raise;
        EXPECT_EQ(ReadScaleWeight(ModelCasLibrary, 4, QString(), 0), c.expected);
        EXPECT_EQ(state.calls.first(), QStringLiteral("Connect1 4 0"));
        // Holds for the throwing case too: the connection is closed on the way out of a failed
        // update.
        EXPECT_EQ(state.calls.last(), QStringLiteral("Disconnect1"));
    }
}

TEST_F(ScaleServersTest, Ds700eReadsTheNetWeightOnlyWhenActiveAndWithoutError)
{
    struct Case {
        int before, after;
        bool inactive;
        const char* text;
        double expected;
    };
    // The text may use a decimal comma ("1,250" is 1.25) and have blanks around it. An error code
    // of either sign refuses the weight, before the data is fetched (1) or after it (-2), and so
    // do a scale that stays inactive and a text that is no number.
    const Case cases[] = {
        {0, 0, false, "1,250", 1.25},    {0, 0, false, " 0.5 ", 0.5}, {1, 0, false, "1.0", NoWeight},
        {0, -2, false, "1.0", NoWeight}, {0, 0, true, "1.0", NoWeight}, {0, 0, false, "--.-", NoWeight},
    };
    for (const Case& c : cases) {
        state = ServerState();
        state.errorBefore = c.before;
        state.errorAfter = c.after;
        state.stayInactive = c.inactive;
        state.text = QString::fromLatin1(c.text);
        EXPECT_EQ(ReadScaleWeight(ModelDigiDs700e, 2, QString(), 0), c.expected) << c.text;
        // Port and speed have to be set before the scale is activated.
        EXPECT_EQ(state.calls.mid(0, 3), (QStringList{QStringLiteral("SerialPort COM2"), QStringLiteral("Speed 9600"),
                                                      QStringLiteral("Active 1")}));
        // Only a read weight lets the scale go again.
        EXPECT_EQ(state.calls.contains(QStringLiteral("Active 0")), c.expected != NoWeight) << c.text;
    }
}

TEST_F(ScaleServersTest, Ds782WeighsAndTakesPricesAsPaddedHundredths)
{
    struct Case {
        int connect, enquiry;
        const char* text;
        double expected;
    };
    // A negative code from either step refuses a readable "2.5"; the last case has positive codes
    // and a text that is no number.
    for (const Case& c : {Case{0, 0, "2.5", 2.5}, Case{-1, 0, "2.5", NoWeight}, Case{0, -3, "2.5", NoWeight},
                          Case{1, 1, "x", NoWeight}}) {
        state = ServerState();
        state.connect = c.connect;
        state.enquiry = c.enquiry;
        state.text = QString::fromLatin1(c.text);
        EXPECT_EQ(ReadScaleWeight(ModelDigiDs782, 3, QString(), 0), c.expected) << c.text;
        // The same three calls are expected whatever the outcome, so a failed connection or
        // enquiry still ends with ClearConnect.
        EXPECT_EQ(state.calls, (QStringList{QStringLiteral("SerialPort COM3"), QStringLiteral("Speed 4800"),
                                            QStringLiteral("ClearConnect")}));
    }
    state = ServerState();
    {
        // One object serves all three prices, and the block ends its life so that the closing
        // ClearConnect is in the log before it is compared.
        TDigiDS782 scale(3);
        EXPECT_TRUE(scale.SetPrice(1234));
        state.price = -1;
        // The call is made and logged, but the negative answer makes the price count as refused.
        EXPECT_FALSE(scale.SetPrice(123456));
        state.connect = -1;
        // With the connection failing, no SetPrice call may be made, hence no third price in the
        // log.
        EXPECT_FALSE(scale.SetPrice(1));
    }
    // The first two entries, port and speed, are skipped. 1234 is padded to the five digits 01234,
    // while the six digits of 123456 are kept whole.
    EXPECT_EQ(state.calls.mid(2), (QStringList{QStringLiteral("SetPrice 01234"), QStringLiteral("SetPrice 123456"),
                                               QStringLiteral("ClearConnect")}));
}

TEST(ScaleServers, NothingInstalledReadsNoWeight)
{
    // Cleared explicitly, so the result does not depend on servers installed by an earlier test.
    setScaleServers({});
    for (const int model : {ModelCasLibrary, ModelDigiDs700e, ModelDigiDs782})
        EXPECT_EQ(ReadScaleWeight(model, 1, QString(), 0), NoWeight) << model;
    EXPECT_FALSE(TDigiDS782(1).SetPrice(100));
}
