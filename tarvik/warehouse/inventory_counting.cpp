// The inventory act's counting window: typed and scanned codes, the counts and their
// sums.
#include "tarvik/warehouse/inventory_acts.h"
#include "tarvik/warehouse/inventory_parts.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/reports/user_exchange/user_imports.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;
using namespace inventory;

namespace {

constexpr double kMaxCount = 999999999999.999999;

} // namespace

// ---- the counting window -----------------------------------------------------------

TfINVENTORY_EDITOR::TfINVENTORY_EDITOR(TfJOR_INVENTORY_ACT* owner) : TfTemplateEx(owner), m_journal(owner)
{
    setObjectName(QStringLiteral("fINVENTORY_EDITOR"));
    setWindowTitle(QStringLiteral("Inventory"));
    resize(1100, 660);
    const GridFrameSources& src = MainGridFrameSources();
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    SetAlign(splitter, TAlign::alClient);
    frTree = new TfrTree(splitter);
    frTree->setObjectName(QStringLiteral("frTree"));
    frTree->Dialog = src.dlg;
    frTree->LanguageID = src.UserLngID;
    if (src.DB)
        frTree->setDataBase(src.DB);
    auto* right = new QWidget(splitter);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(right);
    top->setObjectName(QStringLiteral("pDescr"));
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(4, 2, 4, 2);
    lDescr = new QLabel(top);
    lDescr->setObjectName(QStringLiteral("lDescr"));
    topRow->addWidget(lDescr, 1);
    auto* lCount = new QLabel(QStringLiteral("Counted"), top);
    lCount->setObjectName(QStringLiteral("lCNT_FACT"));
    topRow->addWidget(lCount);
    edCNT_FACT = new QLineEdit(top);
    edCNT_FACT->setObjectName(QStringLiteral("edCNT_FACT"));
    edCNT_FACT->setFixedWidth(140);
    edCNT_FACT->setAlignment(Qt::AlignRight);
    topRow->addWidget(edCNT_FACT);
    pScaner = new QWidget(top);
    pScaner->setObjectName(QStringLiteral("pScaner"));
    auto* scanRow = new QHBoxLayout(pScaner);
    scanRow->setContentsMargins(0, 0, 0, 0);
    imgScanModePosition = new QLabel(QStringLiteral("F9"), pScaner);
    imgScanModePosition->setObjectName(QStringLiteral("imgScanModePosition"));
    imgScanModeIncrement = new QLabel(QStringLiteral("F10"), pScaner);
    imgScanModeIncrement->setObjectName(QStringLiteral("imgScanModeIncrement"));
    for (QLabel* l : {imgScanModePosition, imgScanModeIncrement}) {
        l->setStyleSheet(QStringLiteral("QLabel { background: #2c95fe; color: white; padding: 2px 8px; }"));
        scanRow->addWidget(l);
    }
    pScaner->setFocusPolicy(Qt::StrongFocus);
    pScaner->setVisible(false);
    topRow->addWidget(pScaner);
    cbShowDetail = new QCheckBox(QStringLiteral("Details"), top);
    cbShowDetail->setObjectName(QStringLiteral("cbShowDetail"));
    topRow->addWidget(cbShowDetail);
    column->addWidget(top);
    auto* lines = new QSplitter(Qt::Vertical, right);
    lines->setObjectName(QStringLiteral("spDetail"));
    frMaster = new uGeoGrid::TfrGrid(lines);
    frMaster->setObjectName(QStringLiteral("frMaster"));
    frDetail = new uGeoGrid::TfrGrid(lines);
    frDetail->setObjectName(QStringLiteral("frDetail"));
    lines->addWidget(frMaster);
    lines->addWidget(frDetail);
    column->addWidget(lines, 1);
    splitter->addWidget(frTree);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 860});

    acSetScanModeF9 = addFormAction(QStringLiteral("acSetScanModeF9"), QKeySequence(Qt::Key_F9));
    acSetScanModeIns = addFormAction(QStringLiteral("acSetScanModeIns"), QKeySequence(Qt::Key_F10));
    acEnter = new QAction(this);
    acEnter->setObjectName(QStringLiteral("acEnter"));
    acEnter->setEnabled(false);
    for (QAction* a : {acSetScanModeF9, acSetScanModeIns})
        a->setShortcutContext(Qt::WindowShortcut);
    acSetScanModeF9->setText(QStringLiteral("Find by barcode"));
    acSetScanModeIns->setText(QStringLiteral("Count by barcode"));
    connect(acSetScanModeF9, &QAction::triggered, this, [this] { SetScanMode(FScanMode == 0 ? 1 : 0); });
    connect(acSetScanModeIns, &QAction::triggered, this, [this] { SetScanMode(FScanMode == 0 ? 2 : 0); });
    connect(acEnter, &QAction::triggered, this, [this] { acEnterExecute(); });
    connect(cbShowDetail, &QCheckBox::toggled, this, [this](bool on) {
        frDetail->setVisible(on);
        if (on)
            frDetail->Open();
    });
    InstallAligner(this);
    ensureCreated();
}

