#include "tarvik/hotel/chessboard_guest_count.h"

#include "common/dataset/query.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

bool isEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

TfCNT_PLACE::TfCNT_PLACE(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCNT_PLACE"));
    setWindowTitle(QStringLiteral("fCNT_PLACE"));
    resize(380, 300);
    auto* body = new QWidget(this);
    auto* form = new QFormLayout(body);
    auto label = [body](const char* name) {
        auto* l = new QLabel(body);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    edCNT_ADULT = spin("edCNT_ADULT", "CNT_ADULT");
    edCNT_KID = spin("edCNT_KID", "CNT_KID");
    edCNT_ADD_ADULT = spin("edCNT_ADD_ADULT", "CNT_ADD_ADULT");
    edCNT_ADD_KID = spin("edCNT_ADD_KID", "CNT_ADD_KID");
    edCNT_KID_F = spin("edCNT_KID_F", "CNT_KID_F");
    cbTYPE_SETL_ID = new QComboBox(body);
    cbTYPE_SETL_ID->setObjectName(QStringLiteral("cbTYPE_SETL_ID"));
    form->addRow(label("lTYPE_SETL_ID"), cbTYPE_SETL_ID);
    form->addRow(label("lCNT_ADULT"), edCNT_ADULT);
    form->addRow(label("lCNT_KID"), edCNT_KID);
    form->addRow(label("lCNT_ADD_ADULT"), edCNT_ADD_ADULT);
    form->addRow(label("lCNT_ADD_KID"), edCNT_ADD_KID);
    form->addRow(label("lCNT_KID_F"), edCNT_KID_F);
    chbIS_APPLY_EARLY_SURCHARGE = new QCheckBox(body);
    chbIS_APPLY_EARLY_SURCHARGE->setObjectName(QStringLiteral("chbIS_APPLY_EARLY_SURCHARGE"));
    chbIS_APPLY_LATE_SURCHARGE = new QCheckBox(body);
    chbIS_APPLY_LATE_SURCHARGE->setObjectName(QStringLiteral("chbIS_APPLY_LATE_SURCHARGE"));
    form->addRow(chbIS_APPLY_EARLY_SURCHARGE);
    form->addRow(chbIS_APPLY_LATE_SURCHARGE);
    imgWarning = new QLabel(body);
    imgWarning->setObjectName(QStringLiteral("imgWarning"));
    imgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    imgWarning->setVisible(false);
    form->addRow(imgWarning);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 36);
    outer->addWidget(body);
    for (QSpinBox* s : m_counts) {
        s->setParent(body);
        s->installEventFilter(this);
        connect(s, &QSpinBox::valueChanged, this, [this, s] {
            if (m_silent)
                return;
            writeCount(s);
            if (s != edCNT_KID_F)
                edCNTChange(s);
        });
    }
    connect(cbTYPE_SETL_ID, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_silent)
            cbTYPE_SETL_IDChange();
    });
    auto flag = [this](QCheckBox* box, const char* field) {
        connect(box, &QCheckBox::clicked, this, [this, box, field] {
            if (dataset::Query* q = DataSource()) {
                if (q->state() == dataset::State::Browse)
                    q->edit();
                q->setValue(QLatin1String(field), box->isChecked() ? 1 : 0);
            }
        });
    };
    flag(chbIS_APPLY_EARLY_SURCHARGE, "IS_APPLY_EARLY_SURCHARGE");
    flag(chbIS_APPLY_LATE_SURCHARGE, "IS_APPLY_LATE_SURCHARGE");
}

QSpinBox* TfCNT_PLACE::spin(const char* name, const char* field)
{
    auto* s = new QSpinBox(this);
    s->setObjectName(QLatin1String(name));
    s->setProperty("field", QLatin1String(field));
    s->setRange(0, 99);
    m_counts << s;
    return s;
}

bool TfCNT_PLACE::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a count selects its whole text, so that typing replaces it.
    if (event->type() == QEvent::FocusIn)
        if (auto* s = qobject_cast<QSpinBox*>(watched))
            QTimer::singleShot(0, s, [s] { s->selectAll(); });
    return TfEditor::eventFilter(watched, event);
}

void TfCNT_PLACE::writeCount(QSpinBox* edit)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(edit->property("field").toString(), edit->value());
}

