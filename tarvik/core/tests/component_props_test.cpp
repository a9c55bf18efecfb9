#include "tarvik/core/component_props.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {
// A component with an object-typed property, as frames have for their data source.
class Holder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel)
public:
    QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* m) { m_model = m; }

private:
    QAbstractItemModel* m_model = nullptr;
};
}  // namespace

TEST(ComponentProps, ReadsAndWritesPropertiesByNameWithEnumsAsNames)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("abc"));
    QVariant v;
    ASSERT_TRUE(GetComponentProp(&edit, QStringLiteral("text"), v));
    EXPECT_EQ(v.toString(), QStringLiteral("abc"));
    ASSERT_TRUE(GetComponentProp(&edit, QStringLiteral("echoMode"), v));
    EXPECT_EQ(v.toString(), QStringLiteral("Normal"));

    EXPECT_TRUE(SetComponentProp(&edit, QStringLiteral("echoMode"), QStringLiteral("Password")));
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(SetComponentProp(&edit, QStringLiteral("maxLength"), 7));
    EXPECT_EQ(edit.maxLength(), 7);

    v = QStringLiteral("untouched");
    EXPECT_FALSE(GetComponentProp(&edit, QStringLiteral("NoSuchProperty"), v));
    EXPECT_EQ(v.toString(), QStringLiteral("untouched"));
    EXPECT_FALSE(SetComponentProp(&edit, QStringLiteral("NoSuchProperty"), 1));
    EXPECT_THROW(SetComponentProp(&edit, QStringLiteral("echoMode"), QStringLiteral("Sideways")),
                 std::invalid_argument);
}

TEST(ComponentProps, ObjectPropertyChecksTheObjectsClass)
{
    Holder h;
    QStandardItemModel model;
    EXPECT_TRUE(SetComponentObjectProp(&h, QStringLiteral("model"), &model));
    EXPECT_EQ(h.model(), &model);
    QLineEdit notAModel;
    EXPECT_THROW(SetComponentObjectProp(&h, QStringLiteral("model"), &notAModel), std::invalid_argument);
    EXPECT_EQ(h.model(), &model);
    EXPECT_FALSE(SetComponentObjectProp(&h, QStringLiteral("source"), &model));
    QLineEdit edit;
    EXPECT_THROW(SetComponentObjectProp(&edit, QStringLiteral("text"), &model), std::invalid_argument);
}

#include "component_props_test.moc"
