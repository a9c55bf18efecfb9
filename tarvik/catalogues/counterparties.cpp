#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/address_dictionary.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString message(const QString& key)
{
    TUDBDialogs* dlg = dialogs();
    return dlg ? dlg->GetMessage(key) : key;
}

} // namespace

// ---- additional features ------------------------------------------------------------

TfDIC_ADDITIONAL_FEATURES::TfDIC_ADDITIONAL_FEATURES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_ADDITIONAL_FEATURES"));
    setWindowTitle(QStringLiteral("Additional features"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 460);
    ensureCreated();
}

void TfDIC_ADDITIONAL_FEATURES::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_ADDITIONAL_FEATURES_EDITOR(o); };
    // The folders belong to the program's cards: none is made, renamed or dropped here,
    // and no row is regrouped by dragging.
    for (QAction* a : {frTree->acAdd, frTree->acEdit, frTree->acDel, frTree->acAddSubNode})
        if (a) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    frMaster->GridOnMouseMove = [](QObject*, QMouseEvent*) {};
    frTree->treeOnDragDrop = [](QObject*, const QPoint&) {};
}

TfDIC_ADDITIONAL_FEATURES_EDITOR::TfDIC_ADDITIONAL_FEATURES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_ADDITIONAL_FEATURES_EDITOR"));
    setWindowTitle(QStringLiteral("Additional feature"));
    resize(380, 90);
    label(this, "lVAL", QStringLiteral("Value"), 8, 8, 300);
    edVAL = new TUDBEdit(this);
    edVAL->setObjectName(QStringLiteral("edVAL"));
    edVAL->SetDataField(QStringLiteral("VAL"));
    edVAL->setGeometry(8, 26, 364, 24);
    SetAnchors(edVAL, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edVAL);
}

void SelectAdditionalFeature(const QVariant& startValue, QWidget* owner, QWidget* edit, QVariant& result,
                             const QString& filterText, const QString& fieldName, const QString& dicMark)
{
    (void)owner;
    TfDIC_ADDITIONAL_FEATURES form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.RestoreLastNode = false;
    form.ModalMode = true;
    const QString prefix = SearchAnyEntry() ? QStringLiteral("%") : QString();
    QString filter;
    bool modified = false;
    bool skipFilter = false;
    if (auto* combo = qobject_cast<TUDBLookupCombo*>(edit)) {
        if (!filterText.isEmpty())
            filter = filterText;
        else
            filter = QStringLiteral("upper(") + combo->LookupResultField + QStringLiteral(") like upper('") + prefix +
                     QuoteSQLText(combo->text()) + QStringLiteral("%')");
        modified = combo->isModified();
        skipFilter = combo->Flag();
    } else if (auto* button = qobject_cast<tarvik::TUButtonEdit*>(edit)) {
        modified = button->Modified;
        const QString typed = QuoteSQLText(button->Text());
        if (filterText.isEmpty() && !typed.isEmpty() && modified)
            filter = QStringLiteral("upper(") + button->LookupField() + QStringLiteral(") like upper('") + prefix +
                     typed + QStringLiteral("%')");
    } else if (!edit) {
        filter = filterText;
    }
    form.CreateDlgPanel();
    const QVariant folder = SqlExecValue(
        QStringLiteral("select A2.ID from DIC_ADDITIONAL_FEATURES_GRP A1, DIC_ADDITIONAL_FEATURES_GRP A2 where "
                       "upper(A1.MARK) = upper(:DIC) and upper(A2.MARK) = upper(:MARK) and A1.ID = A2.PARENT_ID"),
        {dicMark, fieldName.left(3)});
    if (isSet(folder) && !filter.isEmpty())
        filter += QStringLiteral(" and GRP_ID = ") + QString::number(folder.toLongLong());
    int count = -1;
    if (skipFilter || filter.isEmpty()) {
        if (!isSet(folder) || !form.LocateInTree(folder))
            return;
    } else {
        if (isSet(folder))
            form.LocateInTree(folder);
        form.setModalFilter(filter);
        form.OpenData();
        dataset::Query* q = form.frMaster->qr();
        if (q && q->isActive()) {
            q->fetchMore(2);
            count = q->recordCount();
        }
    }
    if (count == 1 && modified) {
        result = form.frMaster->qr()->value(QStringLiteral("ID"));
        return;
    }
    if (!form.IsDataLoaded())
        form.OpenData();
    // The picker shows the rows only.
    form.frTree->setVisible(false);
    if (QWidget* handle = form.Splitter ? form.Splitter->handle(1) : nullptr)
        handle->setVisible(false);
    form.frTree->setMinimumWidth(0);
    form.frTree->setMaximumWidth(0);
    dataset::Query* q = form.frMaster->qr();
    if (form.exec() == QDialog::Accepted && q && q->isActive() && q->currentRow() >= 0)
        result = q->value(QStringLiteral("ID"));
    else
        result = startValue;
}

