#pragma once
// The office journals on a fresh database built from db/ with the demo: the session is
// user 1 on workstation 1 with the manager's employee (7600), message boxes speak
// Ukrainian, and a second connection sees only what the journal committed.
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace tarvik::test {

inline QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

template <class Form> class OfficeTest : public DemoFormTest<Form> {
protected:
    using Base = DemoFormTest<Form>;
    void SetUp() override
    {
        Base::SetUp();
        this->m_dlg.LngID = 1;
        setMainDialogs(&this->m_dlg);
        MainGridFrameSources().UserLngID = 1;
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(7600));
    }
    void TearDown() override
    {
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
        Base::TearDown();
    }
    void run(const QString& sql, const TParams& params = {}) { Base::run(*this->m_conn, sql, params); }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*this->m_other, sql, params); }
    QStringList otherRows(const QString& sql, const TParams& params = {})
    {
        TResults rows;
        DBSelectRows(*this->m_other, sql, params, rows);
        QStringList out;
        for (const auto& r : rows) {
            QStringList cells;
            for (const QVariant& v : r)
                cells << (v.isNull() ? QStringLiteral("null") : v.toString());
            out << cells.join(u'|');
        }
        return out;
    }
    QString msg(const char* key) { return this->m_dlg.GetMessage(QLatin1String(key)); }
    // The journal opened on the root folder for the period.
    Form* openJournal(const QDate& from, const QDate& to)
    {
        Form* f = this->openForm(1366, 768);
        f->dtTO_DATE_TIME->SetValue(to);
        f->dtFROM_DATE_TIME->SetValue(from);
        EXPECT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(10);
        return f;
    }
    QStringList shown(Form* f, const char* field)
    {
        QStringList out;
        dataset::Query* q = f->frMaster->qr();
        for (q->first(); !q->eof(); q->next())
            out << q->value(QLatin1String(field)).toString();
        return out;
    }
    // Answers every message box while it lives, Yes where it asks and OK otherwise, and
    // keeps their texts in order.
    struct Answers {
        QStringList texts;
        QTimer timer;
        explicit Answers(const char* yes = "Yes")
        {
            timer.setInterval(5);
            const QString answer = QLatin1String(yes);
            QObject::connect(&timer, &QTimer::timeout, [this, answer] {
                auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                auto* l = w ? w->findChild<QLabel*>(QStringLiteral("Message")) : nullptr;
                if (!l || !w->isVisible() || w->property("answered").toBool())
                    return;
                w->setProperty("answered", true);
                texts << l->text();
                auto* b = w->findChild<QPushButton*>(answer);
                if (!b)
                    b = w->findChild<QPushButton*>(QStringLiteral("OK"));
                if (b)
                    b->click();
            });
            timer.start();
        }
    };
};

} // namespace tarvik::test
