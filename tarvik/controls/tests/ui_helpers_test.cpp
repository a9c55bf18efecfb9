/*
 * Checks the free helper functions around the controls: adding to a grid's menu, halting redraw,
 * opening scanners, deleting a directory and printing a picture. Failures there are told to the
 * user in a modal window, so an action that closes it is armed before each such call. One scanner
 * test also installs a dialogs object shared by the whole program and removes it again.
 */
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/picture_print.h"
#include "tarvik/controls/ui_helpers.h"
#include "test/support/modal.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvik;

TEST(UiHelpers, MenuItemsGoBeforeTheLastItem)
{
    QMenu popup;
    popup.addAction(QStringLiteral("Add"));
    popup.addAction(QStringLiteral("Settings"));
    QAction extra(QStringLiteral("Export"));
    // Both helpers insert before the last entry, so "Settings" stays at the end: Add, Export, the
    // new item, Settings.
    AddGridMenuAction(&popup, &extra);
    int clicked = 0;
    QAction* item = AddGridMenuItem(&popup, QStringLiteral("miUserFunction"), [&clicked] { ++clicked; });
    const QList<QAction*> actions = popup.actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[1], &extra);
    EXPECT_EQ(actions[2], item);
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Settings"));
    EXPECT_EQ(item->objectName(), QStringLiteral("miUserFunction"));
    EXPECT_TRUE(item->text().isEmpty());
    item->trigger();
    EXPECT_EQ(clicked, 1);

    QWidget w;
    // True stops the updates and false resumes them, the reverse of updatesEnabled. A null widget
    // is accepted and ignored.
    SetControlRedraw(&w, true);
    EXPECT_FALSE(w.updatesEnabled());
    SetControlRedraw(&w, false);
    EXPECT_TRUE(w.updatesEnabled());
    SetControlRedraw(nullptr, true);
}

TEST(UiHelpers, AFailedScannerPortShowsTheMessage)
{
    TUDBDialogs dlg;
    // OpenScanners reports through this shared object, so it must be set first. It is reset to
    // null below because dlg lives only as long as this test.
    setMainDialogs(&dlg);
    TScannerList list;
    list.push_back(CreateScannerPort({QStringLiteral("77"), 6, QVariant(), QString(), QString()}));
    list[0]->Port = QStringLiteral("COM77");
    QStringList shown;
    test::onNextModal([&shown](QWidget* w) {
        shown << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
        qobject_cast<QDialog*>(w)->accept();
    });
    OpenScanners(list);
    EXPECT_EQ(shown, QStringList{QStringLiteral("wrongscaninghardware")});
    setMainDialogs(nullptr);

    QTemporaryDir tmp;
    QString boxText;
    test::onNextModal([&boxText](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            boxText = box->text();
        // The window is accepted whatever its type; otherwise DeleteDirectory would never return.
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_FALSE(DeleteDirectory(tmp.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(boxText.startsWith(QStringLiteral("Не могу войти в каталог: ")));
}

TEST(UiHelpers, APictureFieldPrintsFittedToThePage)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "png");
    QTemporaryDir tmp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.filePath(QStringLiteral("out.pdf")));
    // The picture is passed as encoded PNG bytes, not as an image. The "%PDF" mark at the start of
    // the file then shows that output was really written.
    EXPECT_TRUE(PrintPicture(printer, png.data(), 50));
    QFile pdf(tmp.filePath(QStringLiteral("out.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // Empty data makes the call return false instead of printing.
    EXPECT_FALSE(PrintPicture(printer, QByteArray(), 100));
    PrintImageField(std::nullopt, 100); // a Null field: no dialog, nothing printed
}
