#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"

using namespace tarvik;
using namespace tarvik::test;

namespace {

QStringList names(TfFRONT_UNIVERSAL_SELECT& w)
{
    QStringList out;
    dataset::Query* q = w.query();
    for (int r = 0; r < q->recordCount(); ++r)
        out << q->cellValue(r, q->fieldIndex(QStringLiteral("NAME"))).toString();
    return out;
}

}  // namespace

TEST_F(FrontFixture, TheListFilterMatchesAnyCaseAndTakesAnApostropheLiterally)
{
    const char* goods[] = {"Coca-Cola", "COLA zero", "Pepsi", "Chocolate", "Tea O'Neil", "Tea ONeil"};
    int n = 9100;
    for (const char* g : goods)
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(n++), QString::fromLatin1(g)});
    TfFRONT_UNIVERSAL_SELECT w;
    w.OpenStatement(QStringLiteral("select ID, NAME from DIC_GOODS where ID >= :FIRST"), {id(9100)}, nullptr);
    w.FastFindField = QStringLiteral("NAME");
    w.ExecFastFilter(QStringLiteral("cola"), true);
    EXPECT_TRUE(w.Filtered);
    EXPECT_EQ(names(w), (QStringList{QStringLiteral("Coca-Cola"), QStringLiteral("COLA zero"), QStringLiteral("Chocolate")}));
    w.ExecFastFilter(QStringLiteral("o'n"), true);
    EXPECT_EQ(names(w), QStringList{QStringLiteral("Tea O'Neil")});
    w.FSearchAnyEntry = false;
    w.ExecFastFilter(QStringLiteral("cola"), true);
    EXPECT_EQ(names(w), QStringList{QStringLiteral("COLA zero")});
    // An empty text, or a field that is no plain column name, leaves the whole list.
    w.ExecFastFilter(QString(), true);
    EXPECT_FALSE(w.Filtered);
    EXPECT_EQ(names(w).size(), 6);
    w.FastFindField = QStringLiteral("NAME) or (1=1");
    w.ExecFastFilter(QStringLiteral("cola"), true);
    EXPECT_EQ(names(w).size(), 6);
    // Jump mode moves to the next matching row and wraps round.
    w.FastFindField = QStringLiteral("NAME");
    w.FFastFindType = 1;
    w.FSearchAnyEntry = true;
    w.ExecFastFilter(QStringLiteral("tea"), true);
    EXPECT_EQ(w.query()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Tea O'Neil"));
    w.ExecFastFilter(QStringLiteral("tea"), false);
    EXPECT_EQ(w.query()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Tea ONeil"));
    w.ExecFastFilter(QStringLiteral("tea"), false);
    EXPECT_EQ(w.query()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Tea O'Neil"));
    w.CloseStatement();
    w.OwnTransaction().rollback();
}
