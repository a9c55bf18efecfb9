// Repeating trainings of the schedule onto later days: the copy dialog, the days each
// training is copied onto, and the copies written one by one.
#include "common/fbsql/transaction.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fitness/training_schedule.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

// The page in front when the dialog is accepted decides how the copies are made, because mode()
// reads nothing but the current tab. The list of weekdays is only filled here; its check boxes are
// set up in FormCreate, so the dialog needs ensureCreated() before it is shown.
TfFT_CHESS_COPY_EDITOR::TfFT_CHESS_COPY_EDITOR(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fFT_CHESS_COPY_EDITOR"));
    setWindowTitle(QStringLiteral("Copy trainings"));
    resize(420, 330);
    auto* lay = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    lay->addWidget(pcMain);

    tsCopyToDate = new QWidget;
    tsCopyToDate->setObjectName(QStringLiteral("tsCopyToDate"));
    auto* l1 = new QVBoxLayout(tsCopyToDate);
    auto* lDateTo = new QLabel(QStringLiteral("Copy up to"), tsCopyToDate);
    lDateTo->setObjectName(QStringLiteral("lDateTo"));
    l1->addWidget(lDateTo);
    edDateTo = new QDateEdit(QDate::currentDate().addDays(1), tsCopyToDate);
    edDateTo->setObjectName(QStringLiteral("edDateTo"));
    edDateTo->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edDateTo->setCalendarPopup(true);
    l1->addWidget(edDateTo);
    clbCopyDays = new QListWidget(tsCopyToDate);
    clbCopyDays->setObjectName(QStringLiteral("clbCopyDays"));
    // Monday comes first so that row i stands for Qt's weekday i + 1. CopyEvents goes by the row
    // number and not by the text, so another order here would copy onto the wrong days.
    const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (const char* d : days)
        clbCopyDays->addItem(QLatin1String(d));
    l1->addWidget(clbCopyDays);
    pcMain->addTab(tsCopyToDate, QStringLiteral("To a date"));

    tsCopyOnDays = new QWidget;
    tsCopyOnDays->setObjectName(QStringLiteral("tsCopyOnDays"));
    auto* l2 = new QHBoxLayout(tsCopyOnDays);
    dnDaysCopy = new QCalendarWidget(tsCopyOnDays);
    dnDaysCopy->setObjectName(QStringLiteral("dnDaysCopy"));
    dnDaysCopy->setGridVisible(true);
    l2->addWidget(dnDaysCopy, 2);
    lbDaysCopy = new QListWidget(tsCopyOnDays);
    lbDaysCopy->setObjectName(QStringLiteral("lbDaysCopy"));
    l2->addWidget(lbDaysCopy, 1);
    // A click chooses a day or, chosen before, lets it go again.
    connect(dnDaysCopy, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        if (DaysCopy.contains(d))
            DaysCopy.removeAll(d);
        else
            DaysCopy << d;
        // The list is rebuilt from DaysCopy on each click, so what the user sees and what
        // CopyEvents reads cannot drift apart. The days stand in the order they were clicked, not
        // by date.
        lbDaysCopy->clear();
        for (const QDate& day : DaysCopy)
            lbDaysCopy->addItem(day.toString(QStringLiteral("dd.MM.yyyy")));
    });
    pcMain->addTab(tsCopyOnDays, QStringLiteral("On days"));

    tsCopyOnCount = new QWidget;
    tsCopyOnCount->setObjectName(QStringLiteral("tsCopyOnCount"));
    auto* l3 = new QFormLayout(tsCopyOnCount);
    edCopyCnt = new QSpinBox(tsCopyOnCount);
    edCopyCnt->setObjectName(QStringLiteral("edCopyCnt"));
    edCopyCnt->setRange(1, 1000);
    edCopyCnt->setValue(1);
    edRangeValue = new QSpinBox(tsCopyOnCount);
    edRangeValue->setObjectName(QStringLiteral("edRangeValue"));
    edRangeValue->setRange(0, 3650);
    edRangeValue->setValue(1);
    auto* lCopyCnt = new QLabel(QStringLiteral("Times"), tsCopyOnCount);
    lCopyCnt->setObjectName(QStringLiteral("lCopyCnt"));
    auto* lRangeStep = new QLabel(QStringLiteral("Step, days"), tsCopyOnCount);
    lRangeStep->setObjectName(QStringLiteral("lRangeStep"));
    l3->addRow(lCopyCnt, edCopyCnt);
    l3->addRow(lRangeStep, edRangeValue);
    pcMain->addTab(tsCopyOnCount, QStringLiteral("By count"));
    pcMain->setCurrentWidget(tsCopyToDate);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    lay->addLayout(buttons);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfFT_CHESS_COPY_EDITOR::FormCreate()
{
    TfTemplateEx::FormCreate();
    // The weekdays (their texts may come translated) are check boxes, none checked.
    for (int i = 0; i < clbCopyDays->count(); ++i) {
        QListWidgetItem* item = clbCopyDays->item(i);
        // These flags replace the default ones, selection included: a row can be ticked but not
        // highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Used when several days are selected. A count with a step moves each training by the same number
// of days and so keeps the spacing between them, while the other two pages would put trainings of
// different days onto the same day. The hidden pages stay in the tab widget, so their controls can
// still be read.
void TfFT_CHESS_COPY_EDITOR::OnlyByCount()
{
    pcMain->setTabVisible(pcMain->indexOf(tsCopyToDate), false);
    pcMain->setTabVisible(pcMain->indexOf(tsCopyOnDays), false);
    pcMain->setCurrentWidget(tsCopyOnCount);
}

TfFT_CHESS_COPY_EDITOR::Mode TfFT_CHESS_COPY_EDITOR::mode() const
{
    QWidget* page = pcMain->currentWidget();
    return page == tsCopyOnCount ? ByCount : page == tsCopyOnDays ? OnDays : ToDate;
}

// Works out times only and touches neither the dialog nor the database. Arguments that belong to
// another mode are ignored, and the result may be empty.
QList<TrainingCopy> TrainingCopies(TfFT_CHESS_COPY_EDITOR::Mode mode, const QDateTime& start, const QDateTime& stop,
                                   const QDate& lastSelected, const QDate& endDate, const QList<int>& weekdays,
                                   const QList<QDate>& days, int count, int step)
{
    QList<TrainingCopy> copies;
    auto onDay = [&](const QDate& d) {
        const QDateTime s(d, start.time());
        // The end keeps its distance in days from the start. A training from 23:00 on the 5th to
        // 00:30 on the 6th, copied onto the 10th, ends at 00:30 on the 11th.
        const QDateTime e(d.addDays(start.date().daysTo(stop.date())), stop.time());
        copies << TrainingCopy{s, e};
    };
    switch (mode) {
    case TfFT_CHESS_COPY_EDITOR::ToDate:
        // The day after the selection is the first candidate and endDate itself still counts. With
        // Wednesday the 3rd selected last, endDate on the 12th and only Monday ticked, the one
        // copy falls on Monday the 8th. No ticked weekday, or an endDate before the first
        // candidate, gives no copies.
        for (QDate d = lastSelected.addDays(1); d.isValid() && d <= endDate; d = d.addDays(1))
            if (weekdays.contains(d.dayOfWeek()))
                onDay(d);
        break;
    case TfFT_CHESS_COPY_EDITOR::OnDays:
        for (const QDate& d : days)
            onDay(d);
        break;
    case TfFT_CHESS_COPY_EDITOR::ByCount:
        // Counting starts at 1 because 0 would be the source's own time. A count of 3 with a step
        // of 7 gives copies 7, 14 and 21 days later; start and stop move together, so the length
        // stays.
        for (int j = 1; j <= count; ++j)
            copies << TrainingCopy{start.addDays(qint64(j) * step), stop.addDays(qint64(j) * step)};
        break;
    }
    return copies;
}

// The sources are either the marked trainings in CopyBuffID or those of the hall FBtnTag on the
// selected days. Both go through the same dialog and the same insert loop.
void TfFT_CHESS::CopyEvents(bool marked)
{
    if (marked && CopyBuffID.isEmpty()) {
        ShowInfoMessage(QStringLiteral("ftnotmarkforcopy"));
        return;
    }
    const QDate first = FirstSelectedDay();
    const QDate last = LastSelectedDay();
    auto dialog = std::make_unique<TfFT_CHESS_COPY_EDITOR>(this);
    if (first < last)
        dialog->OnlyByCount();
    // Whatever happens from here, the marks go and the trainings are read again.
    struct Finish {
        TfFT_CHESS* f;
        std::unique_ptr<TfFT_CHESS_COPY_EDITOR>& d;
        // Runs on cancel, on success and on an exception alike. It is declared after the dialog
        // and so is destroyed first, which is why it resets the dialog itself before the reload.
        ~Finish()
        {
            d.reset();
            f->CopyBuffID.clear();
            // A destructor must not let an exception out: that would end the program, so a failed
            // reload is swallowed.
            try {
                f->ReloadTrainings();
            } catch (...) {
            }
        }
    } finish{this, dialog};
    dialog->ensureCreated();
    if (dialog->exec() != QDialog::Accepted)
        return;
    const auto mode = dialog->mode();
    const int step = dialog->edRangeValue->value();
    const int count = dialog->edCopyCnt->value();
    QDate endDate = dialog->edDateTo->date();
    if (!endDate.isValid())
        endDate = QDate::currentDate();
    QList<int> weekdays;
    // Row 0 becomes 1 for Monday and row 6 becomes 7 for Sunday, the numbers QDate::dayOfWeek()
    // returns. The limit of 7 keeps a further row from becoming a weekday that does not exist.
    for (int i = 0; i < dialog->clbCopyDays->count() && i < 7; ++i)
        if (dialog->clbCopyDays->item(i)->checkState() == Qt::Checked)
            weekdays << i + 1;
    const QList<QDate> days = dialog->DaysCopy;

    static const QString columns =
        QStringLiteral("select ID, GRP_ID, DATE_TIME, TIME_STOP, TRAINER_ID, ROOM_ID, PLACE_ID, GOODS_ID, "
                       "PRICE_LIST_ID, MAX_CLIENTS from JOR_FT_SCHEDULER ");
    QList<QVariantMap> sources;
    if (marked) {
        for (const QVariant& id : CopyBuffID) {
            if (!id.isValid() || id.isNull())
                continue;
            sources << SqlSelectMaps(columns + QStringLiteral("where ID = :ID"), {id}, nullptr);
        }
    } else {
        // Selected days 5 to 7 give the bounds 00:00 on the 5th and 00:00 on the 8th, and both
        // comparisons are strict.
        sources = SqlSelectMaps(columns + QStringLiteral("where ROOM_ID = :ROOM_ID and DATE_TIME > :D_FROM and "
                                                            "TIME_STOP < :D_TO order by DATE_TIME, ID"),
                                   {QVariant::fromValue<qlonglong>(FBtnTag), QDateTime(first, QTime(0, 0)),
                                    QDateTime(last.addDays(1), QTime(0, 0))},
                                   nullptr);
    }
    // The sources were read in full before the first insert, so a new copy is not picked up and
    // copied again.
    for (const QVariantMap& src : sources) {
        const QDateTime start = src.value(QStringLiteral("DATE_TIME")).toDateTime();
        QDateTime stop = src.value(QStringLiteral("TIME_STOP")).toDateTime();
        // A training stored without an end is taken to last one hour: 18:00 gives 19:00.
        if (!stop.isValid())
            stop = start.addSecs(3600);
        // ID is read but not inserted, so a copy does not take over its source's key. Sign-ups and
        // the description are not carried over either.
        for (const TrainingCopy& c : TrainingCopies(mode, start, stop, last, endDate, weekdays, days, count, step))
            SqlExecValue(QStringLiteral("insert into JOR_FT_SCHEDULER (GRP_ID, DATE_TIME, TIME_STOP, TRAINER_ID, "
                                        "ROOM_ID, PLACE_ID, GOODS_ID, PRICE_LIST_ID, MAX_CLIENTS) values (:GRP_ID, "
                                        ":TIME_START, :TIME_STOP, :TRAINER_ID, :ROOM_ID, :PLACE_ID, :GOODS_ID, "
                                        ":PRICE_LIST_ID, :MAX_CLIENTS)"),
                         {src.value(QStringLiteral("GRP_ID")), c.start, c.stop, src.value(QStringLiteral("TRAINER_ID")),
                          src.value(QStringLiteral("ROOM_ID")), src.value(QStringLiteral("PLACE_ID")),
                          src.value(QStringLiteral("GOODS_ID")), src.value(QStringLiteral("PRICE_LIST_ID")),
                          src.value(QStringLiteral("MAX_CLIENTS"))});
    }
}

} // namespace tarvik
