/*
 * Shows a block of consecutive months, one QCalendarWidget per month, filled row by row from
 * m_firstMonth. rebuild creates the calendars, and showMonthOf then moves them to their months,
 * whether code asks for it or the user pages the first calendar. After a move it reapplies the day
 * formats and emits periodChanged. m_syncing marks the page changes showMonthOf makes itself, so
 * they are not taken for the user's.
 */
#include "tarvik/controls/time_grid.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLocale>

#include <algorithm>

namespace tarvik {

// Going back by the day of the month less one gives the first: on the 17th, addDays(-16).
TimeGridNavigator::TimeGridNavigator(QWidget* parent)
    : QWidget(parent), m_firstMonth(QDate::currentDate().addDays(1 - QDate::currentDate().day())),
      m_date(QDate::currentDate())
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    rebuild();
}

void TimeGridNavigator::setLayoutSize(int rows, int columns)
{
    // At least one row and one column keep calendar 0 in existence and the divisor in rebuild
    // above zero; a request for 0 by 9 becomes 1 by 6.
    rows = std::clamp(rows, 1, 6);
    columns = std::clamp(columns, 1, 6);
    if (rows == m_rows && columns == m_columns)
        return;
    m_rows = rows;
    m_columns = columns;
    rebuild();
    emit periodChanged();
}

void TimeGridNavigator::rebuild()
{
    qDeleteAll(m_calendars);
    m_calendars.clear();
    for (int i = 0; i < m_rows * m_columns; ++i) {
        auto* cal = new QCalendarWidget(this);
        cal->setObjectName(QStringLiteral("navMonth%1").arg(i));
        cal->setLocale(QLocale());
        cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        cal->setGridVisible(false);
        cal->setNavigationBarVisible(i == 0);
        cal->setDateEditEnabled(false);
        m_layout->addWidget(cal, i / m_columns, i % m_columns);
        if (QWidget* bar = cal->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
            bar->setStyleSheet(m_headerStyle);
        m_calendars.push_back(cal);
        connect(cal, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            m_date = d;
            emit dateClicked(d);
        });
        if (i == 0)
            connect(cal, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
                if (m_syncing)
                    return;
                showMonthOf(QDate(year, month, 1));
            });
    }
    // With m_firstMonth cleared, showMonthOf cannot return early on an unchanged month, so the new
    // calendars get their pages, ranges and formats.
    const QDate first = m_firstMonth;
    m_firstMonth = QDate();
    showMonthOf(first);
}

void TimeGridNavigator::showMonthOf(const QDate& date)
{
    if (!date.isValid())
        return;
    const QDate first(date.year(), date.month(), 1);
    if (first == m_firstMonth)
        return;
    m_firstMonth = first;
    m_syncing = true;
    for (int i = 0; i < m_calendars.size(); ++i) {
        const QDate m = first.addMonths(i);
        // Later calendars are locked to their own month, for instance 1 to 30 April, so they can't
        // page out of the sequence; the first keeps a wide range because it pages the whole block.
        m_calendars[i]->setDateRange(i == 0 ? QDate(1900, 1, 1) : m,
                                     i == 0 ? QDate(2999, 12, 31) : m.addMonths(1).addDays(-1));
        m_calendars[i]->setCurrentPage(m.year(), m.month());
    }
    m_syncing = false;
    refreshFormats();
    emit periodChanged();
}

QDate TimeGridNavigator::firstShownDate() const
{
    return m_firstMonth;
}

QDate TimeGridNavigator::lastShownDate() const
{
    // The day before the month that follows the block: three calendars from 1 March give 1 June
    // less a day, 31 May.
    return m_firstMonth.addMonths(static_cast<int>(m_calendars.size())).addDays(-1);
}

void TimeGridNavigator::setDate(const QDate& date)
{
    if (!date.isValid())
        return;
    m_date = date;
    for (QCalendarWidget* cal : m_calendars)
        if (date >= QDate(cal->yearShown(), cal->monthShown(), 1) &&
            date < QDate(cal->yearShown(), cal->monthShown(), 1).addMonths(1))
            cal->setSelectedDate(date);
    if (date < firstShownDate() || date > lastShownDate())
        showMonthOf(date);
}

void TimeGridNavigator::setDayFormat(std::function<QTextCharFormat(const QDate&)> format)
{
    m_dayFormat = std::move(format);
    refreshFormats();
}

void TimeGridNavigator::setHeaderStyle(const QString& css)
{
    // Kept because rebuild styles the navigation bar of new calendars with it.
    m_headerStyle = css;
    for (QCalendarWidget* cal : m_calendars)
        if (QWidget* bar = cal->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
            bar->setStyleSheet(css);
}

QCalendarWidget* TimeGridNavigator::calendar(int index) const
{
    return index >= 0 && index < m_calendars.size() ? m_calendars[index] : nullptr;
}

void TimeGridNavigator::refreshFormats()
{
    if (!m_dayFormat)
        return;
    for (int i = 0; i < m_calendars.size(); ++i) {
        const QDate m = m_firstMonth.addMonths(i);
        // A null date clears the calendar's formats, so days of the month shown before don't keep
        // theirs.
        m_calendars[i]->setDateTextFormat(QDate(), QTextCharFormat());
        for (QDate d = m; d < m.addMonths(1); d = d.addDays(1))
            m_calendars[i]->setDateTextFormat(d, m_dayFormat(d));
    }
}

} // namespace tarvik
