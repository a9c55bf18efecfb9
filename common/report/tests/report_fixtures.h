#pragma once
#include "common/report/report.h"
#include "test/support/temp_database.h"

#include <QDateTime>
#include <QFile>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace report::test {

inline QByteArray readFixture(const QString& name)
{
    QFile f(tarvik::test::sourcePath(QStringLiteral("common/report/tests/data/") + name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Kitchen-order lines as a host hands them over.
inline std::shared_ptr<RowsDataSource> kitchenLines(int count)
{
    const QStringList names = {QStringLiteral("Борщ український"), QStringLiteral("Вареники з вишнею"),
                               QStringLiteral("Компот"), QStringLiteral("Salad \"Caesar\"; large")};
    std::vector<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({names[i % names.size()], QVariant(0.5 * (i + 1))});
    return std::make_shared<RowsDataSource>(QStringList{QStringLiteral("NAME"), QStringLiteral("CNT")},
                                            std::move(rows));
}

// Sales by department and month: two records share the cell Kitchen/January, one has
// no sum, and the store room sells nothing.
inline std::shared_ptr<RowsDataSource> salesRows()
{
    const QString kitchen = QStringLiteral("Кухня"), bar = QStringLiteral("Бар"), store = QStringLiteral("Склад");
    const QString jan = QStringLiteral("Січень"), feb = QStringLiteral("Лютий"), mar = QStringLiteral("Березень");
    std::vector<QVariantList> rows = {{kitchen, jan, 120.5}, {kitchen, feb, 80}, {bar, jan, 45.25},
                                      {bar, mar, 60},        {kitchen, jan, 10}, {store, feb, QVariant()}};
    return std::make_shared<RowsDataSource>(
        QStringList{QStringLiteral("DEPT"), QStringLiteral("MONTH_"), QStringLiteral("SUM_")}, std::move(rows));
}

// The cross-tab of salesRows() as its page shows it, row by row (written by hand).
inline std::vector<QStringList> salesCrossTab()
{
    return {{"Відділ", "Січень", "Лютий", "Березень", "Разом"},
            {"Кухня", "130.50", "80.00", "", "210.50"},
            {"Бар", "45.25", "", "60.00", "105.25"},
            {"Склад", "", "", "", "0.00"},
            {"Разом", "175.75", "80.00", "60.00", "315.75"}};
}

// Sales with sums of ten digits and department names longer than their column.
inline std::shared_ptr<RowsDataSource> wideSales()
{
    const QString borshch = QStringLiteral("Борщ український з пампушками");
    const QString varenyky = QStringLiteral("Вареники з вишнею та сметаною");
    const QString bar = QStringLiteral("Бар");
    const QString jan = QStringLiteral("Січень"), feb = QStringLiteral("Лютий"), mar = QStringLiteral("Березень");
    std::vector<QVariantList> rows = {{borshch, jan, 4123456789.25},
                                      {borshch, feb, 1000637.64},
                                      {varenyky, jan, 1989491.01},
                                      {varenyky, mar, 9876543210.50},
                                      {bar, feb, 7947667.75}};
    return std::make_shared<RowsDataSource>(
        QStringList{QStringLiteral("DEPT"), QStringLiteral("MONTH_"), QStringLiteral("SUM_")}, std::move(rows));
}

// The cross-tab of wideSales() row by row, its sums worked out by hand.
inline const std::vector<QStringList>& wideCrossTab()
{
    static const std::vector<QStringList> t = {
        {"Відділ", "Січень", "Лютий", "Березень", "Разом"},
        {"Борщ український з пампушками", "4123456789.25", "1000637.64", "", "4124457426.89"},
        {"Вареники з вишнею та сметаною", "1989491.01", "", "9876543210.50", "9878532701.51"},
        {"Бар", "", "7947667.75", "", "7947667.75"},
        {"Разом", "4125446280.26", "8948305.39", "9876543210.50", "14010937796.15"}};
    return t;
}

// The two charts' points: label and value text.
inline std::vector<std::pair<QString, QString>> salesChartPoints()
{
    return {{"Кухня", "210.50"},  {"Бар", "105.25"},  {"Склад", "0.00"},
            {"Січень", "175.75"}, {"Лютий", "80.00"}, {"Березень", "60.00"}};
}

// The kitchen order fixture with its lines and the values its host answers.
inline void loadKitchenOrder(Report& r, int lines)
{
    r.loadFromBytes(readFixture(QStringLiteral("kitchen_order.xml")));
    r.addDataSource(QStringLiteral("lines"), kitchenLines(lines));
    r.setValueHook([](const QString& name, QVariant& v) {
        if (name.compare(QLatin1String("order_no"), Qt::CaseInsensitive) == 0) {
            v = QVariant::fromValue<qint64>(118);
            return true;
        }
        if (name.compare(QLatin1String("order_time"), Qt::CaseInsensitive) == 0) {
            v = QDateTime(QDate(2024, 3, 5), QTime(13, 7));
            return true;
        }
        return false;
    });
}

// Runs fn on a worker thread with a connection of its own to the database, as a daemon's
// thread does; the text of what it raised, empty when nothing.
inline std::string onWorkerThread(const tarvik::test::TempDatabase& db,
                                  const std::function<void(fbsql::Connection&)>& fn)
{
    std::string error;
    std::thread worker([&] {
        try {
            fbsql::Connection c(db.embeddedParams());
            c.open();
            fn(c);
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    worker.join();
    return error;
}

} // namespace report::test