TfINVENTORY_EDITOR::~TfINVENTORY_EDITOR()
{
    qApp->removeEventFilter(this);
    CloseScanners(BComList);
    FreeScanners(BComList);
    delete frDetail;
    delete frMaster;
    frDetail = frMaster = nullptr;
    if (m_tr && m_tr->isActive())
        m_tr->rollback();
}

QVariant TfINVENTORY_EDITOR::actValue(const char* field) const
{
    if (!m_journal || !m_journal->frMaster || !m_journal->frMaster->qr())
        return {};
    dataset::Query* q = m_journal->frMaster->qr();
    return q->isActive() && q->hasField(QLatin1String(field)) ? q->value(QLatin1String(field)) : QVariant();
}

void TfINVENTORY_EDITOR::FormCreate()
{
    RestoreLastNode = false;
    if (const GridFrameSources& src = MainGridFrameSources(); src.userOptions)
        if (const auto u = src.userOptions())
            RestoreLastNode = u->value(QStringLiteral("RESTORE_TREES")).toInt() == 1;
    TfTemplateEx::FormCreate();
    was_changed = false;
    FBarcodeBuffer.clear();
    FScanMode = 0;
    frMaster->setNewName(QStringLiteral("frMaster"));
    frDetail->setNewName(QStringLiteral("frDetail"));
    frTree->setNewName(QStringLiteral("frTree"));
    m_immediate = SqlExecValue(QStringLiteral("select SAVE_INVENTORY_IMMEDIATELY from GLOBAL_OPTIONS_GET")).toInt() == 1;
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!m_immediate && db) {
        m_tr = CreateWriteTransaction(*db);
        for (uGeoGrid::TfrGrid* f : {frMaster, frDetail}) {
            f->setTr(m_tr.get());
            f->setTru(m_tr.get());
            f->setAutoCommit(false);
        }
    } else {
        frMaster->setAutoCommit(true);
    }
    BComList = CreateScanners(CurrentSession().WSID(), QVariant(), true,
                              [this](TBComPort&, const QByteArray& bytes) { ScannerReceived(bytes); });
    OpenScanners(BComList, [](TBComPort&) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(message(QStringLiteral("wrongscaninghardware")));
    });
    // The lines change only by the counted quantity.
    for (QAction* a : {frTree->acAdd, frTree->acEdit, frTree->acDel})
        if (a) {
            a->setVisible(false);
            a->setShortcut(QKeySequence());
        }
    for (uGeoGrid::TfrGrid* f : {frMaster, frDetail}) {
        for (QAction* a : {f->acAdd, f->acCopy, f->acEdit, f->acDel, f->acExcFilter})
            if (a) {
                a->setVisible(false);
                a->setEnabled(false);
                a->setShortcut(QKeySequence());
            }
        for (TUSpeedButton* b : {f->tbAdd, f->tbCopy, f->tbEdit, f->tbDel})
            if (b)
                b->setVisible(false);
        f->Editor = nullptr;
        f->setCanInsert(false);
        f->setCanDelete(false);
    }
    frTree->setToolBarVisible(false);
    frMaster->CanFastFind = true;
    frMaster->FastFilterExceptFields << QStringLiteral("CNT_FACT");
    frDetail->CanFastFind = true;
    frMaster->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("HD_ID"), actValue("ID"));
        QVariant node;
        if (frTree->qr() && frTree->qr()->isActive() && frTree->Selected())
            node = frTree->qr()->value(QStringLiteral("ID"));
        q.setParam(QStringLiteral("ID"), isSet(node) ? node : QVariant(-1));
        q.setParam(QStringLiteral("FILTER_"), QString());
    };
    frMaster->AfterScroll = [this](dataset::Query&) {
        showCount();
        if (frDetail->isVisible())
            frDetail->Refresh();
    };
    frMaster->AfterOpen = [this](dataset::Query&) { showCount(); };
    frMaster->AfterPost = [this](dataset::Query& q) {
        was_changed = true;
        q.refreshRecord();
    };
    frMaster->GridCellClick = [this](int column) { touchEntry(column); };
    frDetail->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("HD_ID"), actValue("ID"));
        q.setParam(QStringLiteral("GOODS_ID"), frMaster->qr() && frMaster->qr()->isActive()
                                                   ? frMaster->qr()->value(QStringLiteral("ID"))
                                                   : QVariant());
    };
    frTree->treeOnChange = [this](QObject*, QTreeWidgetItem*) { openLines(); };
    CreateDlgPanel();
    OPTION_WEIGTH_BARCODE = WsOption(QStringLiteral("WEIGTH_BARCODE")).toString();
    OPTION_WEIGTH_BARCODE_MASK = WsOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString().toUpper();
    edCNT_FACT->installEventFilter(this);
    frMaster->GridDB()->installEventFilter(this);
}