// ---- phones -------------------------------------------------------------------------

TfDIC_PHONE_EDITOR::TfDIC_PHONE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_PHONE_EDITOR"));
    setWindowTitle(QStringLiteral("Additional phones"));
    resize(380, 150);
    label(this, "lCOD_TEL", QStringLiteral("Cod Telephone"), 8, 8, 100);
    edCOD_TEL = new TUDBEdit(this);
    edCOD_TEL->setObjectName(QStringLiteral("edCOD_TEL"));
    edCOD_TEL->SetDataField(QStringLiteral("COD_TEL"));
    edCOD_TEL->setGeometry(8, 26, 100, 24);
    label(this, "lNUM_TEL", QStringLiteral("Telephone"), 116, 8, 250);
    edNUM_TEL = new TUDBEdit(this);
    edNUM_TEL->setObjectName(QStringLiteral("edNUM_TEL"));
    edNUM_TEL->SetDataField(QStringLiteral("NUM_TEL"));
    edNUM_TEL->setGeometry(116, 26, 256, 24);
    label(this, "lDESCR", QStringLiteral("Description"), 8, 56, 300);
    edDESCR = new TUDBEdit(this);
    edDESCR->setObjectName(QStringLiteral("edDESCR"));
    edDESCR->SetDataField(QStringLiteral("DESCR"));
    edDESCR->setGeometry(8, 74, 364, 24);
    SetAnchors(edNUM_TEL, akLeft | akTop | akRight);
    SetAnchors(edDESCR, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edNUM_TEL);
}

void TfDIC_PHONE_EDITOR::done(int r)
{
    if (r == QDialog::Accepted) {
        // The client being edited is no other owner of his own numbers.
        QVariant clientId;
        for (QObject* o = parent(); o; o = o->parent())
            if (auto* card = qobject_cast<TfDIC_CLIENT_EDITOR*>(o)) {
                clientId = card->RecordId();
                break;
            }
        const QString tel = edCOD_TEL->text().trimmed() + edNUM_TEL->text().trimmed();
        fbsql::Transaction* tr = nullptr;
        if (dataset::Query* q = DataSource(); q && q->updateObject())
            tr = q->updateObject()->transaction();
        TResults rows;
        SqlSelectRows(QStringLiteral("select CODE_NAME from CHECK_EXISTS_PHONE(:TEL, :CLIENT_ID)"), {tel, clientId},
                      rows, tr);
        if (!rows.isEmpty()) {
            TUDBDialogs* dlg = dialogs();
            if (dlg && !dlg->Confirm(message(QStringLiteral("phoneexists")), rows.first().value(0).toString()))
                r = QDialog::Rejected;
        }
    }
    TfEditor::done(r);
}

// ---- the link check -----------------------------------------------------------------

bool CheckKontrRelation(int kind, qint64 id)
{
    TResults rows;
    const QVariant v = QVariant::fromValue<qlonglong>(id);
    // Only the counterparty itself is left out: ids of the other kinds come from other
    // generators and may equal its id.
    SqlSelectRows(QStringLiteral("select CODE_NAME from RP_GET_KONTR_LIST_ALL(:KONTR_TYPE, :ID) "
                                 "where not (KIND = :KIND and R_ID = :ID2)"),
                  {kind, v, kind, v}, rows);
    QStringList names;
    for (const TParams& r : rows)
        names << QLatin1Char('"') + r.value(0).toString() + QLatin1Char('"');
    if (names.isEmpty())
        return true;
    TUDBDialogs* dlg = dialogs();
    if (!dlg)
        return false;
    return dlg->WarningConfirm(message(QStringLiteral("kontrrelation")) + QLatin1Char(' ') +
                               names.join(QStringLiteral(", ")) + QStringLiteral("\r\n") +
                               message(QStringLiteral("breaklink")));
}

// ---- the card base ------------------------------------------------------------------

TfCounterpartyCard::TfCounterpartyCard(QWidget* owner) : TfEditor(owner)
{
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    SetAlign(pcMain, TAlign::alClient);
    tsGeneral = addPage("tsGeneral", QStringLiteral("General"));
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        const int from = m_lastPage;
        m_lastPage = index;
        pageChanged(from, index);
    });
}

QWidget* TfCounterpartyCard::addPage(const char* name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    pcMain->addTab(page, caption);
    return page;
}

