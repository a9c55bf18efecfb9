/*
 * Checks the base form classes, grid frames and front-window helpers against temporary databases,
 * looking both at the widgets and at the rows they leave behind. Small form classes defined beside
 * the tests give them known object names, because names are the keys under which texts, bounds,
 * grids and settings are stored. A typical test seeds rows or options, creates a form, acts on it
 * and closes it, then reads the tables or opens a second instance to see what comes back. Session
 * ids, frame sources and service hooks are process-wide, so the fixture sets them up before a test
 * and resets them after it.
 */
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "tarvik/forms/uTemplate.h"

#include "common/fbsql/connection.h"
#include "common/options/option_manager.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/session.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/db_memo.h"

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

// Works with two databases. s_db lives for the whole suite and supplies FireData, from which the
// extended forms take their translations; m_data is new for each test and is reached through
// m_conn by the forms, the frames and value(). A row seeded in one is not seen by code that reads
// the other, so choose the database by the class under test.
class BaseFormsTest : public ::testing::Test {
protected:
    // Seeds the shared database over an embedded connection that ends with the inner block, then
    // writes the settings file and points FireData at it. These rows stay for the whole suite, so
    // a test that changes them affects the tests that run after it.
    static void SetUpTestSuite()
    {
        s_db = new TempDatabase;
        {
            fbsql::Connection c(s_db->embeddedParams());
            c.open();
            // Columns are form name, control name and caption. A row whose control name equals the
            // form name is the form's title: fTEST_FORM has one and fUNTRANSLATED has not, which
            // is what the translation test turns on. fDicEx holds a caption shared by the extended
            // forms.
            const char* rows[][3] = {
                {"fTEST_FORM", "fTEST_FORM", "Тестова форма"},
                {"fTEST_FORM", "lName", "Назва"},
                {"fUNTRANSLATED", "lName", "Назва"},
                {"fEditor", "btCancel", "Скасувати"},
                {"fDicEx", "lShared", "Спільний"},
            };
            // The texts are Cyrillic, so the literals go through fromUtf8. The matching clause
            // overwrites a row that already has the same key, where a plain insert would add a
            // second one or fail.
            for (const auto& r : rows)
                DBExecValue(c,
                            QStringLiteral("update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, "
                                           "CAPTION) values (1, :F, :C, :T) matching (LNG_ID, FORM_NAME, CONTROL_NAME)"),
                            {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])});
            // The stored form name is the editor's object name followed directly by the frame's,
            // with no separator: fT_EDITOR and frList give fT_EDITORfrList. Id and name run in
            // step (3 is func3), so the menu test can tell from the id which entry ran.
            for (int i = 1; i <= 3; ++i)
                DBExecValue(c,
                            QStringLiteral("insert into FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) values (:ID, "
                                           "'fT_EDITORfrList', :NAME)"),
                            {i, QStringLiteral("func%1").arg(i)});
        }
        const QString ini = s_db->writeServerSettingsFile();
        FireData().Init(ini);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    // Leaves the test logged in as user 1, an administrator, on workstation 1, with an open
    // connection. The sources receive raw pointers to fixture members, which makes the reset in
    // TearDown necessary. The settings path is redirected before a form can create a QSettings
    // object, because Qt does not apply a new path to objects that already exist.
    void SetUp() override
    {
        m_data = std::make_unique<TempDatabase>();
        m_conn = std::make_unique<fbsql::Connection>(m_data->serverParams());
        m_conn->open();
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = m_conn.get();
        MainGridFrameSources().UserLngID = 1;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        login(1, true);
        CurrentSession().setWSID(1);
    }
    // The sources are replaced first, since wsOptions points into m_options, which is freed two
    // lines later. The hooks go as well: tests install lambdas that capture their locals by
    // reference, and those locals are gone by now. Ids go back to 0, which means nobody is logged
    // in.
    void TearDown() override
    {
        MainGridFrameSources() = GridFrameSources{};
        formServices() = FormServices{};
        m_options.reset();
        CurrentSession().setUserID(0);
        CurrentSession().setWSID(0);
        CurrentSession().setIsAdmin(false);
    }

    // Changes the session and nothing else; there is no password or user row involved. Forms read
    // the session when they act, so a test may switch users between creating a form and triggering
    // one of its actions. User 0 stands for nobody logged in.
    static void login(std::int64_t user, bool admin)
    {
        CurrentSession().setUserID(user);
        CurrentSession().setIsAdmin(admin);
    }

    // Makes the option manager on first use, for workstation 1 as in SetUp, so a test that sets no
    // option runs with wsOptions unset. Set options before creating the form or frame that is to
    // read them; tests that loop over values build a new form in every pass for that reason.
    void setWsOption(const QString& name, const QVariant& value)
    {
        if (!m_options) {
            m_options = std::make_unique<TOptionManager>(*m_conn, 1);
            MainGridFrameSources().wsOptions = m_options.get();
        }
        m_options->AddOption(name, value);
    }

    // Runs selects as well as inserts, updates and procedures on the test's own connection; for
    // the latter the result is ignored. A select that finds no row gives an invalid QVariant,
    // while a row with an empty column gives a valid but null one, so tests asking whether a row
    // exists use isValid or a count.
    QVariant value(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_conn, sql, params); }

    // Renders the widget into a PNG for a person to look at; nothing compares the picture. The
    // folder comes from the TARVIK_BINARY_DIR environment variable, and when that is unset the
    // path starts at the file system root. A picture that cannot be written fails the test.
    static void saveShot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name));
    }

    static TempDatabase* s_db;
    // Members are destroyed in reverse order, so the option manager goes before the connection it
    // was built on, and the connection before its database. Keep this order when adding members.
    std::unique_ptr<TempDatabase> m_data;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<TOptionManager> m_options;
    TUDBDialogs m_dlg;
    QTemporaryDir m_config;
};

TempDatabase* BaseFormsTest::s_db = nullptr;

// A form of the older base with two labels.
class PlacedForm : public TfTemplate {
public:
    PlacedForm(const QString& name, TFormBorderStyle border)
    {
        // The object name becomes the settings group without its leading f, so fDIC_PLACE is kept
        // under DIC_PLACE. It has to be set here, before the form is created and looks for its
        // placement.
        setObjectName(name);
        setBorderStyle(border);
    }
};

// Passes one stored placement through three windows: the first is closed at normal size and writes
// bounds with Maximized 0, the second is closed maximised and must change the flag alone, and the
// third must then open maximised. A dialog-style form runs last and must leave no group at all.
TEST_F(BaseFormsTest, MaximisedFormStoresMaximizedAndKeepsNormalBoundsDialogStoresNothing)
{
    {
        PlacedForm f(QStringLiteral("fDIC_PLACE"), TFormBorderStyle::bsSizeable);
        f.setGeometry(40, 50, 420, 310);
        f.show();
        f.close();
    }
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tar-vik"), QStringLiteral("tarvik"));
    s.beginGroup(QStringLiteral("DIC_PLACE"));
    EXPECT_EQ(s.value(QStringLiteral("Maximized")).toInt(), 0);
    const int top = s.value(QStringLiteral("Top")).toInt(), left = s.value(QStringLiteral("Left")).toInt();
    const int height = s.value(QStringLiteral("Height")).toInt(), width = s.value(QStringLiteral("Width")).toInt();
    // The stored size may be larger than the 420 by 310 that was set, because it can include the
    // window frame. The values read here, not the ones set above, are therefore what the second
    // window is compared with.
    EXPECT_GE(width, 420);
    EXPECT_GE(height, 310);
    s.endGroup();
    {
        // A second window of the form shares the key; closed maximised it sets only the flag.
        PlacedForm f(QStringLiteral("fDIC_PLACE_1"), TFormBorderStyle::bsSizeable);
        f.ensureCreated();
        // Placement is applied while the form is being created, before any show, and Left and Top
        // describe the outer frame, not the client area.
        EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(left, top));
        f.showMaximized();
        QTest::qWait(20);
        f.close();
    }
    // The forms write through QSettings objects of their own; sync makes s pick up what they have
    // stored since it was last read.
    s.sync();
    s.beginGroup(QStringLiteral("DIC_PLACE"));
    EXPECT_EQ(s.value(QStringLiteral("Maximized")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("Top")).toInt(), top);
    EXPECT_EQ(s.value(QStringLiteral("Left")).toInt(), left);
    EXPECT_EQ(s.value(QStringLiteral("Height")).toInt(), height);
    EXPECT_EQ(s.value(QStringLiteral("Width")).toInt(), width);
    s.endGroup();
    {
        PlacedForm f(QStringLiteral("fDIC_PLACE"), TFormBorderStyle::bsSizeable);
        f.ensureCreated();
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    }
    {
        PlacedForm d(QStringLiteral("fDIC_DIALOG"), TFormBorderStyle::bsDialog);
        d.show();
        d.close();
    }
    s.sync();
    EXPECT_FALSE(s.childGroups().contains(QStringLiteral("DIC_DIALOG")));
}

// A form of the extended base with one label.
class LabelForm : public TfTemplateEx {
public:
    explicit LabelForm(const QString& name)
    {
        setObjectName(name);
        label = new QLabel(QStringLiteral("Name"), this);
        label->setObjectName(QStringLiteral("lName"));
        shared = new QLabel(QStringLiteral("Shared"), this);
        shared->setObjectName(QStringLiteral("lShared"));
    }
    QLabel* label;
    QLabel* shared;
};