void TfINVENTORY_EDITOR::FormShow()
{
    TfTemplateEx::FormShow();
    is_fixed = actValue("DOC_STATE").toInt() == 1;
    const QVariant date = actValue("DATE_TIME");
    lDescr->setText(actValue("SUBDIVISION_NAME").toString() + QStringLiteral(", ") +
                    (date.typeId() == QMetaType::QDateTime ? date.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                                                           : date.toString()));
    frTree->Open();
    if (RestoreLastNode && frTree->qr() && frTree->qr()->isActive()) {
        frTree->qr()->first();
        frTree->SelectNode(frTree->qr()->value(QStringLiteral("ID")).toLongLong());
    } else if (frTree->qr() && frTree->qr()->isActive() && !frTree->qr()->isEmpty()) {
        frTree->SelectNode(frTree->qr()->value(QStringLiteral("ID")).toLongLong());
    }
    openLines();
    frDetail->setVisible(false);
    edCNT_FACT->setEnabled(!is_fixed);
    if (m_immediate && btOk && btCancel) {
        btOk->setGeometry(btCancel->geometry());
        btCancel->hide();
    }
}

void TfINVENTORY_EDITOR::openLines()
{
    frMaster->Close();
    frMaster->Open();
}

void TfINVENTORY_EDITOR::showCount()
{
    dataset::Query* q = frMaster->qr();
    m_showingCount = true;
    if (q && q->isActive() && !q->isEmpty()) {
        const QVariant v = q->value(QStringLiteral("CNT_FACT"));
        edCNT_FACT->setText(isSet(v) ? QLocale::system().toString(v.toDouble(), 'g', 15) : QString());
    } else {
        edCNT_FACT->clear();
    }
    edCNT_FACT->setEnabled(!is_fixed && FScanMode == 0 && q && q->isActive() && !q->isEmpty());
    m_showingCount = false;
}

bool TfINVENTORY_EDITOR::CountTextAccepted(const QString& text) const
{
    if (text.isEmpty())
        return true;
    const QChar separator = QLocale::system().decimalPoint().at(0);
    const int at = text.indexOf(separator);
    if (at >= 0 && text.size() - at - 1 > 6)
        return false;
    bool ok = false;
    QString plain = text;
    plain.replace(separator, QLatin1Char('.'));
    const double value = plain.toDouble(&ok);
    if (!ok)
        return false;
    if (value > kMaxCount)
        return false;
    dataset::Query* q = frMaster->qr();
    const double price = q && q->isActive() && !q->isEmpty() ? q->value(QStringLiteral("PRICE_INV")).toDouble() : 0;
    return value * price <= kMaxCount;
}

void TfINVENTORY_EDITOR::postCount()
{
    dataset::Query* q = frMaster->qr();
    if (is_fixed || FScanMode != 0 || !q || !q->isActive() || q->isEmpty())
        return;
    QString text = edCNT_FACT->text().trimmed();
    text.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!text.isEmpty() && !ok)
        return;
    try {
        q->edit();
        q->setValue(QStringLiteral("CNT_FACT"), text.isEmpty() ? QVariant() : QVariant(value));
        q->post();
    } catch (...) {
        q->cancel();
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    showCount();
}

void TfINVENTORY_EDITOR::touchEntry(int column)
{
    if (WsOption(QStringLiteral("SCREEN_TYPE")).toInt() != 1 || is_fixed || FScanMode != 0)
        return;
    TUDBGrid* grid = frMaster->GridDB();
    dataset::Query* q = frMaster->qr();
    if (!grid || !q || q->isEmpty() || grid->fieldNameOfColumn(column) != QLatin1String("CNT_FACT"))
        return;
    double count = q->value(QStringLiteral("CNT_FACT")).toDouble();
    if (!TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true))
        return;
    q->edit();
    q->setValue(QStringLiteral("CNT_FACT"), count);
    q->post();
    showCount();
}