TUDBEdit* TfCounterpartyCard::edit(QWidget* page, const char* name, const char* field, const QString& caption, int x,
                                   int y, int w)
{
    label(page, (QByteArray("l") + field).constData(), caption, x, y, w);
    auto* e = new TUDBEdit(page);
    e->setObjectName(QLatin1String(name));
    e->SetDataField(QLatin1String(field));
    e->setGeometry(x, y + 18, w, 24);
    return e;
}

QVariant TfCounterpartyCard::RecordId() const
{
    dataset::Query* q = DataSource();
    return q && q->isActive() ? q->value(QStringLiteral("ID")) : QVariant();
}

bool TfCounterpartyCard::PostNewRecord()
{
    dataset::Query* q = DataSource();
    if (!q || q->state() != dataset::State::Insert)
        return true;
    try {
        q->post();
        q->edit();
    } catch (...) {
        if (!m_lists.isEmpty())
            m_lists.first()->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        return false;
    }
    return true;
}

void TfCounterpartyCard::setUpList(uGeoGrid::TfrGrid* frame, const QString& table, const QString& generator)
{
    frame->setDicName(table);
    frame->setDataTableName(table);
    if (!generator.isEmpty())
        frame->setGenerator(generator);
    if (fbsql::Transaction* w = WorkTransaction()) {
        frame->setTr(w);
        frame->setTru(w);
    }
    frame->setAutoCommit(false);
    frame->setCaptionVisible(false);
    frame->setCanInsert(true);
    frame->setCanUpdate(true);
    frame->setCanDelete(true);
    if (frame->acCopy) {
        frame->acCopy->setVisible(false);
        frame->acCopy->setEnabled(false);
    }
    // A list of a new record: the record is stored first, so that the row gets its id.
    const TBeforActionExecutedEvent before = frame->GridOnBeforAction;
    frame->GridOnBeforAction = [this, before](QObject* s, TEditAction a, bool& allow) {
        if (a == eacAdd && !PostNewRecord())
            allow = false;
        if (allow && before)
            before(s, a, allow);
    };
    m_lists.append(frame);
}

void TfCounterpartyCard::FormCreate()
{
    TfEditor::FormCreate();
    for (int i = 0; i < pcMain->count(); ++i) {
        const TDataComponent* c = FireData().GetDataComponent(CurrLng(), objectName(), pcMain->widget(i)->objectName());
        if (c && c->Caption.isValid() && !c->Caption.isNull() && !c->Caption.toString().isEmpty())
            pcMain->setTabText(i, c->Caption.toString());
    }
    if (frPhones) {
        setUpList(frPhones, QStringLiteral("DIC_PHONE"), QStringLiteral("GEN_DIC_PHONE_ID"));
        frPhones->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PHONE_EDITOR(o); };
        frPhones->BeforeOpen = [this](dataset::Query& q) {
            q.setParam(QStringLiteral("OBJ_TYPE_ID"), PhoneOwnerKind);
            q.setParam(QStringLiteral("OBJ_ID"), RecordId());
        };
        frPhones->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("OBJ_TYPE_ID"), PhoneOwnerKind);
            q.setValue(QStringLiteral("OBJ_ID"), RecordId());
        };
        frPhones->Open();
    }
    if (dataset::Query* q = DataSource(); q && q->state() == dataset::State::Edit)
        openPhotoQuery();
}

void TfCounterpartyCard::pageChanged(int from, int to)
{
    if (from != 0 || to == 0)
        return;
    // The lists of the other pages hang off the record's id: a new record is stored first.
    if (!PostNewRecord()) {
        QSignalBlocker block(pcMain);
        pcMain->setCurrentIndex(0);
        m_lastPage = 0;
        return;
    }
    for (uGeoGrid::TfrGrid* f : m_lists)
        f->Refresh();
    if (dataset::Query* q = DataSource(); q && q->state() == dataset::State::Edit)
        openPhotoQuery();
}

void TfCounterpartyCard::BindDataSource(QObject* component)
{
    // The photo of a stored record stays on its own query.
    if (component == imPHOTO && qrPhoto)
        return;
    TfEditor::BindDataSource(component);
}