// The title row decides whether a form counts as translated. fUNTRANSLATED has a caption for lName
// but no title row, so even that label keeps its design text, and so does the shared one. A name
// ending in _1 falls back to the first window's texts, whereas fTEST_FORM_2 finds nothing.
TEST_F(BaseFormsTest, ExtendedFormIsTranslatedOnlyWithItsOwnEntryAndSecondInstanceUsesTheFirst)
{
    struct Case {
        const char* form;
        const char* title;
        const char* label;
        const char* shared; // from the texts all catalogue forms share
    } cases[] = {
        {"fTEST_FORM", "Тестова форма", "Назва", "Спільний"},
        {"fTEST_FORM_1", "Тестова форма", "Назва", "Спільний"},
        {"fTEST_FORM_2", "fTEST_FORM_2", "Name", "Shared"},
        {"fUNTRANSLATED", "fUNTRANSLATED", "Name", "Shared"},
    };
    for (const Case& c : cases) {
        LabelForm f(QString::fromUtf8(c.form));
        // The title starts out as the object name, so an untouched title is easy to tell from a
        // translated one.
        f.setWindowTitle(f.objectName());
        f.ensureCreated();
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.title)) << c.form;
        EXPECT_EQ(f.label->text(), QString::fromUtf8(c.label)) << c.form;
        EXPECT_EQ(f.shared->text(), QString::fromUtf8(c.shared)) << c.form;
    }
}

// A form of the older base whose texts come from the database and are registered.
class TextsForm : public TfTemplate {
public:
    explicit TextsForm(const QString& name)
    {
        setObjectName(name);
        // The four names cover the marker rule: _NTR at the end of a name keeps a control out of
        // translation and registration, while the same letters in the middle (lMid_NTR_x) have no
        // effect. The text of a label is its name plus " text", which shows at once whether it was
        // replaced.
        for (const char* n : {"lKnown", "lNew", "lSkip_NTR", "lMid_NTR_x"}) {
            auto* l = new QLabel(QString::fromLatin1(n) + QStringLiteral(" text"), this);
            l->setObjectName(QString::fromLatin1(n));
            labels << l;
        }
    }
    QList<QLabel*> labels;
};

TEST_F(BaseFormsTest, MissingTextsAreRegisteredAndNtrControlsAreLeftAlone)
{
    // lSkip_NTR gets a stored caption too. Without that row, its unchanged text would not show
    // whether the marker was respected or there was simply nothing to apply.
    for (const char* n : {"lKnown", "lSkip_NTR"})
        value(QStringLiteral("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, "
                             "'fTPL', :C, 'stored')"),
              {QString::fromLatin1(n)});
    // Counts rows for a form and control in any language, so 0 means the control was not
    // registered at all.
    auto rows = [this](const QString& form, const QString& control) {
        return value(QStringLiteral("select count(*) from LNG_INTERFACE where FORM_NAME = :F and CONTROL_NAME = :C"),
                     {form, control})
            .toInt();
    };
    {
        TextsForm f(QStringLiteral("fTPL"));
        f.ensureCreated();
        EXPECT_EQ(f.labels[0]->text(), QStringLiteral("stored"));
        EXPECT_EQ(f.labels[1]->text(), QStringLiteral("lNew text"));
        EXPECT_EQ(f.labels[2]->text(), QStringLiteral("lSkip_NTR text"));
        EXPECT_EQ(value(QStringLiteral("select CAPTION from LNG_INTERFACE where FORM_NAME = 'fTPL' and CONTROL_NAME "
                                       "= 'lNew' and LNG_ID = 1"))
                      .toString(),
                  QStringLiteral("lNew text"));
        EXPECT_EQ(rows(QStringLiteral("fTPL"), QStringLiteral("lMid_NTR_x")), 1);
        EXPECT_EQ(rows(QStringLiteral("fTPL"), QStringLiteral("lSkip_NTR")), 1); // only the stored one
    }
    {
        // The second window reads the first one's texts and registers under its own name.
        TextsForm f(QStringLiteral("fTPL_1"));
        f.ensureCreated();
        EXPECT_EQ(f.labels[0]->text(), QStringLiteral("stored"));
        // lKnown was found under fTPL, so it is not missing and gets no row for fTPL_1.
        // Registration under the window's own name is for texts that the first window's rows do
        // not supply either.
        EXPECT_EQ(rows(QStringLiteral("fTPL_1"), QStringLiteral("lKnown")), 0);
    }
    {
        // Nobody logged in: nothing is translated or registered.
        login(0, false);
        TextsForm f(QStringLiteral("fTPL_NEW"));
        f.ensureCreated();
        EXPECT_EQ(f.labels[0]->text(), QStringLiteral("lKnown text"));
        EXPECT_EQ(rows(QStringLiteral("fTPL_NEW"), QStringLiteral("lNew")), 0);
    }
}

// An editor-like form with a field, a hidden field and the dialog panel.
class LayoutForm : public TfTemplateEx {
public:
    // The three edits behave differently when a layout is loaded: memo is aligned to the client
    // area and so gets its place from the alignment, while edName and edNote start at x 10 and
    // follow their stored rows.
    explicit LayoutForm(int width)
    {
        setObjectName(QStringLiteral("fLAYOUT"));
        resize(width, 120);
        memo = new QLineEdit(this);
        memo->setObjectName(QStringLiteral("memo"));
        SetAlign(memo, TAlign::alClient);
        edName = new QLineEdit(this);
        edName->setObjectName(QStringLiteral("edName"));
        edName->setGeometry(10, 10, 100, 22);
        edNote = new QLineEdit(this);
        edNote->setObjectName(QStringLiteral("edNote"));
        edNote->setGeometry(10, 40, 100, 22);
    }
    // The base step runs first, then the panel with btOk and btCancel is made. pDlg and its
    // buttons therefore exist after ensureCreated or show, and not right after the constructor.
    void FormCreate() override
    {
        TfTemplateEx::FormCreate();
        CreateDlgPanel();
    }
    // Sets the base's protected flag. Tests that move a control from code call this before close,
    // so that the form stores its layout.
    void markEdited() { FormEdited = true; }
    QLineEdit *edName, *edNote, *memo;
};

// With HIDE_IN_WS 0 layouts belong to users: users 2 and 3 move edName to x 22 and 23, two rows
// result, and user 2 gets 22 back. With 1 they belong to the workstation: user 3 overwrites the
// row of user 2, one row remains and user 2 sees 23.
TEST_F(BaseFormsTest, LayoutOwnerFollowsHideInWs)
{
    struct Case {
        int hideInWs;
        int rowsForEdName;
        const char* ownerColumn;
    } cases[] = {{0, 2, "USER_ID"}, {1, 1, "WS_ID"}};
    for (const Case& c : cases) {
        // Rows of the previous pass would be counted again and could be loaded into the new forms,
        // so each case starts with an empty table.
        value(QStringLiteral("delete from INT_CONTROLS"));
        value(QStringLiteral("update CFG_GLOBAL_OPTIONS set HIDE_IN_WS = :H"), {c.hideInWs});
        for (int user : {2, 3}) {
            login(user, false);
            LayoutForm f(300);
            f.ensureCreated();
            f.show();
            f.edName->move(20 + user, 10);
            f.markEdited();
            f.close();
        }
        EXPECT_EQ(value(QStringLiteral("select count(*) from INT_CONTROLS where CONTROL_NAME = 'edName'")).toInt(),
                  c.rowsForEdName)
            << c.hideInWs;
        EXPECT_EQ(value(QStringLiteral("select count(*) from INT_CONTROLS where CONTROL_NAME = 'edName' and ") +
                        QString::fromLatin1(c.ownerColumn) + QStringLiteral(" is null"))
                      .toInt(),
                  0)
            << c.hideInWs;
        // User 2 opens the form again: own bounds by user, the last writer's by workstation.
        login(2, false);
        LayoutForm f(300);
        f.show();
        EXPECT_EQ(f.edName->x(), c.hideInWs == 0 ? 22 : 23) << c.hideInWs;
        // The client-aligned control takes nothing from its row.
        EXPECT_EQ(f.memo->geometry(), f.memo->parentWidget()->contentsRect().adjusted(0, 0, 0, -f.pDlg->height()));
    }
}

// Dialog buttons are stored by their distance from the right edge of the panel, under the base
// form's name fTemplateEx. That is why positions saved from an 800 pixel form fit a 300 pixel one:
// Cancel is put 100 from the edge, 100 is stored, and the narrow form shows it at its width less
// 100, also after a resize to 500.
TEST_F(BaseFormsTest, HiddenRowKeepsControlHiddenAtEveryShowAndDialogButtonsKeepTheirDistance)
{
    value(QStringLiteral("insert into INT_CONTROLS (USER_ID, FORM_NAME, CONTROL_NAME, VISIBLE) values (1, 'fLAYOUT', "
                         "'edNote', 0)"));
    {
        // A wide form stores its dialog buttons as distances from the right edge.
        LayoutForm wide(800);
        wide.show();
        EXPECT_EQ(wide.pDlg->width() - wide.btCancel->x(), 79);
        wide.btCancel->move(wide.pDlg->width() - 100, wide.btCancel->y());
        wide.btOk->move(wide.pDlg->width() - 179, wide.btOk->y());
        wide.markEdited();
        wide.close();
    }
    EXPECT_EQ(value(QStringLiteral("select \"LEFT\" from INT_CONTROLS where FORM_NAME = 'fTemplateEx' and "
                                   "CONTROL_NAME = 'btCancel'"))
                  .toInt(),
              100);
    LayoutForm f(300);
    f.show();
    EXPECT_TRUE(f.edNote->isHidden());
    EXPECT_EQ(f.pDlg->width() - f.btCancel->x(), 100);
    EXPECT_EQ(f.pDlg->width() - f.btOk->x(), 179);
    f.resize(500, f.height());
    EXPECT_EQ(f.pDlg->width() - f.btCancel->x(), 100);
    EXPECT_EQ(f.pDlg->width() - f.btOk->x(), 179);
    saveShot(&f, QStringLiteral("template_ex_layout.png"));
    f.hide();
    // The control is shown explicitly while the form is hidden. The next show must hide it again,
    // which proves the VISIBLE row is applied at every show and not just at creation.
    f.edNote->show();
    f.show();
    EXPECT_TRUE(f.edNote->isHidden());
}

