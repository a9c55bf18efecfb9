#include "common/types/assarr.h"
#include "common/types/umenu_item.h"
#include "common/types/utypes.h"

#include <QPointer>

#include <gtest/gtest.h>

TEST(EntityList, FindAnotherIdAndExists)
{
    TEntity a(5), b(7), c(9), d(5);
    TEntityList same;
    same << &a << &d;
    EXPECT_TRUE(same.FindAnotherID(5).isNull());
    EXPECT_TRUE(TEntityList().FindAnotherID(5).isNull());

    TEntityList list;
    list << &a << &b << &c;
    EXPECT_EQ(list.FindAnotherID(5).toLongLong(), 7);
    EXPECT_EQ(list.FindAnotherID(7).toLongLong(), 5);
    EXPECT_TRUE(list.Exists(9));
    EXPECT_TRUE(list.Exists(QStringLiteral("7")));
    EXPECT_FALSE(list.Exists(7.5));
    EXPECT_FALSE(list.Exists(QVariant()));
}

TEST(EntityList, LargeIdsCompareExactlyAndNamesFollowTheEntry)
{
    const qlonglong big = (1LL << 60) + 1;
    TSearchEntity x(QStringLiteral("x"), big - 1), y(QStringLiteral("y"), big);
    TSearchEntityList list;
    list << &x << &y;
    EXPECT_EQ(list.GetByID(big), &y);
    EXPECT_EQ(list.FindAnotherName(big - 1), QStringLiteral("y"));
    EXPECT_EQ(list.FindAnotherName(0), QStringLiteral("x"));
    EXPECT_EQ(TSearchEntityList().FindAnotherName(1), QString());
}

TEST(ObjArr, ReplacingAKeyFreesTheOldObject)
{
    TObjArr map;
    QPointer<QObject> first = new QObject;
    auto* second = new QObject;
    map.SetElement(3, first);
    map.SetElement(3, first);
    EXPECT_FALSE(first.isNull());
    map.SetElement(3, second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(map.GetElement(3), second);
    EXPECT_EQ(map.GetElement(4), nullptr);
    EXPECT_EQ(map.size(), 1u);
}

TEST(UMenuItem, KeepsA64BitTagAndTheDefaultCaption)
{
    QObject owner;
    auto* item = new TUMenuItem(&owner, QString(), (1LL << 32) + 1);
    EXPECT_EQ(item->Tag(), (1LL << 32) + 1);
    EXPECT_TRUE(item->text().isEmpty());
    EXPECT_EQ(TUMenuItem(&owner, QStringLiteral("Cash"), 1).text(), QStringLiteral("Cash"));
}
