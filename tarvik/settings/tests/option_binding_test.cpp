/*
 * Options are bound to controls by object name, and these tests check that link in both
 * directions. A temporary database holds one option, T_OPT; SetOptionsInForm carries its value
 * into the control, and UpdateOptionsFromForm reads the control back. The option manager then
 * saves and reloads, so the table of cases compares what really reached the database. Separate
 * tests cover how a name is cut down to its option and which controls of a form take part.
 */
#include "tarvik/settings/option_binding.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "test/support/temp_database.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

// Each statement runs in a write transaction of its own and is committed at once, so later
// transactions, including those of the option manager, can see it.
void exec(fbsql::Connection& c, const QString& sql)
{
    fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
    fbsql::Statement st(c, tr, sql);
    st.execute();
    tr.commit();
}

// One workstation of a real database whose single option is the case's stored value.
struct Bound {
    // Members are destroyed in reverse order, so the option manager goes first, then the form, the
    // connection and finally the database. Each is therefore gone before the thing it depends on.
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    QDialog form;
    std::unique_ptr<TOptionManager> options;

    explicit Bound(const QVariant& stored)
    {
        conn.open();
        // The option enters the catalogue with a null default, and a second statement fills it
        // only for a case that has a value. Otherwise the null stays, which is the state the Null
        // cases need.
        exec(conn, QStringLiteral("insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE) values ('T_OPT', null)"));
        if (!stored.isNull())
            exec(conn, QStringLiteral("update SEC_WS_DEF_OPTIONS set DEF_VALUE = '%1' where NAME = 'T_OPT'")
                           .arg(stored.toString()));
        // The manager is created after the row is in place, for workstation 1, and is then told
        // which form to work on.
        options = std::make_unique<TOptionManager>(conn, 1);
        options->setOptionForm(&form);
    }
    // The option must exist, since the result of GetOption is used without a check. The
    // constructor's insert provides for that.
    QVariant value() const { return options->GetOption(QStringLiteral("T_OPT"))->Value(); }
};

// The form is the parent and deletes the control, so tests keep plain pointers. The object name
// matters most here, as it alone ties the control to its option.
template <class W>
W* add(QDialog& form, const char* name)
{
    auto* w = new W(&form);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

TEST(OptionBinding, TheNameAfterTheFirstWopIsTheOption)
{
    // Whatever stands before WOP_ is dropped, and only its first occurrence counts:
    // chWOP_WOP_TWICE gives WOP_TWICE. The match is case-sensitive, so wop_LOWER names no option.
    // A null option marks the names that must give no result.
    const struct { const char* component; const char* option; } cases[] = {
        {"rgWOP_LOGIN_TYPE", "LOGIN_TYPE"},
        {"edWOP_DEF_PATH_CASH", "DEF_PATH_CASH"},
        {"sWOP_CHECK_JOR_MESS_TIMEOUT", "CHECK_JOR_MESS_TIMEOUT"},
        {"chWOP_WOP_TWICE", "WOP_TWICE"},
        {"edNAME", nullptr},
        {"wop_LOWER", nullptr},
    };
    for (const auto& c : cases) {
        const auto name = ExtractOptionName(QString::fromLatin1(c.component));
        SCOPED_TRACE(c.component);
        if (!c.option) {
            EXPECT_FALSE(name.has_value());
            continue;
        }
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, QString::fromLatin1(c.option));
    }
}