void TfINVENTORY_EDITOR::SetScanMode(int mode)
{
    FBarcodeBuffer.clear();
    if (mode != 0 && frMaster->qr() && frMaster->qr()->state() == dataset::State::Edit)
        frMaster->qr()->post();
    FScanMode = mode;
    const bool on = mode != 0;
    acEnter->setEnabled(on);
    pScaner->setVisible(on);
    imgScanModePosition->setVisible(mode == 1);
    imgScanModeIncrement->setVisible(mode == 2);
    frMaster->CanFastFind = !on;
    if (btOk)
        btOk->setEnabled(!on);
    if (on) {
        qApp->installEventFilter(this);
        pScaner->setFocus();
    } else {
        qApp->removeEventFilter(this);
    }
    showCount();
}

bool TfINVENTORY_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TfTemplateEx::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (FScanMode != 0) {
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* modal = QApplication::activeModalWidget();
        // A key a child leaves to its parent comes by again: it counts once.
        const bool again = event == m_lastKey && w && m_lastKeyTarget && w->isAncestorOf(m_lastKeyTarget);
        m_lastKey = event;
        m_lastKeyTarget = w;
        if (!again && w && (w == this || isAncestorOf(w)) && (!modal || modal == this)) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                acEnter->trigger();
                return true;
            }
            if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9)
                FBarcodeBuffer += QChar(u'0' + (k->key() - Qt::Key_0));
        }
        return TfTemplateEx::eventFilter(watched, event);
    }
    if (watched == frMaster->GridDB() && !is_fixed && edCNT_FACT->isEnabled() && !k->text().isEmpty() &&
        k->text().at(0).isDigit()) {
        // Typing a number on a line starts its count.
        edCNT_FACT->setFocus();
        edCNT_FACT->setText(k->text());
        return true;
    }
    if (watched == edCNT_FACT) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter posts the count; it never closes the window.
            postCount();
            return true;
        }
        const QChar separator = QLocale::system().decimalPoint().at(0);
        const QString typed = k->text();
        if (typed == QLatin1String(".") || typed == QLatin1String(",")) {
            if (!edCNT_FACT->text().contains(separator))
                edCNT_FACT->insert(QString(separator));
            return true;
        }
        QString inserted;
        if (k->matches(QKeySequence::Paste)) {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            if (!clipboard)
                return true;
            inserted = clipboard->text();
        } else if (!typed.isEmpty() && typed.at(0).isDigit()) {
            inserted = typed;
        } else {
            return TfTemplateEx::eventFilter(watched, event);
        }
        QString text = edCNT_FACT->text();
        const int start = edCNT_FACT->hasSelectedText() ? edCNT_FACT->selectionStart() : edCNT_FACT->cursorPosition();
        const int length = edCNT_FACT->hasSelectedText() ? edCNT_FACT->selectedText().size() : 0;
        text.replace(start, length, inserted);
        if (!CountTextAccepted(text))
            return true;
    }
    return TfTemplateEx::eventFilter(watched, event);
}

void TfINVENTORY_EDITOR::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::NoModifier) {
        acSetScanModeF9->trigger();
        return;
    }
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
        acSetScanModeIns->trigger();
        return;
    }
    TfTemplateEx::keyPressEvent(e);
}

void TfINVENTORY_EDITOR::ScannerReceived(const QByteArray& bytes)
{
    if (FScanMode == 0)
        return;
    for (char c : bytes)
        FBarcodeBuffer += QChar::fromLatin1(c);
    // A frame is 16 characters whose first 13 are the barcode. Frames that came in one
    // read are counted each; what follows the last whole frame waits for its rest.
    if (FScanMode == 1) {
        if (FBarcodeBuffer.size() >= 16)
            FBarcodeBuffer.truncate(13);
        return;
    }
    while (FScanMode == 2 && FBarcodeBuffer.size() >= 16) {
        const QString rest = FBarcodeBuffer.mid(16);
        FBarcodeBuffer.truncate(13);
        acEnter->trigger();
        FBarcodeBuffer = rest;
    }
}

void TfINVENTORY_EDITOR::acEnterExecute()
{
    if (FScanMode == 1)
        positionStep();
    else if (FScanMode == 2)
        incrementStep();
    FBarcodeBuffer.clear();
    if (FScanMode == 1)
        SetScanMode(0);
}

bool TfINVENTORY_EDITOR::locateGoods(const QVariant& goods, const QVariant& group)
{
    if (isSet(group) && frTree->qr() && frTree->qr()->isActive()) {
        const bool differs = frTree->qr()->value(QStringLiteral("ID")) != group || !frTree->Selected();
        if (differs)
            frTree->SelectNode(group.toLongLong());
        if (!frMaster->qr()->isActive() || frMaster->qr()->param(QStringLiteral("ID")) != group)
            openLines();
    }
    dataset::Query* q = frMaster->qr();
    return q && q->isActive() && q->locate(QStringLiteral("GOODS_ID"), {goods});
}