// An editor with an edit on the form and one inside a panel.
class TouchEditor : public TfEditor {
public:
    // edTop is a direct child of the editor and edInPanel has the panel as its parent. That
    // difference in parent is the only thing the keyboard test depends on.
    TouchEditor()
    {
        setObjectName(QStringLiteral("fT_TOUCH_EDITOR"));
        resize(400, 120);
        edTop = new QLineEdit(this);
        edTop->setObjectName(QStringLiteral("edTop"));
        edTop->setGeometry(10, 10, 150, 24);
        auto* panel = new TUPanel(this);
        panel->setObjectName(QStringLiteral("pFields"));
        panel->setGeometry(10, 40, 200, 40);
        edInPanel = new QLineEdit(panel);
        edInPanel->setObjectName(QStringLiteral("edInPanel"));
        edInPanel->setGeometry(5, 5, 150, 24);
    }
    QLineEdit *edTop, *edInPanel;
};

// With SCREEN_TYPE 0 neither click asks for the keyboard. With 1 the hook receives edTop alone,
// although edInPanel is clicked in the same way, because its parent is a panel and not the editor.
TEST_F(BaseFormsTest, TouchWorkstationOpensKeyboardOnlyForEditsPlacedOnTheEditor)
{
    for (int screenType : {0, 1}) {
        setWsOption(QStringLiteral("SCREEN_TYPE"), screenType);
        QList<QWidget*> targets;
        formServices().showTouchKeyboard = [&](QWidget* w) { targets << w; };
        TouchEditor ed;
        ed.show();
        // Mouse events need a window that is really on screen, so the test stops here if it was
        // not exposed in time.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
        QTest::mouseClick(ed.edTop, Qt::LeftButton);
        QTest::mouseClick(ed.edInPanel, Qt::LeftButton);
        if (screenType == 1)
            EXPECT_EQ(targets, QList<QWidget*>{ed.edTop});
        else
            EXPECT_TRUE(targets.isEmpty());
        if (screenType == 1)
            saveShot(&ed, QStringLiteral("editor_touch.png"));
    }
}

// An editor with a grid frame whose pop-up menu carries the user menus.
class ListEditor : public TfEditor {
public:
    // The object names of the editor and its frame together form the key fT_EDITORfrList of the
    // user functions seeded for the suite. Other tests use them as fT_EDITOR and frList in layout
    // and control rows, so renaming either breaks those as well.
    ListEditor()
    {
        setObjectName(QStringLiteral("fT_EDITOR"));
        resize(500, 300);
        frame = new uGeoGrid::TfrGrid(this);
        frame->setObjectName(QStringLiteral("frList"));
        SetAlign(frame, TAlign::alClient);
    }
    uGeoGrid::TfrGrid* frame;
};

// Turns a menu into a list that can be compared in one step, in menu order, with "-" for a
// separator so that its position is checked too.
QStringList texts(QMenu* m)
{
    QStringList list;
    for (QAction* a : m->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

// Entries come in descending order, then a separator, then the configuration item for an
// administrator. The separator stays for other users, whose list simply ends with it.
TEST_F(BaseFormsTest, UserMenusListEntriesInReverseWithConfigForAdministrators)
{
    struct Case {
        bool admin;
        QStringList expected;
    } cases[] = {
        {true,
         {QStringLiteral("func3"), QStringLiteral("func2"), QStringLiteral("func1"), QStringLiteral("-"),
          m_dlg.GetMessage(QStringLiteral("config"))}},
        {false, {QStringLiteral("func3"), QStringLiteral("func2"), QStringLiteral("func1"), QStringLiteral("-")}},
    };
    for (const Case& c : cases) {
        login(1, c.admin);
        std::int64_t ran = 0;
        // Records the id that the menu passes on and checks that the grid handed over is the frame
        // itself. The hook is called while trigger runs, so ran can be read directly afterwards.
        formServices().executeUserFunction = [&](QWidget* grid, std::int64_t id) {
            EXPECT_EQ(grid->objectName(), QStringLiteral("frList"));
            ran = id;
            return false;
        };
        ListEditor ed;
        ed.ensureCreated();
        ed.CreateUserFunction(ed.frame);
        ASSERT_TRUE(ed.miUserExecutes);
        EXPECT_EQ(texts(ed.miUserExecutes), c.expected) << c.admin;
        // No imports are registered for the editor: the menu is empty but for the option item.
        EXPECT_EQ(texts(ed.miUserImports).size(), c.admin ? 1 : 0);
        // The user menus sit before the frame menu's last two items.
        const QList<QAction*> items = ed.frame->pm->actions();
        // Five is the three user menus plus the frame menu's last two items. With the user menus
        // placed before those two, the last of the three, miUserExportsEx, is third from the end.
        ASSERT_GE(items.size(), 5);
        EXPECT_EQ(items[items.size() - 3], ed.miUserExportsEx->menuAction());
        // The first entry is func3 because of the reversed order, so the id that arrives must be
        // 3.
        ed.miUserExecutes->actions().first()->trigger();
        EXPECT_EQ(ran, 3);
    }
}

// A front window with a grid frame whose grid shows the given number of columns.
class FrontWindow : public QWidget {
public:
    // Builds a one-row result with as many columns as asked: 2 gives select 'v1' as C1, 'v2' as C2
    // from RDB$DATABASE, Firebird's system table with a single row. The query is open before it is
    // given to the grid, so the grid has its columns when the layout is loaded.
    FrontWindow(fbsql::Connection& db, int columns) : query(db)
    {
        query.setOwnedTransaction(CreateReadTransaction(db));
        setObjectName(QStringLiteral("fFRONT"));
        resize(1010, 300);
        frame = new TfrData(this);
        frame->setObjectName(QStringLiteral("frCheck"));
        frame->setGeometry(0, 0, 1010, 300);
        grid = new TUDBGrid(frame);
        grid->setObjectName(QStringLiteral("dbgCheck"));
        grid->setGeometry(5, 5, 1000, 290);
        QStringList fields;
        for (int i = 1; i <= columns; ++i)
            fields << QStringLiteral("'v%1' as C%1").arg(i);
        query.setSql(QStringLiteral("select ") + fields.join(QStringLiteral(", ")) +
                     QStringLiteral(" from RDB$DATABASE"));
        query.open();
        grid->setDataSet(&query);
    }
    dataset::Query query;
    TfrData* frame;
    TUDBGrid* grid;
};

// Default widths exist for a grid of exactly six columns in this test: with five nothing is
// stored, though the row height is set to 30 all the same. The first window with six stores the
// layout once, and later windows must read that row and leave it unchanged.
TEST_F(BaseFormsTest, FrontGridOfSixColumnsGetsDefaultWidthsStoredOnce)
{
    // The key is the workstation, the window's name and the name of the frame holding the grid
    // (frCheck), not the name of the grid itself.
    auto stored = [this] {
        return value(QStringLiteral("select count(*) from INT_FRONT_GRIDS where WS_ID = 1 and FORM_NAME = 'fFRONT' "
                                    "and GRID_NAME = 'frCheck'"))
            .toInt();
    };
    {
        FrontWindow w(*m_conn, 5);
        uGeoGrid::LoadFrontGridLayout(w.grid);
        EXPECT_EQ(stored(), 0);
        EXPECT_EQ(w.grid->verticalHeader()->defaultSectionSize(), 30);
    }
    const QList<int> expected{150, 350, 100, 150, 150, 90};
    {
        FrontWindow w(*m_conn, 6);
        uGeoGrid::LoadFrontGridLayout(w.grid);
        EXPECT_EQ(stored(), 1);
        QList<int> widths;
        for (const GridColumn& c : w.grid->columns())
            widths << c.width;
        EXPECT_EQ(widths, expected);
    }
    {
        // Later windows read the stored layout, whatever their width.
        FrontWindow w(*m_conn, 6);
        // Half the original width. If widths were worked out again from the grid's size, the
        // stored value compared below would change, as would the columns.
        w.grid->resize(500, 290);
        const QVariant before = value(QStringLiteral("select GRID from INT_FRONT_GRIDS"));
        uGeoGrid::LoadFrontGridLayout(w.grid);
        EXPECT_EQ(value(QStringLiteral("select GRID from INT_FRONT_GRIDS")), before);
        QList<int> widths;
        for (const GridColumn& c : w.grid->columns())
            widths << c.width;
        EXPECT_EQ(widths, expected);
        w.show();
        saveShot(&w, QStringLiteral("front_grid.png"));
    }
}

// A form of the older base with one grid on a query of its own.
class GridForm : public TfTemplate {
public:
    // Gives the grid three fields, of which ID gets no column, so the column list is NAME, NOTE
    // and index 1 is NOTE.
    GridForm(fbsql::Connection& db, const QString& name) : query(db)
    {
        setObjectName(name);
        query.setOwnedTransaction(CreateReadTransaction(db));
        query.setSql(
            QStringLiteral("select 1 as ID, 'x' as NAME, cast('y' as varchar(300)) as NOTE from RDB$DATABASE"));
        query.open();
        grid = new TUDBGrid(this);
        grid->setObjectName(QStringLiteral("dbgList"));
        grid->setGeometry(0, 0, 600, 200);
        grid->setDataSet(&query);
        // Asks for a column of 80 characters, wide enough that the limit on columns without a
        // stored layout comes into play; the test expects 200 pixels.
        grid->fieldDisplay(QStringLiteral("NOTE")).displayWidth = 80;
    }
    // Returns -1 for a field without a column, so a missing column can never pass for an expected
    // width.
    int width(const QString& field) const
    {
        for (const GridColumn& c : grid->columns())
            if (c.fieldName == field)
                return c.width;
        return -1;
    }
    QStringList fields() const
    {
        QStringList list;
        for (const GridColumn& c : grid->columns())
            list << c.fieldName;
        return list;
    }
    dataset::Query query;
    TUDBGrid* grid;
};

// Follows a single layout row. NOTE is cut to 200, widened to 450 and saved under fGRIDS; fGRIDS_1
// reads 450 from it, so the limit does not touch stored widths. Clearing in fGRIDS_1 leaves the
// row of fGRIDS alone. Clearing in fGRIDS removes it, and SaveGrids must not write it back
// afterwards.
TEST_F(BaseFormsTest, GridsAreCappedWithoutLayoutKeepStoredWidthsAndClearingStopsSaving)
{
    {
        GridForm f(*m_conn, QStringLiteral("fGRIDS"));
        f.show();
        EXPECT_EQ(f.fields(), (QStringList{QStringLiteral("NAME"), QStringLiteral("NOTE")}));
        EXPECT_EQ(f.width(QStringLiteral("NOTE")), 200);
        // columns() hands over a list to be changed separately, so the new width takes effect
        // through setColumns. SaveGrid then stores the grid directly, without waiting for the form
        // to close.
        QList<GridColumn> cols = f.grid->columns();
        cols[1].width = 450;
        f.grid->setColumns(cols);
        f.SaveGrid(f.grid);
    }
    {
        // The second window reads the first one's layout, wide column included.
        GridForm f(*m_conn, QStringLiteral("fGRIDS_1"));
        f.show();
        EXPECT_EQ(f.width(QStringLiteral("NOTE")), 450);
        // Clearing addresses the window's own name.
        f.acClearGrids->trigger();
        EXPECT_FALSE(f.NeedToSave);
        EXPECT_EQ(value(QStringLiteral("select count(*) from INT_GRIDS where FORM_NAME = 'fGRIDS'")).toInt(), 1);
    }
    GridForm f(*m_conn, QStringLiteral("fGRIDS"));
    f.show();
    f.acClearGrids->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from INT_GRIDS where FORM_NAME = 'fGRIDS'")).toInt(), 0);
    f.SaveGrids();
    EXPECT_EQ(value(QStringLiteral("select count(*) from INT_GRIDS")).toInt(), 0);
}

// Push remembers the row of the grid's query, here the last one with ID 2. first() moves to ID 1,
// and Pop must bring back 2 and leave BookmarksList empty, so that a later Pop finds nothing left
// over.
TEST_F(BaseFormsTest, PopReturnsEachGridToItsOwnRow)
{
    GridForm f(*m_conn, QStringLiteral("fPUSH"));
    f.query.close();
    f.query.setSql(QStringLiteral("select 1 as ID from RDB$DATABASE union all select 2 from RDB$DATABASE"));
    f.query.open();
    f.query.fetchAll();
    f.query.last();
    f.Push();
    f.query.first();
    f.Pop();
    EXPECT_EQ(f.query.value(QStringLiteral("ID")).toInt(), 2);
    EXPECT_TRUE(f.BookmarksList.isEmpty());
}

// Two fonts are stored for the workstation before the editor is created: one for ordinary controls
// and the dialog buttons, one for the grid frame. The family names need not be installed, since
// QFont keeps the requested family and that is what is compared.
TEST_F(BaseFormsTest, WorkstationFontsReachControlsFramesAndDialogButtons)
{
    auto blob = [](const QString& family) {
        TFontWrapper w;
        w.WFont = QFont(family, 13);
        return w.toBlob();
    };
    value(QStringLiteral("update or insert into SEC_WS_FONTS (WS_ID, FONT_BACK_INTERFACE, FONT_BACK_GRID) values (1, "
                         ":I, :G) matching (WS_ID)"),
          {blob(QStringLiteral("Interface Face")), blob(QStringLiteral("Grid Face"))});
    ListEditor ed;
    auto* label = new QLabel(QStringLiteral("x"), &ed);
    label->setObjectName(QStringLiteral("lFont"));
    ed.ensureCreated();
    EXPECT_EQ(label->font().family(), QStringLiteral("Interface Face"));
    EXPECT_EQ(ed.frame->font().family(), QStringLiteral("Grid Face"));
    EXPECT_EQ(ed.btOk->font().family(), QStringLiteral("Interface Face"));
}

// A data-aware control as the editor sees it: anything with a DataSource property.
class BoundEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource MEMBER source)
public:
    using QLineEdit::QLineEdit;
    dataset::Query* source = nullptr;
};

