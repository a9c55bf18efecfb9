#pragma once
// The call-centre journal on a fresh database built from db/ with the demo: workstation 1
// sells from the hall's price list for the kitchen's subdivision, the session is the
// administrator with his employee, and helpers drive the order editor as the operator
// does.
#include "common/options/option_manager.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/crm/call_centre_editor.h"
#include "tarvik/crm/call_centre_journal.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/front/front_routines.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace tarvik::test {

inline QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

class CallCentreTest : public DemoFormTest<TfJOR_CALL_CENTER> {
protected:
    std::unique_ptr<TOptionManager> m_options;

    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 1;
        setMainDialogs(&m_dlg);
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
        MainGridFrameSources().UserLngID = 1;
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(7600));
        FrontSubdivisionID() = 5101;
    }
    void TearDown() override
    {
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
        DemoFormTest::TearDown();
        m_options.reset();
    }
    void option(const char* name, const QVariant& v) { m_options->AddOption(QLatin1String(name), v); }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }

    // Opens the journal, adds an order and runs the steps in its editor; the editor is
    // closed with OK afterwards unless a step closed it.
    std::int64_t newOrder(const std::function<void(TfJOR_CALL_CENTER_EDITOR_EX*)>& steps)
    {
        TfJOR_CALL_CENTER* f = journal();
        std::int64_t cheque = 0;
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_CALL_CENTER_EDITOR_EX*>(w);
            const auto* l = w->findChild<QLabel*>(QStringLiteral("Message"));
            const auto* detail = w->findChild<QPlainTextEdit*>(QStringLiteral("DetailMemo"));
            ASSERT_TRUE(ed) << w->metaObject()->className() << ' ' << (l ? l->text().toStdString() : std::string())
                            << ' ' << (detail ? detail->toPlainText().toStdString() : std::string());
            cheque = ed->CurrCheckID;
            steps(ed);
            if (ed->isVisible())
                ed->acOK->trigger();
        });
        f->frMaster->ExecuteGridAction(eacAdd);
        return cheque;
    }
    // The journal on the demo's call-centre folder.
    TfJOR_CALL_CENTER* journal()
    {
        if (m_form)
            return m_form.get();
        QString error;
        QTimer errors;
        errors.setInterval(5);
        QObject::connect(&errors, &QTimer::timeout, [&error] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            const auto* l = w->findChild<QLabel*>(QStringLiteral("Message"));
            const auto* d = w->findChild<QPlainTextEdit*>(QStringLiteral("DetailMemo"));
            error += (l ? l->text() : QString()) + u' ' + (d ? d->toPlainText() : QString()) + u'\n';
            w->reject();
        });
        errors.start();
        TfJOR_CALL_CENTER* f = openForm(1366, 768);
        f->frTree->SelectNode(9590);
        QTest::qWait(10);
        errors.stop();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return f;
    }
    // Answers the next message box above the window with the button of that name, keeping
    // its text.
    static void answer(QWidget* above, const char* button, QString* text = nullptr)
    {
        onModalAbove(above, [button, text](QWidget* box) {
            if (auto* l = box->findChild<QLabel*>(QStringLiteral("Message")); l && text)
                *text = l->text();
            if (auto* b = box->findChild<QPushButton*>(QLatin1String(button)))
                b->click();
        });
    }
    // Answers every message box while it lives, Yes where it asks and OK otherwise, and
    // keeps their texts in order.
    struct Answers {
        QStringList texts;
        QTimer timer;
        Answers()
        {
            timer.setInterval(5);
            QObject::connect(&timer, &QTimer::timeout, [this] {
                auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                auto* l = w ? w->findChild<QLabel*>(QStringLiteral("Message")) : nullptr;
                if (!l || !w->isVisible() || w->property("answered").toBool())
                    return;
                w->setProperty("answered", true);
                texts << l->text();
                auto* b = w->findChild<QPushButton*>(QStringLiteral("Yes"));
                if (!b)
                    b = w->findChild<QPushButton*>(QStringLiteral("OK"));
                if (b)
                    b->click();
            });
            timer.start();
        }
    };
    QString msg(const char* key) { return m_dlg.GetMessage(QLatin1String(key)); }
};

} // namespace tarvik::test