void TfCounterpartyCard::openPhotoQuery()
{
    dataset::Query* card = DataSource();
    if (qrPhoto || !card || !imPHOTO || PhotoTable.isEmpty())
        return;
    // The table name is the card's own, never a typed text.
    m_photoUpdate = std::make_unique<dataset::UpdateSql>();
    m_photoUpdate->setModifySql(QStringLiteral("update ") + PhotoTable +
                                QStringLiteral(" set PHOTO = :PHOTO where ID = :ID"));
    m_photoUpdate->setTransaction(WorkTransaction());
    m_photoUpdate->setAutoCommit(false);
    qrPhoto = std::make_unique<dataset::Query>(card->connection());
    qrPhoto->setTransaction(WorkTransaction() ? WorkTransaction() : card->transaction());
    qrPhoto->setUpdateObject(m_photoUpdate.get());
    qrPhoto->setSql(QStringLiteral("select ID, PHOTO from ") + PhotoTable + QStringLiteral(" where ID = :ID"));
    qrPhoto->setParam(QStringLiteral("ID"), RecordId());
    qrPhoto->open();
    qrPhoto->edit();
    imPHOTO->SetDataSource(qrPhoto.get());
}

void TfCounterpartyCard::done(int r)
{
    // A pending photo goes before the card's own record.
    if (r == QDialog::Accepted && qrPhoto && qrPhoto->state() == dataset::State::Edit) {
        try {
            qrPhoto->post();
        } catch (...) {
            if (!m_lists.isEmpty())
                m_lists.first()->showError(QStringLiteral("cantinsertdata"), std::current_exception());
            return;
        }
    }
    TfEditor::done(r);
}

// ---- short names --------------------------------------------------------------------

void ShortNameFollower::attach(QLineEdit* surname, QLineEdit* name, QLineEdit* secName, QLineEdit* shortName,
                               std::function<bool()> editing)
{
    m_surname = surname;
    m_name = name;
    m_secName = secName;
    m_short = shortName;
    m_editing = std::move(editing);
    m_remembered = ShortPersonName(surname->text(), name->text(), secName->text());
    for (QLineEdit* e : {surname, name, secName})
        QObject::connect(e, &QLineEdit::textEdited, e, [this] { follow(); });
}

void ShortNameFollower::follow()
{
    const QString current = m_short->text();
    const QString made = ShortPersonName(m_surname->text(), m_name->text(), m_secName->text());
    // A short name written by hand is left alone; an empty one follows again.
    if ((current == m_remembered || current.isEmpty()) && m_editing && m_editing()) {
        m_short->setText(made);
        Q_EMIT m_short->textEdited(made);
    }
    m_remembered = made;
}

// ---- registration -------------------------------------------------------------------

namespace {

template <class F> TfDicEx* pickerForm()
{
    auto* f = new F();
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

} // namespace

TfDicEx* NewDicClient()
{
    return pickerForm<TfDIC_CLIENT>();
}
TfDicEx* NewDicOrg()
{
    return pickerForm<TfDIC_ORG>();
}
TfDicEx* NewDicEmployee()
{
    return pickerForm<TfDIC_EMPLOYEE>();
}
TfDicEx* NewDicSubdivision()
{
    return pickerForm<TfDIC_SUBDIVISION>();
}

void RegisterCounterpartyForms()
{
    RegisterTableForm(QStringLiteral("DIC_ADDITIONAL_FEATURES"),
                      [](QWidget* o) { return new TfDIC_ADDITIONAL_FEATURES(o); });
    RegisterTableForm(QStringLiteral("DIC_ORG"), [](QWidget* o) { return new TfDIC_ORG(o); });
    RegisterTableForm(QStringLiteral("DIC_CLIENT"), [](QWidget* o) { return new TfDIC_CLIENT(o); });
    RegisterTableForm(QStringLiteral("DIC_EMPLOYEE"), [](QWidget* o) { return new TfDIC_EMPLOYEE(o); });
    RegisterTableForm(QStringLiteral("DIC_SUBDIVISION"), [](QWidget* o) { return new TfDIC_SUBDIVISION(o); });
    RegisterAddressDictionary();
    uLookup::SelectAdditionalFeature = [](const QVariant& value, QWidget* edit, const QString& mark,
                                          const QString& subMark) {
        QVariant result;
        SelectAdditionalFeature(value, nullptr, edit, result, QString(), subMark, mark);
        return result.isValid() ? result : QVariant();
    };
}

const TCounterpartyKind& CounterpartyKind(int code)
{
    static const TCounterpartyKind kinds[kCounterpartyKindCount] = {{"Org", "DIC_ORG", "NAME", &NewDicOrg},
                                                                   {"Employee", "DIC_EMPLOYEE", "CODE_NAME", &NewDicEmployee},
                                                                   {"Client", "DIC_CLIENT", "CODE_NAME", &NewDicClient}};
    return kinds[qBound(0, code, kCounterpartyKindCount - 1)];
}

} // namespace tarvik
