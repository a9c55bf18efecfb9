// The price list's scan mode, its splitter keys and its currency-rates item.
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/currency_rates.h"
#include "tarvik/catalogues/price_list.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>

namespace tarvik {

namespace {

// The least height the splitter leaves a grid.
int leastHeight(const QWidget* w)
{
    // A widget may have a set minimum, one that its layout asks for, or both; the larger counts.
    // With 0 set and a hint of 90 the result is 90.
    return std::max(w->minimumHeight(), w->minimumSizeHint().height());
}

} // namespace

void TfDIC_PRICE_LIST::createTools()
{
    acScanMode = addFormAction(QStringLiteral("acScanMode"), QKeySequence(Qt::Key_F9));
    acScanExecute = addFormAction(QStringLiteral("acScanExecute"));
    // Enabled by SetScanMode while scanning is on.
    acScanExecute->setEnabled(false);
    connect(acScanMode, &QAction::triggered, this, [this] { SetScanMode(!FScanMode); });
    connect(acScanExecute, &QAction::triggered, this, &TfDIC_PRICE_LIST::acScanExecuteExecute);
    pScanner = new TUPanel(frMaster);
    pScanner->setObjectName(QStringLiteral("pScanner"));
    pScanner->resize(220, 40);
    lScanner = new QLabel(QStringLiteral("Scan a barcode…"), pScanner);
    lScanner->setObjectName(QStringLiteral("lScanner"));
    lScanner->setAlignment(Qt::AlignCenter);
    lScanner->setGeometry(0, 0, 220, 40);
    pScanner->hide();

    acMoveUp = addFormAction(QStringLiteral("acMoveUp"), QKeySequence(Qt::CTRL | Qt::Key_Up));
    acMoveDown = addFormAction(QStringLiteral("acMoveDown"), QKeySequence(Qt::CTRL | Qt::Key_Down));
    // Window scope lets the keys work wherever the focus is in the form, such as inside one of the
    // grids.
    for (QAction* a : {acMoveUp, acMoveDown})
        a->setShortcutContext(Qt::WindowShortcut);
    connect(acMoveUp, &QAction::triggered, this, [this] { MoveSplitter(true); });
    connect(acMoveDown, &QAction::triggered, this, [this] { MoveSplitter(false); });

    acShowCurrencyRate = addFormAction(QStringLiteral("acShowCurrencyRate"));
    acShowCurrencyRate->setText(QStringLiteral("Currency rates"));
    connect(acShowCurrencyRate, &QAction::triggered, this, &TfDIC_PRICE_LIST::acShowCurrencyRateExecute);
}

void TfDIC_PRICE_LIST::setUpTools()
{
    // Scan mode starts off, with every setting of "off" applied.
    FScanMode = true;
    SetScanMode(false);
    if (SqlExecValue(QStringLiteral("select USE_CURRENCY_RATE from GLOBAL_OPTIONS_GET")).toInt() != 1 || !frMaster->pm)
        return;
    const TDataComponent* c =
        FireData().GetDataComponent(CurrLng(), objectName(), QStringLiteral("miShowCurrencyRate"));
    if (c && c->Caption.isValid() && !c->Caption.toString().isEmpty())
        acShowCurrencyRate->setText(c->Caption.toString());
    QMenu* pm = frMaster->pm;
    const QList<QAction*> items = pm->actions();
    // The new entries go in front of the menu's last two: with five items, before is the one at
    // index 3. With fewer than two it is null, and insertAction then appends at the end.
    QAction* before = items.size() >= 2 ? items.at(items.size() - 2) : nullptr;
    QAction* divider = new QAction(pm);
    divider->setSeparator(true);
    pm->insertAction(before, divider);
    acShowCurrencyRate->setObjectName(QStringLiteral("miShowCurrencyRate"));
    pm->insertAction(before, acShowCurrencyRate);
}

void TfDIC_PRICE_LIST::SetScanMode(bool on)
{
    // Besides saving work, this keeps the calls that install and remove the event filter in pairs.
    if (on == FScanMode)
        return;
    FScanMode = on;
    FBuffer.clear();
    // The grids' search by typing would compete for the same characters, so it is off while
    // scanning.
    frMaster->CanFastFind = !on;
    frDetail->CanFastFind = !on;
    if (on) {
        // No price is typed in place while scanning.
        edPriceCell->hide();
        m_priceGrid = nullptr;
        EditCNT = false;
        pScanner->move(frMaster->width() - pScanner->width() - 14, frMaster->pCaption->height() + 14);
        pScanner->raise();
        // Installed on the application, so keys are seen before the focused widget gets them,
        // whichever one that is.
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    pScanner->setVisible(on);
    acScanExecute->setEnabled(on);
}

// Collects the scanner's keystrokes, which arrive like typing. True means the key is used up;
// false lets it go on to its widget.
bool TfDIC_PRICE_LIST::scanKey(QObject* watched, QEvent* event)
{
    if (!FScanMode || event->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Keys for other windows are left alone, and so are all keys while a modal dialog is open, so
    // its fields can be typed into.
    if (!w || !(w == this || isAncestorOf(w)) || QApplication::activeModalWidget())
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        acScanExecute->trigger();
        return true;
    }
    // F9 must get through to end scan mode, and Ctrl with the arrow keys to move the splitter.
    if (k->key() == Qt::Key_F9 || (k->modifiers() & Qt::ControlModifier))
        return false;
    // Keys such as Shift alone carry no printable text and are not collected.
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
        FBuffer += k->text();
        return true;
    }
    return false;
}

void TfDIC_PRICE_LIST::acScanExecuteExecute()
{
    if (!FScanMode)
        return;
    // The buffer is emptied before anything can fail, so the next scan starts afresh on every way
    // out. The copy is kept for the message.
    const QString buffer = FBuffer;
    FBuffer.clear();
    QString code;
    double weight = 1;
    try {
        ParseWeightBarcode(buffer, code, weight);
    } catch (...) {
        frMaster->showError(QStringLiteral("goodnotfound"), std::current_exception());
        return;
    }
    // 0 means no goods was found and a positive number is its ID. A negative result does nothing
    // here: the list and scan mode stay as they are.
    const std::int64_t goods = FindGoodsByBarcode(code, false);
    if (goods == 0) {
        if (TUDBDialogs* dlg = frMaster->Dialog)
            dlg->Warning(dlg->GetMessage(QStringLiteral("goodnotfound")) + QStringLiteral(" ") + buffer +
                         QStringLiteral(")"));
    } else if (goods > 0) {
        // The price list's select takes a number alone as the one goods to show.
        frMaster->Close();
        AdditionalFilter = QString::number(goods);
        frMaster->Open();
        // The filter is meant for this one opening; cleared, it leaves the next opening with the
        // full list.
        AdditionalFilter.clear();
        SetScanMode(false);
    }
}

void TfDIC_PRICE_LIST::MoveSplitter(bool up)
{
    QWidget* detail = frmPOS && frmPOS->isVisible() ? static_cast<QWidget*>(frmPOS) : static_cast<QWidget*>(frDetail);
    // The splitter also holds the hidden detail grid, so the positions are looked up and not
    // assumed.
    const int m = spData->indexOf(frMaster);
    const int d = spData->indexOf(detail);
    QList<int> sizes = spData->sizes();
    if (m < 0 || d < 0 || m >= sizes.size() || d >= sizes.size())
        return;
    QWidget* shrinking = up ? static_cast<QWidget*>(frMaster) : detail;
    const int shrinkIndex = up ? m : d;
    // Moves 10 pixels at a time and stops short of the least height. With a least height of 180, a
    // grid of 200 shrinks to 190, since 20 is more than 10; at 190 the difference is exactly 10
    // and it stays.
    if (sizes[shrinkIndex] - leastHeight(shrinking) <= 10)
        return;
    SetControlRedraw(pData, true);
    sizes[shrinkIndex] -= 10;
    // The other grid gains what this one loses, so the total height is unchanged: 200 and 300
    // become 190 and 310.
    sizes[up ? d : m] += 10;
    spData->setSizes(sizes);
    SetControlRedraw(pData, false);
}

void TfDIC_PRICE_LIST::acShowCurrencyRateExecute()
{
    TfJOR_CURRENCY_RATE rates(nullptr);
    rates.ShowRates();
}

} // namespace tarvik
