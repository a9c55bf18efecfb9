#include "tarvik/forms/UfrData.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

namespace {
const int kButtonShift = 30;

// The message an error carries for the user.
QString errorText(const std::exception& e)
{
    if (const auto* u = dynamic_cast<const UFBException*>(&e))
        return u->message();
    if (const auto* f = dynamic_cast<const fbsql::Error*>(&e))
        return f->text();
    return QString::fromUtf8(e.what());
}
const int kDividerShift = 8;
}  // namespace

TfrData::TfrData(QWidget* owner, const QString& translateName) : TUPanel(owner), TranslateName(translateName)
{
    resize(204, 204);
    setFrameShape(QFrame::NoFrame);

    acAdd = newAction(QStringLiteral("acAdd"), -1, QKeySequence(Qt::Key_Insert));
    acEdit = newAction(QStringLiteral("acEdit"), -1, QKeySequence(Qt::Key_F2));
    acDel = newAction(QStringLiteral("acDel"), -1, QKeySequence(Qt::Key_Delete));
    acRefresh = newAction(QStringLiteral("acRefresh"), 39, QKeySequence(Qt::Key_F5));
    connect(acRefresh, &QAction::triggered, this, [this] { Refresh(); });
    acAdd->setEnabled(false);
    acEdit->setEnabled(false);
    acDel->setEnabled(false);

    tb = new TUPanel(this);
    tb->setObjectName(QStringLiteral("tb"));
    tb->setSkinSection(QStringLiteral("TOOLBAR"));
    tb->setFixedHeight(30);
    tb->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tb);

    tbAdd = AddToolButton(QStringLiteral("tbAdd"), m_btnCount, acAdd);
    tbEdit = AddToolButton(QStringLiteral("tbEdit"), m_btnCount, acEdit);
    tbDel = AddToolButton(QStringLiteral("tbDel"), m_btnCount, acDel);
    tbRefresh = AddToolButton(QStringLiteral("tbRefresh"), m_btnCount, acRefresh);

    pm = new QMenu(this);
    pm->setObjectName(QStringLiteral("pm"));
    for (QAction* a : {acAdd, acEdit, acDel, acRefresh})
        pm->addAction(a);
}

TfrData::~TfrData()
{
    for (QAction* a : aclist)
        a->setShortcut(QKeySequence());
    m_qr.reset();
    try {
        if (m_tr && m_tr->isActive())
            m_tr->commit();
        fbsql::Transaction* w = m_upd.transaction();
        if (w && w->isActive() && m_autoCommit && m_upd.autoCommit())
            w->commit();
    } catch (...) {
        // A destructor never throws; what was not committed rolls back with the transaction.
    }
}

QAction* TfrData::newAction(const QString& name, int imageIndex, const QKeySequence& shortcut)
{
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    a->setProperty("ImageIndex", imageIndex);
    if (imageIndex >= 0)
        a->setIcon(imageOf(imageIndex));
    addAction(a);
    aclist.append(a);
    return a;
}

QIcon TfrData::imageOf(int index) const
{
    if (!m_images || index < 0 || index >= m_images->size())
        return {};
    return m_images->at(index);
}

void TfrData::setTr(fbsql::Transaction* t)
{
    m_tr = t;
    if (m_qr)
        m_qr->setTransaction(t);
}

void TfrData::setTru(fbsql::Transaction* t)
{
    m_upd.setTransaction(t);
}

void TfrData::setDataBase(fbsql::Connection* db)
{
    if (db == m_db)
        return;
    const QString sql = m_qr ? m_qr->sql() : m_pendingSql;
    const bool ownTr = !m_tr || m_tr == m_ownTr.get();
    const bool ownTru = !m_upd.transaction() || m_upd.transaction() == m_ownTru.get();
    m_qr.reset();
    m_db = db;
    if (!db)
        return;
    if (ownTr) {
        m_ownTr = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Read);
        m_tr = m_ownTr.get();
    }
    if (ownTru) {
        m_ownTru = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
        m_upd.setTransaction(m_ownTru.get());
    }
    m_upd.setAutoCommit(m_autoCommit);
    m_qr = std::make_unique<dataset::Query>(*db);
    m_qr->setTransaction(m_tr);
    m_qr->setUpdateObject(&m_upd);
    m_qr->setSql(sql);
    if (!m_pendingGenerator.isEmpty())
        setGenerator(m_pendingGenerator);
    queryCreated();
}

