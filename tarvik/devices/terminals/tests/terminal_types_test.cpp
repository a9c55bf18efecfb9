#include "tarvik/core/terminal_types.h"

#include <gtest/gtest.h>

using namespace tarvik;

TEST(TerminalTypes, ANewTransactionIsEmptyAndOrdinalsAreTheStoredCodes)
{
    const TTerminalTransaction t;
    for (const QString* f :
         {&t.RRN, &t.IssuerName, &t.Bankaquirer, &t.TerminalId, &t.Method, &t.Pan, &t.ApprovalCode, &t.Commission})
        EXPECT_TRUE(f->isEmpty());
    EXPECT_EQ(t, TTerminalTransaction{});
    EXPECT_EQ(int(trRestoran), 0);
    EXPECT_EQ(int(trFitness), 1);
    EXPECT_EQ(int(trHotel), 2);
    EXPECT_EQ(int(trZReport), 3);
    EXPECT_EQ(int(erPayment), 2);
    TStringListEx list;
    EXPECT_TRUE(list.ErrorStr.isEmpty());
}
