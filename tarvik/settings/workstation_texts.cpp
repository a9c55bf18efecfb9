// The workstation options window's two long texts of the hotel page: the body of the
// e-mail to leaving guests and the text of the reservation SMS. They are rows of their own
// table, written in the window's transaction and so kept only when it is confirmed.
#include "tarvik/settings/workstation_options.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace tarvik {

namespace {

const char* const kTextNames[] = {"HT_OUTCOMING_MESSAGE", "HT_SEND_SMS_RESERV_TEXT"};

} // namespace

void TfWORKSTATION_OPTIONS::buildExtendedTexts()
{
    auto* scroll = m_tabs->findChild<QScrollArea*>(QStringLiteral("tsHotel"));
    auto* form = scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
    if (!form)
        return;
    auto memo = [&](const char* name, const char* caption) {
        auto* m = new QPlainTextEdit(form->parentWidget());
        m->setObjectName(QString::fromLatin1(name));
        m->setMinimumHeight(90);
        auto* label = new QLabel(tr_(caption), form->parentWidget());
        label->setObjectName(QStringLiteral("l") + m->objectName());
        label->setBuddy(m);
        form->addRow(label, m);
        return m;
    };
    // Not named with WOP_: they are not options.
    mHT_OUTCOMING_MESSAGE = memo("mHT_OUTCOMING_MESSAGE", "Message to leaving guests");
    mHT_SEND_SMS_RESERV_TEXT = memo("mHT_SEND_SMS_RESERV_TEXT", "Reservation SMS");
}

void TfWORKSTATION_OPTIONS::LoadExtendedTexts()
{
    if (!mHT_OUTCOMING_MESSAGE || !mHT_SEND_SMS_RESERV_TEXT)
        return;
    mHT_OUTCOMING_MESSAGE->clear();
    mHT_SEND_SMS_RESERV_TEXT->clear();
    fbsql::Statement st(m_db, *m_tr,
                        QStringLiteral("select PARAM_NAME, PARAM_VALUE from SEC_WS_OPTIONS_EX where WS_ID = :WS_ID"));
    st.bind(0, QVariant::fromValue<qlonglong>(m_wsId));
    st.execute();
    while (st.fetch()) {
        const QString name = st.value(0).toString().trimmed();
        const QString text = st.isNull(1) ? QString() : st.value(1).toString();
        if (name == QLatin1String(kTextNames[0]))
            mHT_OUTCOMING_MESSAGE->setPlainText(text);
        else if (name == QLatin1String(kTextNames[1]))
            mHT_SEND_SMS_RESERV_TEXT->setPlainText(text);
    }
}

void TfWORKSTATION_OPTIONS::SaveExtendedTexts()
{
    if (!mHT_OUTCOMING_MESSAGE || !mHT_SEND_SMS_RESERV_TEXT)
        return;
    const QPlainTextEdit* memos[] = {mHT_OUTCOMING_MESSAGE, mHT_SEND_SMS_RESERV_TEXT};
    fbsql::Statement st(m_db, *m_tr, QStringLiteral("execute procedure SEC_WS_OPTIONS_EX_SET(:WS_ID, :NAME, :TEXT)"));
    for (int i = 0; i < 2; ++i) {
        st.bind(0, QVariant::fromValue<qlonglong>(m_wsId));
        st.bind(1, QString::fromLatin1(kTextNames[i]));
        st.bind(2, memos[i]->toPlainText());
        st.execute();
    }
}

} // namespace tarvik