QString TfrData::Generator() const
{
    return m_pendingGenerator;
}

void TfrData::setGenerator(const QString& name)
{
    m_pendingGenerator = name.toUpper();
    if (m_qr) {
        dataset::GeneratorLink link;
        link.field = QStringLiteral("ID");
        link.generator = m_pendingGenerator;
        link.increment = 1;
        link.moment = dataset::GeneratorLink::Moment::OnNewRecord;
        m_qr->setGenerator(link);
    }
}

void TfrData::SetCanInsert(bool value)
{
    m_canInsert = value;
    acAdd->setEnabled(value);
}

void TfrData::setCanUpdate(bool v)
{
    m_canUpdate = v;
    acEdit->setEnabled(v && hasRows());
}

void TfrData::setCanDelete(bool v)
{
    m_canDelete = v;
    acDel->setEnabled(v && hasRows());
}

void TfrData::setAutoCommit(bool v)
{
    m_autoCommit = v;
    m_upd.setAutoCommit(v);
}

void TfrData::setActionImageList(const TImageList* images)
{
    m_images = images;
    for (QAction* a : aclist)
        a->setIcon(imageOf(a->property("ImageIndex").toInt()));
    if (!m_btnShowIcon && m_btnShowCaption)
        return;
    for (TUSpeedButton* b : toolButtons())
        if (!b->isDivider() && b->defaultAction())
            b->setIcon(b->defaultAction()->icon());
}

void TfrData::SetisDebug(bool value)
{
    m_isDebug = value;
}

void TfrData::SetNewName(const QString& value)
{
    m_newName = value;
    LoadSQL();
    LoadActionTranslate();
}

void TfrData::SetToolBarVisible(bool value)
{
    m_toolBarVisible = value;
    tb->setVisible(value);
}

void TfrData::changeEvent(QEvent* event)
{
    TUPanel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        tb->setEnabled(isEnabled());
    else if (event->type() == QEvent::LayoutDirectionChange)
        tb->setLayoutDirection(layoutDirection());
}

void TfrData::setBtnWidth(int w)
{
    m_btnWidth = w;
    for (TUSpeedButton* b : toolButtons())
        fitButtonWidth(b);
    placeButtons();
}

int TfrData::BtnHeight() const
{
    return tb->height();
}

void TfrData::setBtnHeight(int h)
{
    tb->setFixedHeight(h);
}

