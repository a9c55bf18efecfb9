// The paste-grid import: cells from the clipboard into the grid, columns mapped to the
// procedure's parameters, every row one call in one transaction.
#include "tarvik/reports/uImportEx.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "test/support/modal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

class PasteImport : public tarvik::test::PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // Refusals of the database read in the user's words, as the main window has them.
        setMessageTextProvider([this](const QString& key) { return m_dlg.GetMessage(key); });
        run(QStringLiteral("insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (900, null, 'Імпорт')"));
        run(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (900, null, 'Імпорт')"));
        run(QStringLiteral("insert into DIC_COST_CARDS_GRP (ID, PARENT_ID, NAME) values (900, null, 'Імпорт')"));
        w = std::make_unique<TfImportEx>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override
    {
        w.reset();
        setMessageTextProvider({});
        PrintTest::TearDown();
    }
    void chooseKind(int code)
    {
        w->cbImportType->SetValue(code);
        ASSERT_EQ(w->kind(), code);
    }
    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(w->btCtrlV, Qt::LeftButton);
    }
    // The header cell of the column clicked, the field's item chosen and the combo left.
    void mapColumn(int column, const QString& param)
    {
        const QRect cell = w->ImportGrid->visualRect(w->ImportGrid->model()->index(0, column));
        QTest::mouseClick(w->ImportGrid->viewport(), Qt::LeftButton, {}, cell.center());
        TUComboBoxEx* combo = w->GridComboBoxList.value(column);
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isVisible());
        int index = -1;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->GetValueOfIndex(i).toString() == param)
                index = i;
        ASSERT_GE(index, 0) << param.toStdString();
        // The item is reached with the arrow keys, which choose it as a click does.
        combo->setCurrentIndex(index == 0 ? 1 : index - 1);
        QTest::keyClick(combo, index == 0 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_FALSE(combo->isVisible());
        EXPECT_EQ(w->ImportGrid->item(0, column)->text(), combo->itemText(index));
    }
    void setGroups(std::initializer_list<std::pair<const char*, qint64>> values)
    {
        for (const auto& [param, id] : values)
            for (const TfImportEx::GroupLookup& g : w->groups)
                if (g.param == QLatin1String(param))
                    g.edit->SetValue(id);
    }
    // Starts the import; the message that comes is answered and its text returned.
    QString start()
    {
        QString text;
        ModalScript script;
        script.then([&](QWidget* m) {
            auto* label = m->findChild<QLabel*>(QStringLiteral("Message"));
            text = label ? label->text() : QStringLiteral("?");
            for (QPushButton* b : m->findChildren<QPushButton*>())
                if (b->isVisible() && b->objectName() != QLatin1String("Detail")) {
                    b->click();
                    break;
                }
        });
        QTest::mouseClick(w->btStart, Qt::LeftButton);
        EXPECT_TRUE(script.done());
        return text;
    }
    QString msg(const char* key) { return m_dlg.GetMessage(QString::fromLatin1(key)); }
    int goods(const QString& name)
    {
        return other(QStringLiteral("select count(*) from DIC_GOODS where NAME = ?"), {name}).toInt();
    }
    std::unique_ptr<TfImportEx> w;
};

const QString ThreeRows = QStringLiteral("Імп-молоко\t1,5\tmilk, fresh\r\nІмп-хліб\t2,25\tbread, rye\r\nІмп-сир\tбагато\tcheese\r\n");

} // namespace

