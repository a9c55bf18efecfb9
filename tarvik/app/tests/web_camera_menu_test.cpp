// The administrator opens the workstation options from the service menu, chooses one of
// this computer's cameras and a resolution it offers, confirms, and on opening the window
// again sees both as he chose them; the photo panels read the same camera.
#include "tarvik/app/tests/program_fixture.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/core/video_devices.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/workstation_options.h"
#include "test/support/fake_video_devices.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Runs the whole program as admin with a queue of scripted steps: one step opens the options
// window, a modal handler works in it, and a second pair opens it again to read back. The handlers
// note what they see in locals of the test, and the checks on those and on the database follow
// once runAs has returned. The camera source is shared by the process, so it is swapped in during
// the run and cleared in TearDown.
class WebCameraMenu : public ProgramFixture {
protected:
    void TearDown() override
    {
        // The source set by the script outlives the program's run; left in place it would serve
        // the next test in this process too.
        setVideoDeviceSource(nullptr);
        ProgramFixture::TearDown();
    }
    static QStringList lines(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    // Opens the list with a click and clicks the line of that text.
    static void choose(QComboBox* c, const QString& text)
    {
        QTest::mouseClick(c, Qt::LeftButton);
        QAbstractItemView* view = c->view();
        ASSERT_TRUE(view->isVisible()) << c->objectName().toStdString();
        // The open list takes no click for a double-click's time after it opened.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const int row = c->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the view itself.
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(c->currentText(), text);
    }
    static void close(QWidget* w, QDialogButtonBox::StandardButton which)
    {
        auto* box = w->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    }
};

TEST_F(WebCameraMenu, ACameraAndOneOfItsResolutionsChosenByClicksAreShownAgainAndReadByThePhotoPanels)
{
    QStringList cameras, deskSizes, doorSizes, shownAgain;
    bool disabledWithoutCamera = false;
    UiScript script;
    script.then([] {
        // This computer's cameras, in place of the kernel's (the machine has none).
        if (!fMain || !fMain->isVisible())
            return false;
        // TfMain::FormCreate installs the V4L2 source during the start, so a source set before
        // runAs would be replaced; hence the wait for the visible main window. It must also be in
        // place before the options window opens and lists the cameras.
        setVideoDeviceSource(TwoDeskCameras());
        return trigger("acComputerOptions");
    });
    script.onModal<TfWORKSTATION_OPTIONS>([&](TfWORKSTATION_OPTIONS* f) {
        // The lists are opened by real clicks and choose() checks that the popup is visible, so
        // their page has to be in front first.
        f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsWebCam")));
        auto* camera = f->findChild<TUComboBoxEx*>(QStringLiteral("cbWOP_WEBCAM_NAME"));
        auto* size = f->findChild<TUComboBoxEx*>(QStringLiteral("cbWOP_WEBCAM_RSLT"));
        ASSERT_TRUE(camera && size);
        cameras = lines(camera);
        disabledWithoutCamera = camera->currentIndex() == 0 && !size->isEnabled();
        choose(camera, QStringLiteral("Desk camera"));
        deskSizes = lines(size);
        choose(camera, QStringLiteral("Door camera"));
        doorSizes = lines(size);
        EXPECT_TRUE(size->isEnabled());
        // After the change of camera the size list stands at its first entry, here 320x240.
        EXPECT_EQ(size->currentIndex(), 0);
        choose(size, QStringLiteral("1920x1080"));
        f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/workstation_web_camera.png"));
        close(f, QDialogButtonBox::Ok);
    });
    script.then([] { return trigger("acComputerOptions"); });
    script.onModal<TfWORKSTATION_OPTIONS>([&](TfWORKSTATION_OPTIONS* f) {
        auto* camera = f->findChild<TUComboBoxEx*>(QStringLiteral("cbWOP_WEBCAM_NAME"));
        auto* size = f->findChild<TUComboBoxEx*>(QStringLiteral("cbWOP_WEBCAM_RSLT"));
        ASSERT_TRUE(camera && size);
        shownAgain = {camera->currentText(), size->currentText()};
        close(f, QDialogButtonBox::Cancel);
    });
    QString panelCamera;
    // -1 is no list index, so a value never read cannot pass for the expected 2.
    int panelResolution = -1;
    atBackOffice(script, [&](TfMain*) {
        panelCamera = WsOption(QStringLiteral("WEBCAM_NAME")).toString();
        panelResolution = WsOptionInt(QStringLiteral("WEBCAM_RSLT"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(cameras,
              (QStringList{QStringLiteral("<none>"), QStringLiteral("Desk camera"), QStringLiteral("Door camera")}));
    EXPECT_TRUE(disabledWithoutCamera);
    EXPECT_EQ(deskSizes, (QStringList{QStringLiteral("640x480"), QStringLiteral("1280x720")}));
    EXPECT_EQ(doorSizes,
              (QStringList{QStringLiteral("320x240"), QStringLiteral("800x600"), QStringLiteral("1920x1080")}));
    EXPECT_EQ(shownAgain, (QStringList{QStringLiteral("Door camera"), QStringLiteral("1920x1080")}));
    EXPECT_EQ(sql(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = "
                                 "'WEBCAM_NAME'"))
                  .value(0)
                  .toString(),
              QStringLiteral("Door camera"));
    // The resolution is kept as its index in the camera's own list: 320x240 is 0, 800x600 is 1,
    // 1920x1080 is 2. Desk camera has only 0 and 1, so the 2 has a meaning only together with the
    // stored camera name.
    EXPECT_EQ(sql(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = "
                                 "'WEBCAM_RSLT'"))
                  .value(0)
                  .toString(),
              QStringLiteral("2"));
    EXPECT_EQ(panelCamera, QStringLiteral("Door camera"));
    EXPECT_EQ(panelResolution, 2);
}

} // namespace