void TfrData::setBtnShowCaption(bool v)
{
    m_btnShowCaption = v;
    for (TUSpeedButton* b : toolButtons())
        if (!b->isDivider()) {
            b->setToolButtonStyle(v ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
            fitButtonWidth(b);
        }
    placeButtons();
}

void TfrData::setBtnShowIcon(bool v)
{
    m_btnShowIcon = v;
    for (TUSpeedButton* b : toolButtons()) {
        if (!v && m_btnShowCaption) {
            b->setIcon(QIcon());
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else if (b->icon().isNull() && b->defaultAction()) {
            b->setIcon(b->defaultAction()->icon());
        }
    }
}

std::int64_t TfrData::ID() const
{
    if (!m_qr || !m_qr->isActive() || m_qr->currentRow() < 0)
        return 0;
    auto f = m_qr->findField(QStringLiteral("ID"));
    if (!f || f->isNull())
        return 0;
    return f->asInt64();
}

int TfrData::RecordCount() const
{
    return m_qr && m_qr->isActive() ? m_qr->recordCount() : 0;
}

bool TfrData::Eof() const
{
    return !m_qr || m_qr->eof();
}

bool TfrData::Bof() const
{
    return !m_qr || m_qr->bof();
}

void TfrData::Open()
{
    if (!m_qr)
        return;
    m_qr->disableControls();
    try {
        m_qr->open();
    } catch (const std::exception& e) {
        m_qr->enableControls();
        if (Dialog)
            Dialog->Error(QStringLiteral("can not open"), errorText(e));
        return;
    }
    m_qr->enableControls();
}

void TfrData::Close()
{
    if (!m_qr)
        return;
    m_qr->disableControls();
    try {
        m_qr->close();
    } catch (...) {
        m_qr->enableControls();
        throw;
    }
    m_qr->enableControls();
}

void TfrData::Refresh()
{
    if (BeforeFullRefresh && m_qr)
        BeforeFullRefresh(*m_qr);
    if (m_qr && m_qr->isActive()) {
        const int count = m_qr->recordCount();
        const int recNo = count > 0 ? m_qr->recNo() : 0;
        m_qr->disableControls();
        try {
            m_qr->close();
            m_qr->open();
            // The rows may have gone meanwhile: the last one is as near as it gets.
            if (recNo > 0 && !m_qr->setRecNo(recNo))
                m_qr->last();
        } catch (...) {
            m_qr->enableControls();
            throw;
        }
        m_qr->enableControls();
    } else {
        Open();
    }
    if (AfterFullRefresh && m_qr)
        AfterFullRefresh(*m_qr);
}

void TfrData::RefreshRecord(bool commit)
{
    if (!m_qr)
        return;
    m_qr->refreshRecord();
    fbsql::Transaction* w = m_upd.transaction();
    if (commit && w && w->isActive())
        w->commit();
}

dataset::Field TfrData::FieldByName(const QString& fieldName)
{
    if (!m_qr)
        throw fbsql::Error::client(QStringLiteral("the frame has no query"));
    return m_qr->field(fieldName);
}

QList<TUSpeedButton*> TfrData::toolButtons() const
{
    return tb->findChildren<TUSpeedButton*>(QString(), Qt::FindDirectChildrenOnly);
}

TUSpeedButton* TfrData::addButton(const QString& fName, int fPosition, int shift, int width)
{
    int left = 0;
    if (fPosition < m_btnCount) {
        for (TUSpeedButton* b : toolButtons()) {
            if (b->Position >= fPosition) {
                if (b->Position == fPosition)
                    left = b->x();
                ++b->Position;
                b->move(b->x() + shift, 0);
            }
        }
    } else {
        fPosition = m_btnCount;
        for (TUSpeedButton* b : toolButtons())
            left += b->width();
    }
    auto* b = new TUSpeedButton(tb);
    b->setObjectName(fName);
    b->Position = fPosition;
    b->setFixedSize(width, tb->height());
    b->move(left, 0);
    b->setAutoRaise(true);
    b->show();
    ++m_btnCount;
    return b;
}

TUSpeedButton* TfrData::AddToolButton(const QString& fName, int fPosition, QAction* fAction)
{
    TUSpeedButton* b = addButton(fName, fPosition, kButtonShift, m_btnWidth);
    b->setProperty("SkinSection", QStringLiteral("TOOLBUTTON"));
    if (fAction)
        b->setDefaultAction(fAction);
    b->setToolButtonStyle(m_btnShowCaption ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    if (!m_btnShowIcon)
        b->setIcon(QIcon());
    fitButtonWidth(b);
    if (b->width() != m_btnWidth)
        placeButtons();
    return b;
}

void TfrData::fitButtonWidth(TUSpeedButton* b) const
{
    if (b->isDivider())
        return;
    // A button that shows its caption (captions on, or no icon to show instead) is as
    // wide as the caption needs.
    const bool caption = m_btnShowCaption || b->icon().isNull();
    b->setFixedWidth(caption ? std::max(m_btnWidth, b->sizeHint().width()) : m_btnWidth);
}

void TfrData::placeButtons()
{
    const QList<TUSpeedButton*> buttons = toolButtons();
    int left = 0;
    for (int pos = 0; pos < m_btnCount; ++pos)
        for (TUSpeedButton* c : buttons)
            if (c->Position == pos && !c->isHidden()) {
                c->move(left, 0);
                left += c->width();
            }
}

TUSpeedButton* TfrData::AddToolDivider(const QString& fName, int fPosition)
{
    TUSpeedButton* b = addButton(fName, fPosition, kDividerShift, kDividerShift);
    b->setProperty("SkinSection", QStringLiteral("SPEEDBUTTON"));
    b->setDivider(true);
    b->setEnabled(false);
    return b;
}

void TfrData::ChangeButtonImage(const QString& buttonName, int image)
{
    for (TUSpeedButton* b : toolButtons()) {
        if (b->objectName() == buttonName) {
            b->setProperty("ImageIndex", image);
            b->setIcon(imageOf(image));
        }
    }
}

void TfrData::SortToolButton()
{
    enum class Last { None, Divider, Button };
    Last last = Last::None;
    TUSpeedButton* lastDivider = nullptr;
    TUSpeedButton* leadingDivider = nullptr;
    bool searchingLeading = true;
    int left = 0;
    const QList<TUSpeedButton*> buttons = toolButtons();
    for (int pos = 0; pos < m_btnCount; ++pos) {
        TUSpeedButton* b = nullptr;
        for (TUSpeedButton* c : buttons)
            if (c->Position == pos)
                b = c;
        if (!b)
            continue;
        if (b->isDivider()) {
            b->setVisible(true);
            if (last == Last::Divider)
                b->setVisible(false);
            else
                lastDivider = b;
            if (searchingLeading && !leadingDivider)
                leadingDivider = b;
            last = Last::Divider;
        } else if (!b->isHidden()) {
            last = Last::Button;
            searchingLeading = false;
        }
        if (!b->isHidden()) {
            b->move(left, 0);
            left += b->width();
        }
    }
    if (last == Last::Divider && lastDivider)
        lastDivider->setVisible(false);
    if (leadingDivider)
        leadingDivider->setVisible(false);
    // Hidden dividers give their room back; captions translated meanwhile get theirs.
    for (TUSpeedButton* b : buttons)
        fitButtonWidth(b);
    placeButtons();
}

void TfrData::LoadActionTranslate()
{
    if (LanguageID <= 0)
        return;
    for (QAction* a : aclist) {
        const TDataComponent* c = FireData().GetDataComponent(LanguageID, TranslateName, a->objectName());
        if (!c)
            continue;
        if (c->Caption.isValid() && !c->Caption.isNull())
            a->setText(c->Caption.toString());
        if (c->Hint.isValid() && !c->Hint.isNull())
            a->setToolTip(c->Hint.toString());
    }
    // Translated captions take the room they need.
    if (m_btnShowCaption) {
        for (TUSpeedButton* b : toolButtons())
            fitButtonWidth(b);
        placeButtons();
    }
}

void TfrData::SaveActionTranslate()
{
    if (LanguageID <= 0 || !m_db)
        return;
    auto t = CreateWriteTransaction(*m_db);
    t->setEndAction(fbsql::Transaction::EndAction::Rollback);
    for (QAction* a : aclist) {
        DBExecValue(*m_db,
                    QStringLiteral("update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, "
                                   "HINT, ITEMS) VALUES (:LNG_ID, :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, :ITEMS) "
                                   "matching (LNG_ID, FORM_NAME, CONTROL_NAME)"),
                    {QVariant::fromValue<qlonglong>(LanguageID), TranslateName, a->objectName(), a->text(),
                     a->toolTip(), QVariant()},
                    t.get());
        if (t->isActive())
            t->commit();
    }
}

QWidget* TfrData::OwnerForm() const
{
    return FrameOwnerForm(this);
}

QWidget* FrameOwnerForm(const QWidget* frame)
{
    QWidget* w = frame ? frame->parentWidget() : nullptr;
    while (w) {
        if (w->property("TarvikForm").toBool() || w->inherits("tarvik::TfTemplate"))
            return w;
        QWidget* up = w->parentWidget();
        // A form is a window of its own or the content of an MDI child window.
        if (w->isWindow() || !up || qobject_cast<QMdiSubWindow*>(up))
            return w;
        w = up;
    }
    return nullptr;
}

QString TfrData::storedFormName() const
{
    QWidget* owner = OwnerForm();
    return owner ? CutNameIndex(owner->objectName()) : QString();
}

QString TfrData::formKey() const
{
    if (!m_dicName.isEmpty())
        return QStringLiteral("f") + m_dicName;
    return storedFormName();
}

void TfrData::LoadSQL()
{
    const TSQLQuery* q = FireData().GetSQLQuery(formKey(), m_newName);
    if (!q)
        return;
    if (m_qr)
        m_qr->setSql(q->Select);
    else
        m_pendingSql = q->Select;
    m_upd.setInsertSql(q->Insert);
    m_upd.setModifySql(q->Update);
    m_upd.setDeleteSql(q->Delete);
    m_upd.setRefreshSql(q->Refresh);
}

void TfrData::showError(const QString& messageKey, std::exception_ptr error)
{
    if (!Dialog)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const UFBException& e) {
        if (e.Processed)
            Dialog->Error(e.message(), e.NativMessage);
        else
            Dialog->Error(Dialog->GetMessage(messageKey), e.NativMessage);
    } catch (const fbsql::Error& e) {
        // Without the error hook the server's error arrives as it is.
        Dialog->Error(Dialog->GetMessage(messageKey), e.text());
    } catch (const std::exception& e) {
        Dialog->Error(Dialog->GetMessage(messageKey), QString::fromUtf8(e.what()));
    } catch (...) {
        Dialog->Error(Dialog->GetMessage(messageKey), QString());
    }
}

}  // namespace tarvik