void TfINVENTORY_EDITOR::positionStep()
{
    const QString code = FBarcodeBuffer.trimmed();
    if (code.isEmpty())
        return;
    const std::int64_t goods = FindGoodsByBarcode(code, true);
    if (goods == 0) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(message(QStringLiteral("goodsnotfound")).replace(QStringLiteral("%s"), code));
        return;
    }
    if (goods < 0)
        return;
    const QVariant group = SqlExecValue(QStringLiteral("select GRP_ID from DIC_GOODS where ID = :ID"), {id64(goods)});
    if (locateGoods(id64(goods), group)) {
        frMaster->GridDB()->setFocus();
        QMetaObject::invokeMethod(this, [this] {
            edCNT_FACT->setFocus();
            edCNT_FACT->selectAll();
        }, Qt::QueuedConnection);
    }
}

void TfINVENTORY_EDITOR::incrementStep()
{
    const QString buffer = FBarcodeBuffer.trimmed();
    if (buffer.isEmpty())
        return;
    double quantity = 1;
    QString code = buffer;
    bool weightLabel = false;
    if (!OPTION_WEIGTH_BARCODE.isEmpty()) {
        const QRegularExpressionMatch m = QRegularExpression(OPTION_WEIGTH_BARCODE).match(buffer);
        if (m.hasMatch() && !m.captured(0).isEmpty()) {
            QString goodsCode, weight;
            const int n = qMin(OPTION_WEIGTH_BARCODE_MASK.size(), buffer.size());
            for (int i = 0; i < n; ++i) {
                if (OPTION_WEIGTH_BARCODE_MASK.at(i) == u'C')
                    goodsCode += buffer.at(i);
                else if (OPTION_WEIGTH_BARCODE_MASK.at(i) == u'W')
                    weight += buffer.at(i);
            }
            bool ok = false;
            const qlonglong grams = weight.toLongLong(&ok);
            quantity = std::round((ok ? grams : 1000) / 1000.0 * 10000.0) / 10000.0;
            code = goodsCode;
            weightLabel = true;
        }
    }
    const std::int64_t goods = FindGoodsByBarcode(code, true);
    if (goods == 0) {
        if (TUDBDialogs* d = dialogs())
        {
            const QString text = message(QStringLiteral("goodsnotfoundn"));
            d->Warning(text.contains(QLatin1String("%s")) ? QString(text).replace(QStringLiteral("%s"), code) : text + code);
        }
        return;
    }
    if (goods < 0)
        return;
    const QVariant group = SqlExecValue(QStringLiteral("select GRP_ID from DIC_GOODS where ID = :ID"), {id64(goods)});
    if (!locateGoods(id64(goods), group) || is_fixed)
        return;
    dataset::Query* q = frMaster->qr();
    try {
        q->edit();
        const double before = q->value(QStringLiteral("CNT_FACT")).toDouble();
        q->setValue(QStringLiteral("CNT_FACT"), weightLabel ? quantity : before + quantity);
        q->post();
    } catch (...) {
        q->cancel();
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    showCount();
    frMaster->GridDB()->setFocus();
}

void TfINVENTORY_EDITOR::done(int r)
{
    m_result = r;
    TfTemplateEx::done(r);
}

void TfINVENTORY_EDITOR::FormCloseQuery(bool& canClose)
{
    TfTemplateEx::FormCloseQuery(canClose);
    if (!canClose)
        return;
    if (FScanMode != 0 && m_result == QDialog::Accepted) {
        canClose = false;
        return;
    }
    if (was_changed && !is_fixed && m_result != QDialog::Accepted && !m_immediate && !confirm("invclosequery")) {
        canClose = false;
        return;
    }
    if (!m_immediate && m_tr && m_tr->isActive()) {
        try {
            if (m_result == QDialog::Accepted)
                m_tr->commit();
            else
                m_tr->rollback();
        } catch (...) {
            canClose = false;
            frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
            return;
        }
    }
    // The layouts are stored once the counts are kept or dropped.
    frMaster->GridSave(frMaster->GridDB());
    frDetail->GridSave(frDetail->GridDB());
    CloseScanners(BComList);
}

void RegisterInventoryForms()
{
    RegisterTableForm(QStringLiteral("JOR_INVENTORY_ACT"), [](QWidget* o) { return new TfJOR_INVENTORY_ACT(o); });
}

} // namespace tarvik