// An editor owned by a grid frame takes over the frame's transaction and query, so its edits
// belong to the same unit of work as the list. An editor with any other owner, like plain below,
// has neither and returns null for both.
TEST_F(BaseFormsTest, EditorWorksOnItsFramesTransactionAndBindsItsControls)
{
    ListEditor owner;
    owner.ensureCreated();
    {
        TfEditor ed(owner.frame);
        EXPECT_EQ(ed.WorkTransaction(), owner.frame->tru());
        EXPECT_EQ(ed.WorkQuery(), owner.frame->qr());
        auto* edit = new BoundEdit(&ed);
        edit->setObjectName(QStringLiteral("edBound"));
        // The memos of both kinds are bound like every other data-aware control.
        auto* memo = new TUDBMemo(&ed);
        memo->setObjectName(QStringLiteral("edMemo"));
        auto* plainMemo = new TDBMemo(&ed);
        plainMemo->setObjectName(QStringLiteral("edPlainMemo"));
        auto* lookup = new TUDBButtonEdit(&ed);
        lookup->setObjectName(QStringLiteral("edLookup"));
        auto* address = new TUDBAddressMemo(&ed);
        address->setObjectName(QStringLiteral("edAddress"));
        // What the frame does after making its editor.
        ed.setProperty("DataSource", QVariant::fromValue(owner.frame->qr()));
        EXPECT_EQ(edit->source, owner.frame->qr());
        EXPECT_EQ(memo->DataSource(), owner.frame->qr());
        EXPECT_EQ(plainMemo->DataSource(), owner.frame->qr());
        EXPECT_EQ(lookup->DataSource(), owner.frame->qr());
        EXPECT_EQ(address->DataSource(), owner.frame->qr());
        // Setting null does not unbind the controls; they keep the query they were given before.
        ed.setDataSource(nullptr);
        EXPECT_EQ(edit->source, owner.frame->qr());
    }
    TfEditor plain(&owner);
    EXPECT_EQ(plain.WorkTransaction(), nullptr);
    EXPECT_EQ(plain.WorkQuery(), nullptr);
}

// 59 and 60 lie on either side of the limit: captions appear from 60 pixels up. Width and icon
// options are read independently of it, so their checks are the same in both passes.
TEST_F(BaseFormsTest, ToolbarCaptionsShowFromSixtyPixels)
{
    for (int height : {59, 60}) {
        setWsOption(QStringLiteral("TOOLBUTTON_HEGHT"), height);
        setWsOption(QStringLiteral("TOOLBUTTON_WIDTH"), 70);
        setWsOption(QStringLiteral("SHOW_TB_ICON"), 1);
        ListEditor ed;
        ed.ensureCreated();
        EXPECT_EQ(ed.frame->BtnShowCaption(), height >= 60) << height;
        EXPECT_EQ(ed.frame->BtnWidth(), 70);
        EXPECT_TRUE(ed.frame->BtnShowIcon());
    }
}

// The factors are shares of the frame's width: 0.5 and 0.25 give w / 2 and w / 4, and the third
// column keeps the width noted before. Once a layout row for fT_EDITOR and frList exists, the
// second call changes nothing, and its fourth factor, for which there is no column, does no harm.
TEST_F(BaseFormsTest, DefaultColumnWidthsOnlyWithoutStoredLayout)
{
    ListEditor ed;
    ed.resize(1000, 300);
    ed.show();
    dataset::Query q(*m_conn);
    q.setOwnedTransaction(CreateReadTransaction(*m_conn));
    q.setSql(QStringLiteral("select 'a' as A, 'b' as B, 'c' as C from RDB$DATABASE"));
    q.open();
    TUDBGrid* grid = ed.frame->GridDB();
    grid->setDataSet(&q);
    const int w = ed.frame->width();
    const int third = grid->columns()[2].width;
    // Fewer widths than columns set only the first ones.
    ed.SetGridDefColumnWidth(ed.frame, {0.5, 0.25});
    QList<GridColumn> cols = grid->columns();
    EXPECT_EQ(cols[0].width, w / 2);
    EXPECT_EQ(cols[1].width, w / 4);
    EXPECT_EQ(cols[2].width, third);
    // With a stored layout of the user the widths stay as they are.
    value(QStringLiteral("execute procedure GRID_SET(1, 1, 'fT_EDITOR', 'frList', :G)"), {grid->saveColumns()});
    ed.SetGridDefColumnWidth(ed.frame, {0.1, 0.1, 0.1, 0.1});
    EXPECT_EQ(grid->columns()[0].width, w / 2);
}

// A front window with a label, translated in the front language, and its control layout.
class FrontForm : public QWidget {
public:
    // The bounds set here are the values a first run stores, so lTable must appear in the table as
    // 10,20,80,30.
    FrontForm()
    {
        setObjectName(QStringLiteral("fFRONT_TEST"));
        resize(400, 200);
        lTable = new QLabel(QStringLiteral("Table"), this);
        lTable->setObjectName(QStringLiteral("lTable"));
        lTable->setGeometry(10, 20, 80, 30);
        lSeat = new QLabel(QStringLiteral("Seat"), this);
        lSeat->setObjectName(QStringLiteral("lSeat"));
        lSeat->setGeometry(100, 20, 60, 30);
    }
    QLabel* lTable;
    QLabel* lSeat;
};

