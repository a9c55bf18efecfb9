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

// Opens the reservations journal from the menu (the window at 1366x768) on the reservation
// head over the last thirty days; null, with a failure noted, when any step fails.
inline TfJOR_HT_RESERVATION* OpenReservation(TfMain* m, qlonglong head)
{
    m->resize(1366, 768);
    QAction* a = m->action(QStringLiteral("acJOR_HT_RESERVATION"));
    if (!a || !a->isVisible()) {
        ADD_FAILURE() << "no reservations journal in the menu";
        return nullptr;
    }
    a->trigger();
    QTest::qWait(30);
    auto* j = m->findChild<TfJOR_HT_RESERVATION*>();
    if (!j) {
        ADD_FAILURE() << "the reservations journal did not open";
        return nullptr;
    }
    SetFilterDateValue(j->dtFROM_DATE_TIME, QDate::currentDate().addDays(-30));
    SetFilterDateValue(j->dtTO_DATE_TIME, QDate::currentDate());
    QTest::qWait(20);
    if (!j->frTree->SelectNode(0)) {
        ADD_FAILURE() << "the journal's top folder cannot be chosen";
        return nullptr;
    }
    QTest::qWait(20);
    j->frMaster->qr()->fetchAll();
    if (!j->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(head)})) {
        ADD_FAILURE() << "reservation " << head << " is not in the journal";
        return nullptr;
    }
    QTest::qWait(20);
    return j;
}

// The journal opened on the reservation head (OpenReservation) and its line in the line
// editor: runs the step in the editor, which is closed after the step when still open.
inline void EditReservationLine(TfMain* m, qlonglong head, qlonglong line,
                                const std::function<void(TfJOR_HT_RESERVATION_DT_EDITOR*)>& step)
{
    auto* j = OpenReservation(m, head);
    ASSERT_TRUE(j);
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
