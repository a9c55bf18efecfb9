/*
 * Keeps the catalogue of halls and tables: checks before a table is deleted, an editor for a
 * hall's graphic plan, and the catalogue window that ties them together. The plan editor turns the
 * hall's rows into a picture label and one button for each table, lets them be moved and scaled,
 * and reads their geometry back when saving. acMapExecute opens one write transaction and hands it
 * to the editor, whose reads and writes go through it. Accepting saves the geometry and commits,
 * while leaving in another way rolls everything back, a picture already loaded or cleared
 * included.
 */
#include "tarvik/front/uDIC_TABLES.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace tarvik {

namespace {

// std::int64_t is long on some platforms and long long on others, so the value is fixed to
// qlonglong before it becomes a variant.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Without the dialogs object the key itself serves as the text.
QString messageText(const QString& key)
{
    TUDBDialogs* dlg = MainDialogs();
    return dlg ? dlg->GetMessage(key) : key;
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int rounded(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

// A table assigned to a workstation's device is refused at once. A reservation or a matching
// cheque only adds a sentence to one common question, so the user is asked once even if both
// apply. When nothing is found the default result is returned.
TableDeleteCheck CheckTableDelete(std::int64_t tableId)
{
    const QVariant ws = SqlExecValue(
        QStringLiteral(
            "select first 1 W.NAME from CFG_BILLARD_ASSIGN B, CFG_BILLARD_DEVICES D, SEC_WORKSTATIONS_LIST W where "
            "B.TABLE_ID = :TABLEID and B.DEVICE_ID = D.ID and D.WS_ID = W.ID"),
        {id(tableId)});
    // The value may be missing because there is no row or because the field is null, so both are
    // tested.
    if (ws.isValid() && !ws.isNull())
        return {TableDeleteCheck::Refuse, messageText(QStringLiteral("deletewstable")) + QStringLiteral(" \"") +
                                              ws.toString() + QLatin1Char('"')};
    QString text;
    const QVariant num =
        SqlExecValue(QStringLiteral("select first 1 R.NUM from JOR_RESERVATION_TABLES T, JOR_RESERVATION R "
                                    "where T.TABLE_ID = :TABLEID and T.RESERVATION_ID = R.ID"),
                     {id(tableId)});
    if (num.isValid() && !num.isNull())
        text = messageText(QStringLiteral("deleterestable")) + QStringLiteral(" \"") + num.toString() +
               QStringLiteral("\".");
    const QVariant posted = SqlExecValue(
        QStringLiteral("select first 1 1 from JOR_CHECKS where DOC_STATE = 1 and TABLE_ID = :TABLEID"), {id(tableId)});
    if (posted.isValid() && !posted.isNull()) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\r");
        text += messageText(QStringLiteral("deletetablecheck"));
    }
    if (text.isEmpty())
        return {};
    // The reasons come first and the question whether to delete closes the text.
    return {TableDeleteCheck::Ask, text + QStringLiteral("\n\r") + messageText(QStringLiteral("tmpdeletetable"))};
}

// The extension only decides which format is tried first; the other two follow, so a misnamed file
// still opens. A name ending in "jpeg" matches neither of the first two cases and is tried as PNG,
// BMP and then JPG. A null image means that none of them could read it.
QImage ReadPlanPicture(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toUpper();
    QList<QByteArray> order;
    if (ext == QLatin1String("BMP"))
        order = {"BMP", "JPG", "PNG"};
    else if (ext == QLatin1String("JPG"))
        order = {"JPG", "BMP", "PNG"};
    else
        order = {"PNG", "BMP", "JPG"};
    for (const QByteArray& format : order) {
        QImageReader reader(fileName, format);
        // Keeps the reader to the format of this round instead of letting it choose one by the
        // content.
        reader.setDecideFormatFromContent(false);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return {};
}

// ---- map editor ---------------------------------------------------------------------

TfDIC_TABLES_MAP::TfDIC_TABLES_MAP(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TABLES_MAP"));
    setWindowTitle(QStringLiteral("Graphic map"));
    resize(900, 640);
    auto* outer = new QVBoxLayout(this);
    // The editor's own OK and Cancel panel stands below the plan's buttons.
    outer->setContentsMargins(8, 8, 8, 8 + 30);
    p = new QWidget(this);
    p->setObjectName(QStringLiteral("p"));
    p->setAutoFillBackground(true);
    iMAP = new QLabel(p);
    iMAP->setObjectName(QStringLiteral("iMAP"));
    // The picture stretches with its label, so scaling the plan only needs a change of the label's
    // geometry.
    iMAP->setScaledContents(true);
    iMAP->setGeometry(0, 0, 0, 0);
    DesignSurface = new TUDesignSurface(p);
    DesignSurface->setObjectName(QStringLiteral("DesignSurface"));
    outer->addWidget(p, 1);
    auto* bottom = new QHBoxLayout;
    btLoad = new QPushButton(QStringLiteral("Load..."), this);
    btLoad->setObjectName(QStringLiteral("btLoad"));
    btClr = new QPushButton(QStringLiteral("Clear"), this);
    btClr->setObjectName(QStringLiteral("btClr"));
    btResize = new QPushButton(QStringLiteral("Resize"), this);
    btResize->setObjectName(QStringLiteral("btResize"));
    bottom->addWidget(btLoad);
    bottom->addWidget(btClr);
    bottom->addWidget(btResize);
    bottom->addStretch(1);
    outer->addLayout(bottom);
    connect(btLoad, &QPushButton::clicked, this, &TfDIC_TABLES_MAP::btLoadClick);
    connect(btClr, &QPushButton::clicked, this, &TfDIC_TABLES_MAP::btClrClick);
    connect(btResize, &QPushButton::clicked, this, &TfDIC_TABLES_MAP::btResizeClick);
    // The file picker, the question and the message are replaceable functions, so the editor can
    // run without real dialogs. Their callers test them first: no picker counts as no file, and no
    // question as a yes.
    choosePictureFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("Images (*.bmp *.jpg *.png);;Bitmaps (*.bmp);;Jpeg (*.jpg);;"
                                                           "PNG (*.png);;All (*)"));
    };
    confirmResize = [] { return ShowConfirmMessage(QStringLiteral("scmaproom")); };
    showMessage = [](const QString& key) { ShowErrorMessage(key); };
}

void TfDIC_TABLES_MAP::FormShow()
{
    TfEditor::FormShow();
    // The table buttons have to exist before the design surface is switched on.
    LoadHall();
    DesignSurface->SetActive(true);
}

QList<TTableButton*> TfDIC_TABLES_MAP::tableButtons() const
{
    return p->findChildren<TTableButton*>(Qt::FindDirectChildrenOnly);
}

// Rebuilds the plan from the database. The old buttons go first, or a second call would show the
// tables twice. Reading through workTr also shows changes of this session that are not yet
// committed.
void TfDIC_TABLES_MAP::LoadHall()
{
    qDeleteAll(tableButtons());
    TResults hall;
    SqlSelectRows(QStringLiteral("select MAP, T_WIDTH, T_HEIGHT from DIC_TABLES_GRP where ID = :ID"), {id(hall_id)},
                  hall, workTr);
    if (!hall.isEmpty()) {
        // Empty or unreadable data gives a null image of size 0 by 0, so a hall without picture
        // and without stored size gets an empty label.
        m_picture = QImage::fromData(hall[0].value(0).toByteArray());
        iMAP->setPixmap(QPixmap::fromImage(m_picture));
        // A stored size wins over the picture's own, which keeps an earlier scaling of the plan.
        const int w = hall[0].value(1).isNull() ? m_picture.width() : hall[0].value(1).toInt();
        const int h = hall[0].value(2).isNull() ? m_picture.height() : hall[0].value(2).toInt();
        iMAP->setGeometry(0, 0, w, h);
    }
    TResults tables;
    SqlSelectRows(QStringLiteral("select ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT from DIC_TABLES where GRP_ID = :ID "
                                 "order by ID"),
                  {id(hall_id)}, tables, workTr);
    for (const QVariantList& t : tables) {
        // Missing sizes become 100, and SaveTables later writes them back as real values. The ID
        // kept in the button is what leads SaveTables to the right row.
        auto* b = new TTableButton(p);
        b->ID = t.value(0).toLongLong();
        b->setObjectName(QStringLiteral("table%1").arg(b->ID));
        b->setCaption(t.value(1).toString());
        // Negative stored coordinates open (and are saved) as positive ones.
        b->setGeometry(std::abs(t.value(3).toInt()), std::abs(t.value(2).toInt()),
                       t.value(4).isNull() ? 100 : t.value(4).toInt(), t.value(5).isNull() ? 100 : t.value(5).toInt());
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        b->show();
    }
}

// Stores the geometry as it stands on the surface, without converting it. Nothing is committed
// here; that is left to the owner of workTr.
void TfDIC_TABLES_MAP::SaveTables()
{
    const QRect m = iMAP->geometry();
    SqlExecValue(QStringLiteral("update DIC_TABLES_GRP set T_TOP = :T_TOP, T_LEFT = :T_LEFT, T_HEIGHT = :T_HEIGHT, "
                                "T_WIDTH = :T_WIDTH where ID = :ID"),
                 {m.top(), m.left(), m.height(), m.width(), id(hall_id)}, workTr);
    for (const TTableButton* b : tableButtons()) {
        const QRect r = b->geometry();
        SqlExecValue(QStringLiteral("update DIC_TABLES set T_TOP = :T_TOP, T_LEFT = :T_LEFT, T_HEIGHT = :T_HEIGHT, "
                                    "T_WIDTH = :T_WIDTH where ID = :ID"),
                     {r.top(), r.left(), r.height(), r.width(), id(b->ID)}, workTr);
    }
}

// An unreadable file leaves the picture and the database as they were. If the picker is cancelled
// while a picture is loaded, that picture is written once more.
void TfDIC_TABLES_MAP::btLoadClick()
{
    const QString file = choosePictureFile ? choosePictureFile() : QString();
    if (!file.isEmpty()) {
        const QImage image = ReadPlanPicture(file);
        if (image.isNull()) {
            if (showMessage)
                showMessage(QStringLiteral("formaterror"));
            return;
        }
        m_picture = image;
        iMAP->setPixmap(QPixmap::fromImage(m_picture));
        // The label keeps its position but takes the pixel size of the new picture, replacing an
        // earlier scaling.
        iMAP->setGeometry(iMAP->x(), iMAP->y(), m_picture.width(), m_picture.height());
    }
    if (m_picture.isNull())
        return;
    // The picture is stored as BMP whatever format the file had, so the column has a single format
    // to be read back.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    m_picture.save(&buffer, "BMP");
    SqlExecValue(QStringLiteral("update DIC_TABLES_GRP set MAP = :MAP where ID = :ID"), {bmp, id(hall_id)}, workTr);
}

// Only the picture goes. The label keeps its geometry and the tables stay where they are, so
// saving still stores the plan's size.
void TfDIC_TABLES_MAP::btClrClick()
{
    SqlExecValue(QStringLiteral("update DIC_TABLES_GRP set MAP = null where ID = :ID"), {id(hall_id)}, workTr);
    m_picture = QImage();
    iMAP->clear();
}

// Works from the current, already rounded geometry: a width of 100 becomes 105 at factor 1.05, and
// 0.95 then gives 99.75 and so 100 again. The tables move and grow, while the picture's label
// keeps its corner and only changes its size.
void TfDIC_TABLES_MAP::ScalePlan(double factor)
{
    iMAP->resize(rounded(iMAP->width() * factor), rounded(iMAP->height() * factor));
    for (TTableButton* b : tableButtons()) {
        const QRect r = b->geometry();
        b->setGeometry(rounded(r.left() * factor), rounded(r.top() * factor), rounded(r.width() * factor),
                       rounded(r.height() * factor));
    }
}

void TfDIC_TABLES_MAP::btResizeClick()
{
    // Nothing is dragged while the plan is fitted.
    const bool designing = DesignSurface->Active();
    DesignSurface->SetActive(false);
    // The guard brings the surface back to its earlier state on every way out, the refused
    // question and the early returns included.
    const auto restore = qScopeGuard([this, designing] { DesignSurface->SetActive(designing); });
    if (confirmResize && !confirmResize())
        return;
    QList<QWidget*> items{iMAP};
    for (TTableButton* b : tableButtons())
        items << b;
    // The right and bottom edges furthest out are what has to fit; the search starts at 0, so
    // items lying wholly at negative positions do not count.
    int right = 0, bottom = 0;
    for (const QWidget* w : items) {
        right = std::max(right, w->x() + w->width());
        bottom = std::max(bottom, w->y() + w->height());
    }
    // Without an extent there is nothing to fit, and a panel of size 0 would mean dividing by zero
    // below.
    if (right <= 0 || bottom <= 0 || p->width() <= 0 || p->height() <= 0)
        return;
    const double a = static_cast<double>(bottom) / p->height();
    const double byWidth = static_cast<double>(right) / p->width();
    // The tighter direction decides, in whole percent. With right 1500 on a panel 1000 wide and
    // bottom 400 on one 800 high, 1.5 beats 0.5 and k is 150, so a table at left 300 moves to 200.
    // Below 100 the plan is enlarged.
    const int k = rounded((a >= byWidth ? a : byWidth) * 100);
    // A tiny plan can round to 0, for example 3 pixels on 1000, and k is a divisor below.
    if (k <= 0)
        return;
    for (QWidget* w : items) {
        const QRect r = w->geometry();
        w->setGeometry(rounded(r.left() * 100.0 / k), rounded(r.top() * 100.0 / k), rounded(r.width() * 100.0 / k),
                       rounded(r.height() * 100.0 / k));
    }
}

// Without Ctrl the wheel keeps its usual effect. With it, one event scales the plan by five
// percent, larger when the delta is negative and smaller otherwise.
void TfDIC_TABLES_MAP::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        TfEditor::wheelEvent(event);
        return;
    }
    const bool designing = DesignSurface->Active();
    // The surface is off while the geometry changes and then returns to the state it had, so an
    // inactive surface is not switched on by the wheel.
    DesignSurface->SetActive(false);
    ScalePlan(event->angleDelta().y() < 0 ? 1.05 : 0.95);
    DesignSurface->SetActive(designing);
    event->accept();
}