// The first window finds no rows and writes them: captions in language 2, taken from FRONT_LNG_ID,
// and bounds for workstation 1. The rows are then changed and a second window must take its
// caption, top 50 and tag 7 from them instead of its own design values.
TEST_F(BaseFormsTest, FrontWindowsRegisterTextsInTheFrontLanguageAndKeepControlBoundsPerWorkstation)
{
    setWsOption(QStringLiteral("FRONT_LNG_ID"), 2);
    {
        FrontForm f;
        uGeoGrid::LocalizeFrontForm(&f);
        uGeoGrid::LoadFrontControlsLayout(&f);
        EXPECT_EQ(f.lTable->text(), QStringLiteral("Table"));
    }
    EXPECT_EQ(value(QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'fFRONT_TEST' "
                                   "and CONTROL_NAME = 'lTable'"))
                  .toString(),
              QStringLiteral("Table"));
    // Every control of the window is registered, not only the first.
    EXPECT_EQ(value(QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'fFRONT_TEST' "
                                   "and CONTROL_NAME = 'lSeat'"))
                  .toString(),
              QStringLiteral("Seat"));
    // The columns are joined in the order left, top, width, height so that one comparison covers
    // the whole rectangle. LEFT is a reserved word in SQL and has to be quoted.
    EXPECT_EQ(
        value(QStringLiteral("select \"LEFT\" || ',' || TOP || ',' || WIDTH || ',' || HEIGHT from "
                             "INT_FRONT_CONTROLS where WS_ID = 1 and FORM_NAME = 'fFRONT_TEST' and CONTROL_NAME = "
                             "'lTable'"))
            .toString(),
        QStringLiteral("10,20,80,30"));
    EXPECT_EQ(
        value(QStringLiteral("select \"LEFT\" || ',' || TOP || ',' || WIDTH || ',' || HEIGHT from "
                             "INT_FRONT_CONTROLS where WS_ID = 1 and FORM_NAME = 'fFRONT_TEST' and CONTROL_NAME = "
                             "'lSeat'"))
            .toString(),
        QStringLiteral("100,20,60,30"));
    value(QStringLiteral("update LNG_INTERFACE set CAPTION = 'Стіл' where FORM_NAME = 'fFRONT_TEST'"));
    value(QStringLiteral("update INT_FRONT_CONTROLS set TOP = 50, TAG = 7 where FORM_NAME = 'fFRONT_TEST'"));
    FrontForm f;
    uGeoGrid::LocalizeFrontForm(&f);
    uGeoGrid::LoadFrontControlsLayout(&f);
    EXPECT_EQ(f.lTable->text(), QStringLiteral("Стіл"));
    EXPECT_EQ(f.lTable->y(), 50);
    EXPECT_EQ(TagOf(f.lTable), 7);
}

// Texts are looked up under the name without its number and registered under the full name. The
// first call finds nothing and stores 'made' for fRUNTIME_2. After a row for fRUNTIME is added,
// the second call uses that one, although the window's own row still exists. A name ending in _NTR
// is not registered.
TEST_F(BaseFormsTest, ComponentTranslatedForTheUserOrRegistered)
{
    QWidget form;
    form.setObjectName(QStringLiteral("fRUNTIME_2"));
    auto* made = new QLabel(QStringLiteral("made"), &form);
    made->setObjectName(QStringLiteral("lMade"));
    uGeoGrid::LocalizeComponentForUser(made);
    EXPECT_EQ(value(QStringLiteral("select CAPTION from LNG_INTERFACE where FORM_NAME = 'fRUNTIME_2' and CONTROL_NAME "
                                   "= 'lMade'"))
                  .toString(),
              QStringLiteral("made"));
    value(QStringLiteral("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, "
                         "'fRUNTIME', 'lMade', 'зроблено')"));
    uGeoGrid::LocalizeComponentForUser(made);
    EXPECT_EQ(made->text(), QStringLiteral("зроблено"));
    auto* skipped = new QLabel(QStringLiteral("skip"), &form);
    skipped->setObjectName(QStringLiteral("lMade_NTR"));
    uGeoGrid::LocalizeComponentForUser(skipped);
    EXPECT_EQ(value(QStringLiteral("select count(*) from LNG_INTERFACE where CONTROL_NAME = 'lMade_NTR'")).toInt(), 0);
}

// Three stages: with no page the result is empty, with error.html alone that page is returned, and
// with a page named after the form that one wins. The action then has to reach the same file
// through workFolder. Paths are compared as text, so they must be built with the same separators.
TEST_F(BaseFormsTest, HelpPageFallsBackToTheErrorPage)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("HELP"));
    EXPECT_EQ(HelpPage(dir.path(), QStringLiteral("fDIC_X")), QString());
    QFile e(dir.path() + QStringLiteral("/HELP/error.html"));
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();
    EXPECT_EQ(HelpPage(dir.path(), QStringLiteral("fDIC_X")), e.fileName());
    QFile own(dir.path() + QStringLiteral("/HELP/fDIC_X.html"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    MainGridFrameSources().workFolder = dir.path();
    QString shown;
    formServices().showHelp = [&](const QString& file) { shown = file; };
    LabelForm f(QStringLiteral("fDIC_X"));
    f.acHelp->trigger();
    EXPECT_EQ(shown, own.fileName());
}

TEST_F(BaseFormsTest, ControlBoundsAreStoredAndTheTranslatorRetranslatesForAdministratorsOnly)
{
    TextsForm f(QStringLiteral("fTPL_BOUNDS"));
    // Left 5 and top 6 differ so that swapped columns would show. The query below reads top first,
    // which gives 6,5,70,20.
    f.labels[0]->setGeometry(5, 6, 70, 20);
    // A pop-up menu is a widget child of the form as well, but it has no place on its surface, so
    // SaveControls must pass over it.
    auto* menu = new QMenu(&f);
    menu->setObjectName(QStringLiteral("pmList"));
    f.ensureCreated();
    f.SaveControls(&f);
    EXPECT_EQ(value(QStringLiteral("select TOP || ',' || \"LEFT\" || ',' || WIDTH || ',' || HEIGHT from INT_CONTROLS "
                                   "where FORM_NAME = 'fTPL_BOUNDS' and CONTROL_NAME = 'lKnown'"))
                  .toString(),
              QStringLiteral("6,5,70,20"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from INT_CONTROLS where CONTROL_NAME = 'pmList'")).toInt(), 0);

    int asked = 0;
    // Stands in for the translator: it changes a caption and returns true, after which the form
    // must read its texts again. The change goes to the test's own database, where forms of the
    // older base look; the extended forms need it in s_db instead.
    formServices().translateInterface = [&](QWidget*, std::int64_t lng, const QString& form, const QStringList& names) {
        ++asked;
        EXPECT_EQ(lng, 1);
        EXPECT_EQ(form, QStringLiteral("fTPL_BOUNDS"));
        EXPECT_EQ(names, QStringList{QStringLiteral("fTPL_BOUNDS")});
        value(QStringLiteral("update LNG_INTERFACE set CAPTION = 'renamed' where FORM_NAME = 'fTPL_BOUNDS' and "
                             "CONTROL_NAME = 'lNew'"));
        return true;
    };
    // The same form is used for both users, so the administrator check must take place when the
    // action is triggered and not when the form is created.
    login(2, false);
    f.acTranslate->trigger();
    EXPECT_EQ(asked, 0);
    login(1, true);
    f.acTranslate->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.labels[1]->text(), QStringLiteral("renamed"));
}

// Ending the form must close the surrounding MDI window and still store the placement, as closing
// an ordinary window does.
TEST_F(BaseFormsTest, FormInAnMdiWindowClosesItsWindowAndSavesItsPlacement)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* f = new PlacedForm(QStringLiteral("fDIC_MDI"), TFormBorderStyle::bsSizeable);
    QMdiSubWindow* sub = area.addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    // Becomes null when the window is destroyed, which the test can check without touching the
    // deleted object.
    QPointer<QMdiSubWindow> guard(sub);
    // Escape or Cancel ends the form and its window goes with it.
    f->reject();
    // Deletion on close is deferred to the event loop, so events have to run before the guard can
    // be empty.
    QTest::qWait(10);
    EXPECT_TRUE(guard.isNull());
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tar-vik"), QStringLiteral("tarvik"));
    EXPECT_TRUE(s.childGroups().contains(QStringLiteral("DIC_MDI")));
}

// The same stored row serves two uses. As a window of its own the form is stored at 600, 400 with
// 350 by 150; inside an MDI frame only the size may be used, since applying the position would
// push the content out of its frame. The pop-up menu must neither be stored nor be shown because
// of a row.
TEST_F(BaseFormsTest, AFormUsedAsAWindowThenInAnMdiFrameKeepsItsContentInTheFrameAndNoPopUpShows)
{
    {
        // As a picker: a window of its own, far from the corner of the screen.
        LayoutForm f(300);
        f.show();
        f.setGeometry(600, 400, 350, 150);
        f.markEdited();
        f.close();
    }
    // Pop-up menus are windows of the form, not controls of its surface.
    EXPECT_EQ(value(QStringLiteral("select count(*) from INT_CONTROLS where CONTROL_NAME = 'pmDesignForm'")).toInt(), 0);
    // A row an older version stored for the pop-up shows nothing by itself.
    value(QStringLiteral("insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, TOP, \"LEFT\", HEIGHT, "
                         "WIDTH, VISIBLE) select USER_ID, WS_ID, FORM_NAME, 'pmDesignForm', 0, 0, 100, 100, 1 from "
                         "INT_CONTROLS where CONTROL_NAME = 'fLAYOUT'"));

    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto* f = new LayoutForm(300);
    QMdiSubWindow* sub = area.addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    QTest::qWait(10);
    // The content fills the frame from its corner, at the stored size.
    EXPECT_EQ(f->geometry(), sub->contentsRect()) << f->x() << "," << f->y();
    EXPECT_EQ(f->width(), 350);
    EXPECT_FALSE(f->pmDesignForm->isVisible());
    sub->close();
}

// The form's own row carries its name as control name and its window state in TAG, 0 for normal
// and 2 for maximised. Of the height of 150 the dialog panel's 30 are left out, so 120 is stored.
TEST_F(BaseFormsTest, FormRowKeepsWindowStateAndIgnoredControlsKeepTheirBounds)
{
    {
        LayoutForm f(300);
        f.show();
        f.setGeometry(30, 40, 350, 150);
        f.markEdited();
        f.close();
    }
    EXPECT_EQ(value(QStringLiteral("select TAG || ',' || HEIGHT from INT_CONTROLS where FORM_NAME = 'fLAYOUT' and "
                                   "CONTROL_NAME = 'fLAYOUT'"))
                  .toString(),
              QStringLiteral("0,120")); // the dialog panel is not part of the stored height
    // The position is read back instead of being assumed, because the window system may place the
    // window elsewhere than asked. The maximised close must leave this value as it is.
    const QString left =
        value(QStringLiteral("select \"LEFT\" from INT_CONTROLS where CONTROL_NAME = 'fLAYOUT'")).toString();
    {
        LayoutForm f(300);
        f.show();
        f.setWindowState(Qt::WindowMaximized);
        QTest::qWait(20);
        f.markEdited();
        f.close();
    }
    // Maximised: only the state is written; the normal bounds stay.
    EXPECT_EQ(value(QStringLiteral("select TAG || ',' || \"LEFT\" from INT_CONTROLS where FORM_NAME = 'fLAYOUT' and "
                                   "CONTROL_NAME = 'fLAYOUT'"))
                  .toString(),
              QStringLiteral("2,") + left);
    value(QStringLiteral("update INT_CONTROLS set \"LEFT\" = 77 where CONTROL_NAME in ('edName', 'edNote')"));
    LayoutForm f(300);
    // The list exists once the form is created.
    f.ensureCreated();
    // Both edits now have 77 in their rows. edName moves there, while edNote, excluded before
    // show, stays at its design position 10.
    f.AddIngoreComponentSettings(f.edNote);
    f.show();
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.edName->x(), 77);
    EXPECT_EQ(f.edNote->x(), 10);
}