TEST_F(PasteImport, TwoRowsOfThreeCellsMakeAThreeByThreeGridAndAPriceCommaBecomesAPoint)
{
    chooseKind(2);
    paste(QStringLiteral("Імп-молоко\t1,5\tmilk, fresh\r\nІмп-хліб\t2,25\tbread, rye\r\n"));
    EXPECT_EQ(w->ImportGrid->rowCount(), 3);
    EXPECT_EQ(w->ImportGrid->columnCount(), 3);
    EXPECT_EQ(w->GridComboBoxList.size(), 3);
    EXPECT_EQ(w->ImportGrid->item(2, 2)->text(), QStringLiteral("bread, rye"));

    // Nothing starts while a required field has no column, nor while a group is missing.
    mapColumn(2, QStringLiteral("DESCR"));
    const QString missing = start();
    EXPECT_TRUE(missing.startsWith(msg("setthisfields"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(msg("import1C_GOOD_NAME")));
    EXPECT_TRUE(missing.contains(msg("import1C_PRICE")));
    EXPECT_EQ(goods(QStringLiteral("Імп-молоко")), 0);
    mapColumn(0, QStringLiteral("GOOD_NAME"));
    mapColumn(1, QStringLiteral("PRICE"));

    setGroups({{"PRICE_LIST_GRP_ID", 900}, {"SUBDIVISION_GRP_ID", 0}, {"GOODS_GRP_ID", 900}, {"UNIT_GRP_ID", 0}});
    EXPECT_EQ(start(), msg("importfinished"));
    const auto price = [&](const QString& name) {
        return other(QStringLiteral("select P.PRICE from DIC_PRICE_LIST L join DIC_GOODS G on G.ID = L.GOODS_ID "
                                    "cross join DIC_PRICE_LIST_PRICE_OF(L.ID, null) P where L.GRP_ID = 900 and G.NAME = ?"),
                     {name});
    };
    EXPECT_DOUBLE_EQ(price(QStringLiteral("Імп-молоко")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(price(QStringLiteral("Імп-хліб")).toDouble(), 2.25);
    // The same comma in a description stays a comma.
    EXPECT_EQ(other(QStringLiteral("select DESCR from DIC_GOODS where NAME = ?"), {QStringLiteral("Імп-хліб")}).toString(),
              QStringLiteral("bread, rye"));

    // Pasting again clears the mapping and the header row.
    paste(QStringLiteral("a\tb\r\n"));
    EXPECT_EQ(w->ImportGrid->rowCount(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(w->GridComboBoxList[c]->currentIndex(), -1);
        EXPECT_EQ(w->ImportGrid->item(0, c)->text(), QString());
    }
}

TEST_F(PasteImport, AFailingThirdRowReportsItsLineAndLeavesNoRowOfTheImport)
{
    chooseKind(2);
    paste(ThreeRows);
    mapColumn(0, QStringLiteral("GOOD_NAME"));
    mapColumn(1, QStringLiteral("PRICE"));
    setGroups({{"PRICE_LIST_GRP_ID", 900}, {"SUBDIVISION_GRP_ID", 0}, {"GOODS_GRP_ID", 900}, {"UNIT_GRP_ID", 0}});
    const QString error = start();
    EXPECT_TRUE(error.endsWith(msg("line") + QStringLiteral(" 3"))) << error.toStdString();
    EXPECT_EQ(goods(QStringLiteral("Імп-молоко")), 0);
    EXPECT_EQ(goods(QStringLiteral("Імп-хліб")), 0);

    // Corrected in the grid, the same rows go in; a column without a choice is not read.
    w->ImportGrid->item(3, 1)->setText(QStringLiteral("3"));
    EXPECT_EQ(start(), msg("importfinished"));
    EXPECT_EQ(goods(QStringLiteral("Імп-сир")), 1);
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS where DESCR = 'cheese'")).toInt(), 0);
}

TEST_F(PasteImport, CounterpartiesOfEachKindGoToTheirGroupsAndASecondImportAddsNone)
{
    chooseKind(3);
    // Only the three counterparty groups are asked for.
    for (const TfImportEx::GroupLookup& g : w->groups)
        EXPECT_EQ(g.edit->isVisibleTo(w.get()),
                  g.param == QLatin1String("ORG_GRP_ID") || g.param == QLatin1String("CLIENT_GRP_ID") ||
                      g.param == QLatin1String("EMPLOYEE_GRP_ID"))
            << g.param.toStdString();
    // Kind, name, surname, registration code or card, birthday, phone, sub-group.
    paste(QStringLiteral("0\tІмп-Постачальник\t\t12345678\t\t+380441112233\t\r\n"
                         "1\tОксана\tІмп-Коваль\t\t01.02.1990\t\tКухня-імп\r\n"
                         "\tПетро\tІмп-Шевченко\tC-77\t1985-07-30\t0671234567\t\r\n"));
    const char* params[] = {"CONTR_TYPE", "NAME", "SURNANE", nullptr, "BIRTHDAY", "PHONE", "GROUP_NAME"};
    for (int c = 0; c < 7; ++c)
        if (params[c])
            mapColumn(c, QString::fromLatin1(params[c]));
    setGroups({{"ORG_GRP_ID", 0}, {"CLIENT_GRP_ID", 0}, {"EMPLOYEE_GRP_ID", 0}});
    // The fourth column is the organisation's code in one row and the client's card in
    // another: mapped as the card, the organisation's code is not read.
    mapColumn(3, QStringLiteral("CARD_NUM"));
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(start(), msg("importfinished"));
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_ORG where NAME = 'Імп-Постачальник' and GRP_ID = 0")).toInt(), 1);
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_EMPLOYEE E join DIC_EMPLOYEE_GRP G on G.ID = E.GRP_ID "
                                       "where E.CODE_NAME = 'Імп-Коваль Оксана' and G.NAME = 'Кухня-імп' and G.PARENT_ID = 0 "
                                       "and E.BIRTHDAY = '1990-02-01'"))
                      .toInt(),
                  1);
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_CLIENT where CODE_NAME = 'Імп-Шевченко Петро' and UID = 'C-77' "
                                       "and GRP_ID = 0 and BIRTHDAY = '1985-07-30'"))
                      .toInt(),
                  1);
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PHONE P join DIC_CLIENT C on C.ID = P.OBJ_ID "
                                       "where P.OBJ_TYPE_ID = 0 and C.UID = 'C-77' and P.NUM_TEL = '0671234567'"))
                      .toInt(),
                  1)
            << pass;
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PHONE P join DIC_ORG O on O.ID = P.OBJ_ID "
                                       "where P.OBJ_TYPE_ID = 1 and O.NAME = 'Імп-Постачальник'"))
                      .toInt(),
                  1)
            << pass;
    }

    // A kind the database does not know stops the import at its line, and nothing of it stays.
    w->ImportGrid->item(1, 0)->setText(QStringLiteral("7"));
    w->ImportGrid->item(3, 1)->setText(QStringLiteral("Іван"));
    const QString error = start();
    EXPECT_TRUE(error.endsWith(msg("line") + QStringLiteral(" 1"))) << error.toStdString();
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_CLIENT where CODE_NAME = 'Імп-Шевченко Іван'")).toInt(), 0);
}