// ---- catalogue ----------------------------------------------------------------------

TfDIC_TABLES_EDITOR::TfDIC_TABLES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TABLES_EDITOR"));
    resize(406, 124);
    auto* lNAME = new QLabel(QStringLiteral("Name"), this);
    lNAME->setObjectName(QStringLiteral("lNAME"));
    lNAME->setGeometry(8, 10, 190, 16);
    auto* edNAME = new uGeo::TUDBEdit(this);
    edNAME->setObjectName(QStringLiteral("edNAME"));
    edNAME->SetDataField(QStringLiteral("NAME"));
    edNAME->setGeometry(8, 28, 390, 24);
    // Tied to both sides, the name field widens with the window.
    SetAnchors(edNAME, akLeft | akTop | akRight);
    auto* lSERVICE = new QLabel(QStringLiteral("Service, %"), this);
    lSERVICE->setObjectName(QStringLiteral("lSERVICE_PERCENT"));
    lSERVICE->setGeometry(8, 60, 190, 16);
    auto* edSERVICE = new uGeo::TUDBCalcedit(this);
    edSERVICE->setObjectName(QStringLiteral("edSERVICE_PERCENT"));
    // The control is bound to the column by name, the same one that AfterInsert fills with 0 for a
    // new table.
    edSERVICE->SetDataField(QStringLiteral("SERVICE_PERCENT"));
    edSERVICE->setGeometry(8, 78, 160, 24);
    edSERVICE->SetMaxValue(999999999999.999999);
    InstallAligner(this);
    setActiveControl(edNAME);
}