// Titles are found by frame name and grid name, here frCheck and dbgCheck, in the front language
// 2, and they replace the field name of column C2. The row height option replaces the 30 used
// without it. The style option 8 must leave the font with none of the four styles set.
TEST_F(BaseFormsTest, FrontGridTakesItsTitlesAndAPlainFontForStrikeOut)
{
    setWsOption(QStringLiteral("FRONT_LNG_ID"), 2);
    setWsOption(QStringLiteral("FRONT_GRID_FONT_STYLE"), 8);
    setWsOption(QStringLiteral("FRONT_GRID_ROW_HEIGHT"), 44);
    value(QStringLiteral("insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, "
                         "'frCheck', 'dbgCheck', 'C2', 'Goods')"));
    FrontWindow w(*m_conn, 3);
    uGeoGrid::LoadFrontGridLayout(w.grid);
    EXPECT_EQ(w.grid->columns()[1].title, QStringLiteral("Goods"));
    const QFont f = w.grid->font();
    EXPECT_FALSE(f.strikeOut() || f.bold() || f.italic() || f.underline());
    EXPECT_EQ(w.grid->verticalHeader()->defaultSectionSize(), 44);
}

// A tool button is addressed as frame name, bar, button name. The row for frList|tbDel hides that
// button, and tbAdd, which has no row, stays visible.
TEST_F(BaseFormsTest, HiddenToolButtonRowsHideButtonsOfTheFramesToolbar)
{
    value(QStringLiteral("insert into INT_CONTROLS (USER_ID, FORM_NAME, CONTROL_NAME, VISIBLE) values (1, 'fT_EDITOR', "
                         "'frList|tbDel', 0)"));
    // Plain icons, so that the toolbar shows buttons as it does in the program.
    TImageList icons;
    for (int i = 0; i < 200; ++i) {
        QPixmap p(24, 24);
        p.fill(QColor::fromHsv(i * 7 % 360, 160, 200));
        icons.append(QIcon(p));
    }
    // The sources keep just the address, so the list has to outlive the editor. It is declared
    // before ed and is therefore destroyed after it.
    MainGridFrameSources().mm24x24 = &icons;
    ListEditor ed;
    ed.show();
    EXPECT_TRUE(ed.frame->tbDel->isHidden());
    EXPECT_FALSE(ed.frame->tbAdd->isHidden());
    saveShot(&ed, QStringLiteral("editor_list.png"));
}

// A catalogue-like window whose list edits its rows in a record editor.
class CatalogueForm : public TfTemplateEx {
public:
    // The frame calls Editor with itself as owner whenever it needs a record editor, and that
    // owner is what ties the editor to the frame's transaction. The frame is also given the T_GRID
    // dictionary name, the generator's name and permission to insert, so that the add action can
    // be run.
    CatalogueForm()
    {
        setObjectName(QStringLiteral("fT_GRID"));
        resize(600, 400);
        frMaster = new uGeoGrid::TfrGrid(this);
        frMaster->setObjectName(QStringLiteral("frMaster"));
        SetAlign(frMaster, TAlign::alClient);
        frMaster->setDicName(QStringLiteral("T_GRID"));
        frMaster->setGenerator(QStringLiteral("gen_t_grid_id"));
        frMaster->setCanInsert(true);
        frMaster->Editor = [](QWidget* owner) { return new TfEditor(owner); };
    }
    uGeoGrid::TfrGrid* frMaster;
};

TEST_F(BaseFormsTest, RecordEditorOfAFrameEndsWithOkAndTheFrameCommitsTheRow)
{
    CatalogueForm f;
    f.show();
    ASSERT_TRUE(f.frMaster->qr());
    f.frMaster->Open();
    QPointer<TfEditor> shown;
    // The handler has to be installed first: ExecuteGridAction opens the editor modally and does
    // not return until it is closed, so the handler does the typing and the click on OK from
    // inside that call.
    tarvik::test::onNextModal([&](QWidget* w) {
        shown = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->DataSource());
        EXPECT_EQ(shown->WorkTransaction(), f.frMaster->tru());
        shown->DataSource()->setValue(QStringLiteral("NAME"), QStringLiteral("From the editor"));
        saveShot(shown, QStringLiteral("editor_of_frame.png"));
        QTest::mouseClick(shown->btOk, Qt::LeftButton);
    });
    EXPECT_TRUE(f.frMaster->ExecuteGridAction(eacAdd));
    // Looked up with a statement of the test's own after the action has returned. The test itself
    // commits nothing, so finding the row shows that the frame has done so.
    EXPECT_EQ(value(QStringLiteral("select count(*) from T_GRID where NAME = 'From the editor'")).toInt(), 1);
}

// Needs no database: the grid turns its table and field names into statements, and the text is
// compared. Spaces count, including the one after the opening bracket of matching.
TEST(LinkGridStatements, AreBuiltFromTheThreeTables)
{
    QWidget owner;
    UfrLinkGrid::TLinkDBGrid g(&owner);
    g.LinkTable = QStringLiteral("DIC_FT_PACK_ROOMS");
    g.setLinkListField(QStringLiteral("ROOMS_ID"));
    g.LinkDataField = QStringLiteral("FT_PACK_ID");
    g.ListTable = QStringLiteral("DIC_ROOMS");
    g.ListKeyField = QStringLiteral("ID");
    g.ListDataField = QStringLiteral("NAME");
    g.DataField = QStringLiteral("ID");
    EXPECT_EQ(g.selectSql(), QStringLiteral("select lnk.ROOMS_ID, (select lst.NAME from DIC_ROOMS lst where lst.ID = "
                                            "lnk.ROOMS_ID) as NAME, lnk.FT_PACK_ID from DIC_FT_PACK_ROOMS lnk where "
                                            "lnk.FT_PACK_ID = :ID"));
    EXPECT_EQ(g.deleteSql(),
              QStringLiteral("delete from DIC_FT_PACK_ROOMS where ROOMS_ID = :ROOMS_ID and FT_PACK_ID = :FT_PACK_ID"));
    // setLinkListField sets this field as well, which is why it is a call while the neighbouring
    // settings are plain assignments.
    EXPECT_EQ(g.RemSelByField, QStringLiteral("ROOMS_ID"));
    // An extra field can have three forms. An empty one adds nothing to either statement. QNT->1
    // is selected as QNT and inserted with the constant 1. lnk.QNT, having no arrow, is selected
    // as written and left out of the insert.
    struct Case {
        const char* extra;
        const char* selectTail;
        const char* insert;
    } cases[] = {
        {"", ", lnk.FT_PACK_ID from",
         "update or insert into DIC_FT_PACK_ROOMS (ROOMS_ID, FT_PACK_ID) values (:llf, :ldf) matching ( ROOMS_ID, "
         "FT_PACK_ID)"},
        {"QNT->1", ", lnk.FT_PACK_ID, QNT from",
         "update or insert into DIC_FT_PACK_ROOMS (ROOMS_ID, FT_PACK_ID, QNT) values (:llf, :ldf, 1) matching ( "
         "ROOMS_ID, FT_PACK_ID)"},
        {"lnk.QNT", ", lnk.FT_PACK_ID, lnk.QNT from",
         "update or insert into DIC_FT_PACK_ROOMS (ROOMS_ID, FT_PACK_ID) values (:llf, :ldf) matching ( ROOMS_ID, "
         "FT_PACK_ID)"},
    };
    for (const Case& c : cases) {
        g.AdditionalFields = QStringList{QString::fromLatin1(c.extra)};
        EXPECT_TRUE(g.selectSql().contains(QString::fromLatin1(c.selectTail))) << c.extra;
        EXPECT_EQ(g.insertSql(), QString::fromLatin1(c.insert)) << c.extra;
    }
    g.AdditionalFields.clear();
    // The list source may be a selectable procedure with arguments. It goes into the statement as
    // it stands, followed by the alias lst.
    g.ListTable = QStringLiteral("z$rep_reports_s(0)");
    EXPECT_TRUE(g.selectSql().contains(QStringLiteral("from z$rep_reports_s(0) lst where")));
}

