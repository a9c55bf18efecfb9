#pragma once
// The steps the hotel window tests take at the desk: the reservation line editor opened
// from the reservations journal of the main menu, and a value read in the editor's own
// transaction.
#include "tarvik/app/uMain.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "test/support/modal.h"

#include <QAction>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace tarvik::test {

// Opens the reservations journal from the menu (the window at 1366x768), its reservation
// head over the last thirty days and its line in the line editor, and runs the step in the
// editor; the editor is closed after the step when it is still open.
inline void EditReservationLine(TfMain* m, qlonglong head, qlonglong line,
                                const std::function<void(TfJOR_HT_RESERVATION_DT_EDITOR*)>& step)
{
    m->resize(1366, 768);
    QAction* a = m->action(QStringLiteral("acJOR_HT_RESERVATION"));
    ASSERT_TRUE(a && a->isVisible());
    a->trigger();
    QTest::qWait(30);
    auto* j = m->findChild<TfJOR_HT_RESERVATION*>();
    ASSERT_TRUE(j);
    SetFilterDateValue(j->dtFROM_DATE_TIME, QDate::currentDate().addDays(-30));
    SetFilterDateValue(j->dtTO_DATE_TIME, QDate::currentDate());
    QTest::qWait(20);
    ASSERT_TRUE(j->frTree->SelectNode(0));
    QTest::qWait(20);
    j->frMaster->qr()->fetchAll();
    ASSERT_TRUE(j->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(head)}));
    QTest::qWait(20);
    ASSERT_TRUE(j->frDetail->qr()->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(line)}));
    ModalScript modal;
    modal.then([step](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_HT_RESERVATION_DT_EDITOR*>(w);
        ASSERT_TRUE(ed);
        QTest::qWait(20);
        step(ed);
        if (ed->isVisible())
            ed->reject();
    });
    j->frDetail->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(modal.done());
}

// A value read by a statement in the editor's working transaction (what it has not stored yet).
inline QVariant InEditor(TfJOR_HT_RESERVATION_DT_EDITOR* ed, const QString& statement, const QVariantList& params = {})
{
    return SqlExecValue(statement, params, ed->WorkTransaction());
}

} // namespace tarvik::test