TfDIC_TABLES::TfDIC_TABLES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_TABLES"));
    // A catalogue window of the main window frees itself on close (its pickers switch it off).
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tables"));
    acMap = new QAction(QStringLiteral("Graphic map"), this);
    acMap->setObjectName(QStringLiteral("acMap"));
    connect(acMap, &QAction::triggered, this, &TfDIC_TABLES::acMapExecute);
    // Held as a function so that the plan editor can be run in another way than as a modal dialog;
    // a result of 1 means that the plan is to be saved.
    runMapEditor = [](TfDIC_TABLES_MAP& editor) { return editor.exec(); };
    // The frames are used from here on, so they have to be created first.
    ensureCreated();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfDIC_TABLES_EDITOR(owner); };
    frTree->AddToolButton(QStringLiteral("tbMap"), 99, acMap);
    if (frTree->pm) {
        frTree->pm->addSeparator();
        frTree->pm->addAction(acMap);
    }
    // A new table starts with a service charge of 0 instead of null.
    frMaster->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("SERVICE_PERCENT"), 0); };
}

void TfDIC_TABLES::acMapExecute()
{
    std::int64_t hall = 0;
    // The selected node, else the tree frame's current row.
    if (QTreeWidgetItem* node = frTree->Selected())
        hall = frTree->Tree()->idOf(node);
    else if (frTree->hasRows())
        hall = frTree->FieldByName(QStringLiteral("ID")).asVariant().toLongLong();
    // Without a hall there is no plan to edit, so no transaction is opened either.
    if (hall <= 0)
        return;
    // Declared before the editor, the transaction outlives it; the editor holds only a plain
    // pointer to it.
    const auto work = CreateMainWriteTransaction();
    TfDIC_TABLES_MAP editor(this);
    editor.hall_id = hall;
    editor.workTr = work.get();
    try {
        if (runMapEditor(editor) == 1) {
            editor.SaveTables();
            work->commit();
        } else {
            // Also takes back a picture that btLoadClick or btClrClick has already written in this
            // transaction.
            work->rollback();
        }
    } catch (const std::exception& e) {
        // The rollback comes before the message, so the transaction does not stay open while the
        // message waits for an answer.
        work->rollback();
        ShowErrorMessage(QStringLiteral("cantinsertdata"), QString::fromUtf8(e.what()));
    }
}

// The inherited check runs first, and its refusal stands. The table check applies only to deleting
// an existing row; other actions pass unchanged.
void TfDIC_TABLES::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    if (action != eacDel || !allow || !frMaster->hasRows())
        return;
    const TableDeleteCheck check =
        CheckTableDelete(frMaster->FieldByName(QStringLiteral("ID")).asVariant().toLongLong());
    TUDBDialogs* dlg = MainDialogs();
    switch (check.kind) {
    case TableDeleteCheck::Plain:
        return;
    case TableDeleteCheck::Refuse:
        if (dlg)
            dlg->Warning(check.text);
        // The refusal holds even when there is no dialogs object to show the reason.
        allow = false;
        return;
    case TableDeleteCheck::Ask:
        // Without a dialogs object nobody can be asked, and that counts as a no.
        allow = dlg && dlg->WarningConfirm(check.text);
        // The question has been asked: the frame deletes without its own.
        if (allow)
            frMaster->askDelete = false;
        return;
    }
}

} // namespace tarvik