// A user's workstations as a link list.
class UserWorkstationsForm : public TfTemplateEx {
public:
    // Links users to workstations: the rows lie in SEC_USERS_WS, the names come from
    // SEC_WORKSTATIONS, and the owner's id is passed as parameter ID. fDIC names the catalogue
    // from which new links are picked.
    UserWorkstationsForm()
    {
        setObjectName(QStringLiteral("fSEC_USERS_LINKS"));
        resize(500, 300);
        frLinks = new uGeoGrid::TLinkDBGrid(this);
        frLinks->setObjectName(QStringLiteral("frLinks"));
        SetAlign(frLinks, TAlign::alClient);
        frLinks->LinkTable = QStringLiteral("SEC_USERS_WS");
        frLinks->setLinkListField(QStringLiteral("WS_ID"));
        frLinks->LinkDataField = QStringLiteral("USER_ID");
        frLinks->ListTable = QStringLiteral("SEC_WORKSTATIONS");
        frLinks->ListKeyField = QStringLiteral("ID");
        frLinks->ListDataField = QStringLiteral("NAME");
        frLinks->DataField = QStringLiteral("ID");
        frLinks->fDIC = QStringLiteral("fSEC_WORKSTATIONS");
    }
    uGeoGrid::TLinkDBGrid* frLinks;
};

// User 3 starts with workstation 1. Picking 1 and 902 gives two links and not three, because the
// insert matches on both key fields. Deleting the current row, 902, leaves 1. An empty pick must
// return false.
TEST_F(BaseFormsTest, LinkListAddsPickedRowsOnceAndDeletesTheCurrentLink)
{
    value(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME) values (902, 'Bar')"));
    // The cashier starts with one workstation (the demo also lets him into its shop).
    value(QStringLiteral("delete from SEC_USERS_WS where USER_ID = 3 and WS_ID = 5600"));
    UserWorkstationsForm f;
    f.show();
    auto* fr = f.frLinks;
    // The query is closed before the parameter is changed, and all rows are fetched because
    // RecordCount is compared with the full number of links.
    auto reopen = [fr] {
        fr->qr()->close();
        fr->qr()->setParam(QStringLiteral("ID"), 3);
        fr->Open();
        fr->qr()->fetchAll();
    };
    reopen();
    ASSERT_EQ(fr->RecordCount(), 1);
    QString pickedFrom;
    formServices().pickRecords = [&](QWidget*, const QString& catalogue, bool groups, bool multi) {
        pickedFrom = catalogue;
        EXPECT_FALSE(groups);
        EXPECT_TRUE(multi);
        return QVariantList{1, 902};
    };
    EXPECT_TRUE(fr->ExecuteGridAction(eacAdd));
    EXPECT_EQ(pickedFrom, QStringLiteral("fSEC_WORKSTATIONS"));
    // The frame leaves its changes in its own transaction here, so the test commits before
    // counting through another statement.
    fr->tru()->commit();
    reopen();
    EXPECT_EQ(fr->RecordCount(), 2); // the existing link is not doubled
    EXPECT_EQ(value(QStringLiteral("select count(*) from SEC_USERS_WS where USER_ID = 3")).toInt(), 2);

    ASSERT_TRUE(fr->qr()->locate(QStringLiteral("WS_ID"), {902}));
    // The delete action asks for confirmation in a modal window. The key press that accepts it has
    // to be arranged before the action starts, since the action waits for the answer.
    tarvik::test::onNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_TRUE(fr->ExecuteGridAction(eacDel));
    fr->tru()->commit();
    EXPECT_EQ(value(QStringLiteral("select list(WS_ID) from SEC_USERS_WS where USER_ID = 3")).toString(),
              QStringLiteral("1"));
    // Nothing picked: nothing happens.
    formServices().pickRecords = [](QWidget*, const QString&, bool, bool) { return QVariantList{}; };
    EXPECT_FALSE(fr->ExecuteGridAction(eacAdd));
}

} // namespace

#include "base_forms_test.moc"

// A form with an edit, a label hidden by its designer and two pages.
class DesignForm : public TfTemplateEx {
public:
    // One control is hidden by design, so design mode has to show something that is normally out
    // of sight. The two pages allow the test to tell hiding one page from hiding the whole page
    // control.
    DesignForm()
    {
        setObjectName(QStringLiteral("fDESIGN_FORM"));
        setWindowTitle(QStringLiteral("Design"));
        resize(420, 260);
        edName = new QLineEdit(this);
        edName->setObjectName(QStringLiteral("edName"));
        edName->setGeometry(10, 10, 150, 24);
        lHidden = new QLabel(QStringLiteral("Hidden"), this);
        lHidden->setObjectName(QStringLiteral("lHidden"));
        lHidden->setGeometry(10, 40, 150, 20);
        lHidden->hide();
        tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("pcPages"));
        tabs->setGeometry(10, 70, 300, 150);
        tsMain = new QWidget;
        tsMain->setObjectName(QStringLiteral("tsMain"));
        tsMore = new QWidget;
        tsMore->setObjectName(QStringLiteral("tsMore"));
        tabs->addTab(tsMain, QStringLiteral("Main"));
        tabs->addTab(tsMore, QStringLiteral("More"));
    }
    QLineEdit* edName;
    QLabel* lHidden;
    QTabWidget* tabs;
    QWidget* tsMain;
    QWidget* tsMore;
};

// In design mode every control is shown and its tag carries the mark, 1 for visible and 0 for
// hidden. Toggling stores the row at once; leaving the mode applies the marks to the form. The
// second block opens a new instance to prove that the rows alone bring back the same state.
TEST_F(BaseFormsTest, DesignModeMarksControlsHiddenForTheOwnerAndTheyStayHiddenOnReopen)
{
    auto visibleRow = [this](const char* control) {
        return value(QStringLiteral("select VISIBLE from INT_CONTROLS where USER_ID = 1 and FORM_NAME = "
                                    "'fDESIGN_FORM' and CONTROL_NAME = :C"),
                     {QString::fromLatin1(control)});
    };
    {
        DesignForm f;
        f.show();
        f.acDesignForm->trigger();
        ASSERT_TRUE(f.DesignMode());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("*Design"));
        EXPECT_FALSE(f.lHidden->isHidden());  // shown, marked hidden
        EXPECT_EQ(TagOf(f.lHidden), 0);
        EXPECT_EQ(TagOf(f.edName), 1);
        saveShot(&f, QStringLiteral("design_mode.png"));

        // The mark is stored at once.
        f.ToggleDesignVisibility(f.edName, {}, false);
        EXPECT_EQ(TagOf(f.edName), 0);
        EXPECT_EQ(visibleRow("edName").toInt(), 0);
        // Without Ctrl the page under the pointer, with Ctrl the whole page control.
        const QPoint onMore = f.tabs->tabBar()->mapToGlobal(f.tabs->tabBar()->tabRect(1).center());
        f.ToggleDesignVisibility(f.tabs, onMore, false);
        EXPECT_EQ(f.tabs->tabText(1), QStringLiteral("[More]"));
        EXPECT_EQ(visibleRow("tsMore").toInt(), 0);
        f.ToggleDesignVisibility(f.tabs, onMore, true);
        EXPECT_EQ(visibleRow("pcPages").toInt(), 0);
        // The second toggle with Ctrl restores the page control, so that in the end just the page
        // tsMore is hidden. The new instance checks both.
        f.ToggleDesignVisibility(f.tabs, onMore, true);
        EXPECT_EQ(visibleRow("pcPages").toInt(), 1);

        f.acDesignForm->trigger();
        EXPECT_FALSE(f.DesignMode());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Design"));
        EXPECT_TRUE(f.edName->isHidden());
        EXPECT_TRUE(f.lHidden->isHidden());
        EXPECT_FALSE(f.tabs->isTabVisible(1));
        EXPECT_EQ(f.tabs->tabText(1), QStringLiteral("More"));
        // A control hidden before design mode and left so gets its row when design mode ends.
        EXPECT_EQ(visibleRow("lHidden").toInt(), 0);
        f.close();
    }
    {
        DesignForm again;
        again.show();
        EXPECT_TRUE(again.edName->isHidden());
        EXPECT_FALSE(again.tabs->isTabVisible(1));
        EXPECT_FALSE(again.tabs->isHidden());
        // Marked visible again through the design pop-up of a right click, it shows.
        again.acDesignForm->trigger();
        // The right click does two things: it opens the design pop-up and makes edName the control
        // on which the pop-up's actions work. DesignComponent1 then toggles edName from hidden to
        // visible.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), again.edName->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(again.edName, &click);
        EXPECT_TRUE(again.pmDesignForm->isVisible());
        again.pmDesignForm->hide();
        again.DesignComponent1->trigger();
        again.acDesignForm->trigger();
        EXPECT_EQ(visibleRow("edName").toInt(), 1);
        EXPECT_FALSE(again.edName->isHidden());
    }
}