TEST_F(PasteImport, CostCardRowsBuildOneCardPerGoodsWithItsIngredientsAndAReimportTakesTheNewQuantities)
{
    chooseKind(1);
    for (const TfImportEx::GroupLookup& g : w->groups)
        EXPECT_EQ(g.edit->isVisibleTo(w.get()), g.param == QLatin1String("GOODS_GRP_ID") ||
                                                    g.param == QLatin1String("UNIT_GRP_ID") ||
                                                    g.param == QLatin1String("COST_CARDS_GRP_ID"))
            << g.param.toStdString();
    // Dish, card folder, ingredient, gross, net (empty: as the gross), processing.
    paste(QStringLiteral("Імп-борщ\tСупи\tІмп-буряк\t0,150\t0,120\t\r\n"
                         "Імп-борщ\tСупи\tІмп-капуста\t0,1\t\t\r\n"
                         "Імп-туша\tОбробка\tІмп-філе\t1\t0,4\t1\r\n"));
    const char* params[] = {"GOOD_NAME", "COST_CARD_GRP_NAME", "GOOD_NAME_INGR", "GROSS", "NET", "IS_PROCESSING"};
    for (int c = 0; c < 6; ++c)
        mapColumn(c, QString::fromLatin1(params[c]));
    setGroups({{"GOODS_GRP_ID", 900}, {"UNIT_GRP_ID", 0}, {"COST_CARDS_GRP_ID", 900}});

    // One figure of a dish's lines, in the folder made under the chosen one.
    const auto ofCard = [&](const char* expr, const QString& dish) {
        return other(QStringLiteral("select %1 from DIC_COST_CARDS C join DIC_GOODS G on G.ID = C.GOODS_ID "
                                    "join DIC_COST_CARDS_GRP CG on CG.ID = C.GRP_ID and CG.PARENT_ID = 900 "
                                    "join DIC_COST_CARDS_DATE D on D.HD_ID = C.ID and D.IS_ACTIVE = 1 "
                                    "join DIC_COST_CARDS_DT DT on DT.DATE_ID = D.ID where G.NAME = ?")
                         .arg(QLatin1String(expr)),
                     {dish});
    };
    const QString soup = QStringLiteral("Імп-борщ"), carcass = QStringLiteral("Імп-туша");
    EXPECT_EQ(start(), msg("importfinished"));
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_COST_CARDS C join DIC_GOODS G on G.ID = C.GOODS_ID "
                                   "where G.NAME starting with 'Імп-'"))
                  .toInt(),
              2);
    EXPECT_EQ(ofCard("count(*)", soup).toInt(), 2);
    EXPECT_DOUBLE_EQ(ofCard("sum(DT.GROSS)", soup).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(ofCard("sum(DT.NET)", soup).toDouble(), 0.22);
    EXPECT_DOUBLE_EQ(ofCard("sum(DT.RECIPE_COUNT_NET)", soup).toDouble(), 0.22);
    EXPECT_EQ(ofCard("max(D.IS_PROCESSING)", soup).toInt(), 0);
    EXPECT_EQ(ofCard("max(CG.NAME)", soup).toString(), QStringLiteral("Супи"));
    EXPECT_EQ(ofCard("count(*)", carcass).toInt(), 1);
    EXPECT_EQ(ofCard("max(D.IS_PROCESSING)", carcass).toInt(), 1);
    EXPECT_EQ(ofCard("max(CG.NAME)", carcass).toString(), QStringLiteral("Обробка"));

    // The same rows with new nets: the card's lines take them and none is added.
    w->ImportGrid->item(1, 4)->setText(QStringLiteral("0,100"));
    w->ImportGrid->item(2, 4)->setText(QStringLiteral("0,050"));
    EXPECT_EQ(start(), msg("importfinished"));
    EXPECT_EQ(ofCard("count(*)", soup).toInt(), 2);
    EXPECT_DOUBLE_EQ(ofCard("sum(DT.GROSS)", soup).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(ofCard("sum(DT.NET)", soup).toDouble(), 0.15);
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_COST_CARDS_DATE D join DIC_COST_CARDS C on C.ID = D.HD_ID "
                                   "join DIC_COST_CARDS_GRP CG on CG.ID = C.GRP_ID where CG.PARENT_ID = 900"))
                  .toInt(),
              2);

    // A dish named as its own ingredient stops the import at its line, and nothing of it stays.
    w->ImportGrid->item(2, 4)->setText(QStringLiteral("0,070"));
    w->ImportGrid->item(3, 2)->setText(carcass);
    const QString error = start();
    EXPECT_TRUE(error.startsWith(msg("importcardofitself"))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(msg("line") + QStringLiteral(" 3"))) << error.toStdString();
    EXPECT_DOUBLE_EQ(ofCard("sum(DT.NET)", soup).toDouble(), 0.15);
}