// Each kind of control: the stored value, what the control shows, what the user then
// does, and the value the option holds after reading the form back.
TEST(OptionBinding, EachKindOfControlTakesTheStoredValueAndGivesItsOwn)
{
    struct Case {
        const char* what;
        QVariant stored;
        std::function<QObject*(QDialog&)> make;
        std::function<QString(QObject*)> shown;
        const char* expectShown;
        std::function<void(QObject*)> change;  // may be empty
        QVariant expectValue;                   // invalid = Null
    };
    // An invalid QVariant serves both as a stored Null and as an expected one.
    const QVariant null;
    auto edit = [](QDialog& f) { return add<QLineEdit>(f, "edWOP_T_OPT"); };
    auto editText = [](QObject* o) { return static_cast<QLineEdit*>(o)->text(); };
    auto check = [](QDialog& f) { return add<QCheckBox>(f, "chWOP_T_OPT"); };
    auto checked = [](QObject* o) { return QString::number(static_cast<QCheckBox*>(o)->isChecked()); };
    // The combo starts on index 2, which no case expects, so a result of 0 or 1 can only come from
    // the binding. A stored Null selects index 0.
    auto combo = [](QDialog& f) {
        auto* c = add<QComboBox>(f, "cbWOP_T_OPT");
        c->addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        c->setCurrentIndex(2);
        return c;
    };
    auto comboIndex = [](QObject* o) { return QString::number(static_cast<QComboBox*>(o)->currentIndex()); };
    // In each item the text before the arrow is shown and the part after it is the value. Loaded()
    // is called once the items are in, so that K finds index 1 and choosing index 0 gives C.
    auto valueCombo = [](QDialog& f) {
        auto* c = add<TUComboBoxEx>(f, "cbWOP_T_OPT");
        c->addItems({QStringLiteral("cash->C"), QStringLiteral("card->K")});
        c->Loaded();
        return c;
    };
    // The group starts on index 1, so a stored 0 visibly moves it, while a Null has to leave it on
    // 1.
    auto radio = [](QDialog& f) {
        auto* r = add<TUDBRadioGroup>(f, "rgWOP_T_OPT");
        r->SetItems({QStringLiteral("by password"), QStringLiteral("by card")});
        r->SetItemIndex(1);
        return r;
    };
    // The range is widened because a spin box stops at 99 by default and would cut 250. The
    // starting 5 shows whether text that is no number leaves the control alone.
    auto spin = [](QDialog& f) {
        auto* s = add<QSpinBox>(f, "sWOP_T_OPT");
        s->setRange(0, 10000);
        s->setValue(5);
        return s;
    };
    auto memo = [](QDialog& f) { return add<QPlainTextEdit>(f, "mWOP_T_OPT"); };

    // Some controls normalise what they are given: a check box is ticked only for 1, so a stored 2
    // shows as unticked and comes back as 0. Empty input also differs by kind: a cleared line edit
    // or picker stores Null, a cleared memo an empty text.
    const Case cases[] = {
        {"check box holding 1", "1", check, checked, "1", nullptr, "1"},
        {"check box holding 0", "0", check, checked, "0", nullptr, "0"},
        {"check box holding Null", null, check, checked, "0", [](QObject* o) { static_cast<QCheckBox*>(o)->setChecked(true); }, "1"},
        {"check box holding 2", "2", check, checked, "0", nullptr, "0"},
        {"edit with text", "abc", edit, editText, "abc", nullptr, "abc"},
        {"emptied edit", "abc", edit, editText, "abc", [](QObject* o) { static_cast<QLineEdit*>(o)->clear(); }, null},
        {"combo holding Null", null, combo, comboIndex, "0", nullptr, "0"},
        {"combo holding 1", "1", combo, comboIndex, "1", nullptr, "1"},
        {"value combo", "K", valueCombo, comboIndex, "1",
         [](QObject* o) { static_cast<QComboBox*>(o)->setCurrentIndex(0); }, "C"},
        {"radio group holding 0", "0", radio, [](QObject* o) { return QString::number(static_cast<TUDBRadioGroup*>(o)->ItemIndex()); }, "0", nullptr, "0"},
        {"radio group keeps its index for Null", null, radio, [](QObject* o) { return QString::number(static_cast<TUDBRadioGroup*>(o)->ItemIndex()); }, "1", nullptr, "1"},
        {"spin edit", "250", spin, [](QObject* o) { return QString::number(static_cast<QSpinBox*>(o)->value()); }, "250", nullptr, "250"},
        {"spin edit keeps its value for no number", "x", spin, [](QObject* o) { return QString::number(static_cast<QSpinBox*>(o)->value()); }, "5", nullptr, "5"},
        {"calc edit", "2.5", [](QDialog& f) { auto* d = add<QDoubleSpinBox>(f, "cWOP_T_OPT"); d->setDecimals(2); return d; },
         [](QObject* o) { return QString::number(static_cast<QDoubleSpinBox*>(o)->value()); }, "2.5", nullptr, "2.5"},
        {"colour box", "255", [](QDialog& f) { return add<TUDBColorBox>(f, "clWOP_T_OPT"); },
         [](QObject* o) { return QString::number(static_cast<TUDBColorBox*>(o)->Selected()); }, "255", nullptr, "255"},
        {"colour box holding Null", null, [](QDialog& f) { return add<TUDBColorBox>(f, "clWOP_T_OPT"); },
         [](QObject* o) { return QString::number(static_cast<TUDBColorBox*>(o)->Selected()); }, "0", nullptr, "0"},
        {"colour button", "65280", [](QDialog& f) { return add<TColorSelectButton>(f, "btWOP_T_OPT"); },
         [](QObject* o) { return QString::number(static_cast<TColorSelectButton*>(o)->ColorValue()); }, "65280", nullptr, "65280"},
        {"time editor", "09:30:00", [](QDialog& f) { return add<TUTimeEditor>(f, "tWOP_T_OPT"); },
         [](QObject* o) { return static_cast<TUTimeEditor*>(o)->time().toString(QStringLiteral("HH:mm")); }, "09:30", nullptr, "09:30:00"},
        {"picker", "15", [](QDialog& f) { return add<TUButtonEdit>(f, "edWOP_T_OPT"); },
         [](QObject* o) { return static_cast<TUButtonEdit*>(o)->Value().toString(); }, "15",
         [](QObject* o) { static_cast<TUButtonEdit*>(o)->SetValue(QVariant()); }, null},
        {"memo", "two\nlines", memo, [](QObject* o) { return static_cast<QPlainTextEdit*>(o)->toPlainText(); }, "two\nlines", nullptr, "two\nlines"},
        {"emptied memo", "text", memo, [](QObject* o) { return static_cast<QPlainTextEdit*>(o)->toPlainText(); }, "text",
         [](QObject* o) { static_cast<QPlainTextEdit*>(o)->clear(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own database and form, so no value carries over from the one before.
        Bound b(c.stored);
        QObject* control = c.make(b.form);
        SetOptionsInForm(*b.options);
        EXPECT_EQ(c.shown(control), QString::fromUtf8(c.expectShown));
        if (c.change)
            c.change(control);
        // Three steps are needed: the form is read into the options, the options are saved, and
        // the reload replaces them with what was stored. Without the last step the check would
        // only see values still in memory.
        UpdateOptionsFromForm(*b.options);
        b.options->UpdateOptions();
        b.options->ReloadOptions();
        const QVariant v = b.value();
        // An invalid expectation means Null. The other cases first rule out Null, since a null
        // value would otherwise compare as an empty text and hide the difference for the emptied
        // memo.
        if (!c.expectValue.isValid()) {
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
            continue;
        }
        ASSERT_FALSE(v.isNull());
        EXPECT_EQ(v.toString(), c.expectValue.toString());
    }
}

// Several controls share one form to show which of them are bound. A label with a matching name is
// passed over, a control nested in a panel is found, and one without WOP_ in its name keeps its
// designed text.
TEST(OptionBinding, OnlyNamedControlsOfTheFormItselfAreTouchedAndUnknownOptionsAreAdded)
{
    Bound b(QStringLiteral("7"));
    // The label first: it carries the option's name but no value.
    auto* label = add<QLabel>(b.form, "lWOP_T_OPT");
    label->setText(QStringLiteral("Width"));
    auto* panel = new QWidget(&b.form);
    // The edit's parent is the panel, not the form, so it is reached only if the search goes below
    // the form's direct children.
    auto* inPanel = new QLineEdit(panel);
    inPanel->setObjectName(QStringLiteral("edWOP_T_OPT"));
    auto* unbound = add<QLineEdit>(b.form, "edNAME");
    unbound->setText(QStringLiteral("designed"));
    // No catalogue row exists for this name. Filling the form must leave its tick alone, and
    // reading the form back creates the option.
    auto* unknown = add<QCheckBox>(b.form, "chWOP_T_NOT_IN_CATALOGUE");
    unknown->setChecked(true);

    SetOptionsInForm(*b.options);
    EXPECT_EQ(label->text(), QStringLiteral("Width"));
    EXPECT_EQ(inPanel->text(), QStringLiteral("7"));
    EXPECT_EQ(unbound->text(), QStringLiteral("designed"));
    EXPECT_TRUE(unknown->isChecked());

    inPanel->setText(QStringLiteral("12"));
    // Nothing is saved or reloaded here, so the values checked next are those the manager holds in
    // memory.
    UpdateOptionsFromForm(*b.options);
    EXPECT_EQ(b.value().toString(), QStringLiteral("12"));
    // The pointer is checked before its use below. A ticked box gives the new option the value 1.
    ASSERT_NE(b.options->GetOption(QStringLiteral("T_NOT_IN_CATALOGUE")), nullptr);
    EXPECT_EQ(b.options->GetOption(QStringLiteral("T_NOT_IN_CATALOGUE"))->AsString(), QStringLiteral("1"));
    // The unbound edit must not create an option from the tail of its name.
    EXPECT_EQ(b.options->GetOption(QStringLiteral("NAME")), nullptr);
}