// A form whose texts the translation editor registers.
class TranslatedForm : public TfTemplateEx {
public:
    // Each control stands for a case: btGo has a tool tip besides its caption, cbKind has items,
    // and lRaw_NTR and Splitter must be left out because of their names.
    TranslatedForm()
    {
        setObjectName(QStringLiteral("fTRANSLATED"));
        setWindowTitle(QStringLiteral("Translated"));
        lName = new QLabel(QStringLiteral("Name"), this);
        lName->setObjectName(QStringLiteral("lName"));
        btGo = new QPushButton(QStringLiteral("Go"), this);
        btGo->setObjectName(QStringLiteral("btGo"));
        btGo->setToolTip(QStringLiteral("Go on"));
        auto* kind = new QComboBox(this);
        kind->setObjectName(QStringLiteral("cbKind"));
        kind->addItems({QStringLiteral("one"), QStringLiteral("two")});
        auto* ntr = new QLabel(QStringLiteral("raw"), this);
        ntr->setObjectName(QStringLiteral("lRaw_NTR"));
        auto* splitter = new QLabel(QStringLiteral("split"), this);
        splitter->setObjectName(QStringLiteral("Splitter"));
    }
    QLabel* lName;
    QPushButton* btGo;
};

// Triggering the action first brings the stored rows into line with the form, adding its texts and
// dropping lGone, which has no control any more. Then the translator opens, and once it confirms
// the form takes the new texts and runs OnAfterTranslate.
TEST_F(BaseFormsTest, TheTranslationEditorRegistersTheFormsTextsAndDropsThoseOfMissingControls)
{
    value(QStringLiteral("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, "
                         "'fTRANSLATED', 'lGone', 'old')"));
    QStringList asked;
    std::int64_t askedLng = -1;
    formServices().translateInterface = [&](QWidget*, std::int64_t lng, const QString& form, const QStringList& names) {
        askedLng = lng;
        asked = names;
        // The translator's change: a new caption for the label, in the database the
        // interface-text cache reads.
        for (const char* control : {"fTRANSLATED", "lName"})
            s_db->firstRow(QStringLiteral("update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) "
                                          "values (1, ?, ?, ?) matching (LNG_ID, FORM_NAME, CONTROL_NAME)"),
                           {form, QString::fromLatin1(control), QString::fromUtf8("Назва")});
        return true;
    };
    auto row = [this](const char* control, const char* column) {
        return value(QStringLiteral("select %1 from LNG_INTERFACE where LNG_ID = 1 and FORM_NAME = 'fTRANSLATED' "
                                    "and CONTROL_NAME = :C")
                         .arg(QLatin1String(column)),
                     {QString::fromLatin1(control)});
    };
    {
        TranslatedForm f;
        f.show();
        bool after = false;
        f.OnAfterTranslate = [&] { after = true; };
        f.acTranslate->trigger();
        EXPECT_TRUE(after);
        EXPECT_EQ(askedLng, 1);
        EXPECT_EQ(asked, QStringList{QStringLiteral("fTRANSLATED")});
        EXPECT_EQ(row("btGo", "CAPTION").toString(), QStringLiteral("Go"));
        EXPECT_EQ(row("btGo", "HINT").toString(), QStringLiteral("Go on"));
        // The row of btGo exists, but a button has no items, so the column is null. The dropped
        // and skipped controls below have no row, which is checked with isValid.
        EXPECT_TRUE(row("btGo", "ITEMS").isNull());
        // Split at any white space, so the check does not depend on which line break separates the
        // stored items.
        EXPECT_EQ(row("cbKind", "ITEMS").toString().split(QRegularExpression(QStringLiteral("\\s+")),
                                                          Qt::SkipEmptyParts),
                  (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        EXPECT_EQ(row("fTRANSLATED", "CAPTION").toString(), QStringLiteral("Translated"));
        EXPECT_FALSE(row("lRaw_NTR", "CAPTION").isValid());
        EXPECT_FALSE(row("Splitter", "CAPTION").isValid());
        EXPECT_FALSE(row("lGone", "CAPTION").isValid());
        // Confirmed: the form takes the translator's texts at once.
        EXPECT_EQ(f.lName->text(), QString::fromUtf8("Назва"));
    }
    // Without a language nothing is registered, but the translator still opens.
    value(QStringLiteral("delete from LNG_INTERFACE where FORM_NAME = 'fTRANSLATED'"));
    asked.clear();
    TranslatedForm f;
    f.show();
    // Language 0 means none is chosen. The hook is still called with the form's name, but no row
    // may be written for a language that does not exist.
    f.setCurrLng(0);
    f.acTranslate->trigger();
    EXPECT_EQ(asked, QStringList{QStringLiteral("fTRANSLATED")});
    EXPECT_EQ(value(QStringLiteral("select count(*) from LNG_INTERFACE where FORM_NAME = 'fTRANSLATED'")).toInt(), 0);
    // Not an administrator: nothing at all.
    asked.clear();
    login(1, false);
    f.acTranslate->trigger();
    EXPECT_TRUE(asked.isEmpty());
}

// What the pointer is over decides what is marked. On tbDel the button gets its own row and the
// frame gets none. On the empty end of the panel, or on a divider, the whole frame is toggled.
TEST_F(BaseFormsTest, OnAFramesToolPanelDesignModeMarksTheButtonOrElseTheWholeFrame)
{
    TImageList icons;
    for (int i = 0; i < 200; ++i) {
        QPixmap p(24, 24);
        p.fill(QColor::fromHsv(i * 7 % 360, 160, 200));
        icons.append(QIcon(p));
    }
    MainGridFrameSources().mm24x24 = &icons;
    auto row = [this](const char* control) {
        return value(QStringLiteral("select VISIBLE from INT_CONTROLS where USER_ID = 1 and FORM_NAME = 'fT_EDITOR' "
                                    "and CONTROL_NAME = :C"),
                     {QString::fromLatin1(control)});
    };
    ListEditor ed;
    ed.show();
    // Design mode disables the buttons, so the state from before is kept here and compared at the
    // end, once the mode has been left.
    const bool addEnabled = ed.frame->tbAdd->isEnabled();
    ed.acDesignForm->trigger();
    ASSERT_TRUE(ed.DesignMode());
    EXPECT_FALSE(ed.frame->tbDel->isEnabled());  // buttons show but do nothing in design mode
    TUPanel* tb = ed.frame->tb;
    ed.ToggleDesignVisibility(tb, ed.frame->tbDel->mapToGlobal(ed.frame->tbDel->rect().center()), false);
    EXPECT_EQ(row("frList|tbDel").toInt(), 0);
    EXPECT_FALSE(row("frList").isValid());
    // The empty end of the panel (and a divider) stands for the frame.
    ed.ToggleDesignVisibility(tb, tb->mapToGlobal(QPoint(tb->width() - 2, tb->height() / 2)), false);
    EXPECT_EQ(row("frList").toInt(), 0);
    for (TUSpeedButton* b : ed.frame->toolButtons())
        if (b->isDivider() && b->isVisible()) {
            // The frame was marked hidden by the click on the empty end, so this toggle has to
            // bring it back to 1.
            ed.ToggleDesignVisibility(tb, b->mapToGlobal(b->rect().center()), false);
            EXPECT_EQ(row("frList").toInt(), 1);
            break;
        }
    ed.acDesignForm->trigger();
    EXPECT_TRUE(ed.frame->tbDel->isHidden());
    EXPECT_EQ(ed.frame->tbAdd->isEnabled(), addEnabled);
}

// Follows edName from 10, 10 with 150 by 24. Dragging its middle by 30, 12 moves it to 40, 22;
// dragging its corner by 20, 6 makes it 170 by 30. The form is closed without markEdited, so the
// editing itself must cause the bounds to be stored.
TEST_F(BaseFormsTest, DesignModeMovesAndSizesTheChosenControlAndTheBoundsAreKeptAtTheClose)
{
    QPoint moved;
    QSize sized;
    {
        DesignForm f;
        f.show();
        f.acDesignForm->trigger();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), f.edName->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f.edName, &click);
        f.pmDesignForm->hide();
        f.EditComponent->trigger();
        // The surface that takes the mouse during editing is found by name after EditComponent has
        // started. Its coordinates match those of the form, so the control's geometry can be used
        // for the clicks as it is.
        auto* surface = f.findChild<QWidget*>(QStringLiteral("DesignSurface_NTR"));
        ASSERT_TRUE(surface);
        const QPoint start = f.edName->geometry().center();
        QTest::mousePress(surface, Qt::LeftButton, {}, start);
        QTest::mouseMove(surface, start + QPoint(30, 12));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, start + QPoint(30, 12));
        EXPECT_EQ(f.edName->pos(), QPoint(40, 22));
        // Read again because the control has moved. Qt's bottomRight is the last pixel inside the
        // rectangle, so the press still hits the control and is taken as a resize, not a move.
        const QPoint corner = f.edName->geometry().bottomRight();
        QTest::mousePress(surface, Qt::LeftButton, {}, corner);
        QTest::mouseMove(surface, corner + QPoint(20, 6));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, corner + QPoint(20, 6));
        EXPECT_EQ(f.edName->size(), QSize(170, 30));
        moved = f.edName->pos();
        sized = f.edName->size();
        // A right click ends the editing; leaving design mode keeps the new bounds.
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(2, 2));
        f.acDesignForm->trigger();
        EXPECT_EQ(f.edName->pos(), moved);
        f.close();
    }
    DesignForm again;
    again.show();
    EXPECT_EQ(again.edName->pos(), moved);
    EXPECT_EQ(again.edName->size(), sized);
}