void TfCNT_PLACE::FormCreate()
{
    TfEditor::FormCreate();
    NumCaption.clear();
    m_silent = true;
    cbTYPE_SETL_ID->clear();
    cbTYPE_SETL_ID->addItem(FormMessage(QStringLiteral("room")), 0);
    cbTYPE_SETL_ID->addItem(FormMessage(QStringLiteral("place")), 1);
    m_silent = false;
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    m_silent = true;
    for (QSpinBox* s : m_counts)
        s->setValue(q->value(s->property("field").toString()).toInt());
    m_silent = false;
    QVariant setl = q->value(QStringLiteral("TYPE_SETL_ID"));
    if (isEmpty(setl))
        setl = WsOption(QStringLiteral("HT_TYPE_ID"));
    const int index = cbTYPE_SETL_ID->findData(setl.toInt());
    m_silent = true;
    cbTYPE_SETL_ID->setCurrentIndex(index < 0 ? 0 : index);
    m_silent = false;
    cbTYPE_SETL_IDChange();
    auto box = [q](QCheckBox* b, const char* field, const char* option) {
        const QVariant v = q->value(QLatin1String(field));
        b->setChecked(isEmpty(v) ? WsOptionInt(QLatin1String(option)) > 0 : v.toInt() > 0);
    };
    box(chbIS_APPLY_EARLY_SURCHARGE, "IS_APPLY_EARLY_SURCHARGE", "HT_EARLY_APPLY");
    box(chbIS_APPLY_LATE_SURCHARGE, "IS_APPLY_LATE_SURCHARGE", "HT_LATE_APPLY");
    chbIS_APPLY_EARLY_SURCHARGE->setVisible(HasHotelRight(QStringLiteral("CAN_SET_EARLY")));
    chbIS_APPLY_LATE_SURCHARGE->setVisible(HasHotelRight(QStringLiteral("CAN_SET_LATE")));
}

void TfCNT_PLACE::FormShow()
{
    QString title = windowTitle();
    if (!NumCaption.isEmpty() && title.endsWith(NumCaption))
        setWindowTitle(title.chopped(NumCaption.size()));
    TfEditor::FormShow();
    setWindowTitle(windowTitle() + NumCaption);
}

void TfCNT_PLACE::cbTYPE_SETL_IDChange()
{
    const int setl = cbTYPE_SETL_ID->currentData().toInt();
    if (dataset::Query* q = DataSource(); q && q->isActive()) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("TYPE_SETL_ID"), setl);
    }
    edCNT_ADD_ADULT->setEnabled(setl == 0);
    edCNT_ADD_KID->setEnabled(setl == 0);
    if ((btCancel && btCancel->hasFocus()) || !isVisible() || m_checking)
        return;
    edCNTChange(edCNT_ADULT);
}

void TfCNT_PLACE::edCNTChange(QSpinBox* changed)
{
    if (cbTYPE_SETL_ID->currentData().toInt() == 1 && isVisible()) {
        // A place holds one guest.
        m_silent = true;
        if (changed->value() > 1) {
            changed->setValue(1);
            writeCount(changed);
        }
        for (QSpinBox* s : m_counts)
            if (s != changed) {
                s->setValue(0);
                writeCount(s);
            }
        m_silent = false;
    }
    CheckGroup();
}

bool TfCNT_PLACE::CheckGroup()
{
    if (m_checking)
        return true;
    m_checking = true;
    bool accepted = false;
    try {
        dataset::Query* q = DataSource();
        const QVariant start = q ? q->value(QStringLiteral("PLAN_START_DATE")) : QVariant();
        // A reservation line names its room, whose category decides.
        QVariant categ;
        if (q && q->hasField(QStringLiteral("CATEG_ID")))
            categ = q->value(QStringLiteral("CATEG_ID"));
        else if (q && q->hasField(QStringLiteral("ROOM_ID")))
            categ = SqlExecValue(QStringLiteral("select CATEG_ID from DIC_ROOMS_FUND where ID = :ID"),
                                 {q->value(QStringLiteral("ROOM_ID"))}, WorkTransaction());
        const int addKids = edCNT_ADD_KID->value();
        const int addAdults = edCNT_ADD_ADULT->value();
        const int kids = edCNT_KID->value() + addKids;
        const QVariant result = SqlExecValue(
            QStringLiteral("select RESULT from CHECK_GROUP_ACCOM(:DATE_START, :CATEG_ID, :TYPE_SETL, :TYPE_PLACE, "
                           ":TYPE_CLIENT, :CHILD_CNT, :ADULT_CNT)"),
            {start, categ, cbTYPE_SETL_ID->currentData().toInt(), addKids + addAdults, kids, kids,
             edCNT_ADULT->value() + addAdults},
            WorkTransaction());
        accepted = result.toInt() == 1;
    } catch (...) {
        m_checking = false;
        throw;
    }
    m_checking = false;
    imgWarning->setVisible(!accepted);
    return accepted;
}

void TfCNT_PLACE::done(int r)
{
    if (r == QDialog::Accepted && !CheckGroup()) {
        ShowErrorMessage(QStringLiteral("httpnotexist"));
        return;
    }
    TfEditor::done(r);
}

} // namespace tarvik
