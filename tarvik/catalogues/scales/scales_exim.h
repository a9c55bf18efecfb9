#pragma once
// The scale export window: the goods of a scale of this workstation, numbered with PLU
// numbers in the window's own transaction and sent to the scale on OK.
#include "common/fbsql/transaction.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace tarvik::devices::scales {

class TfScalesExim : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfScalesExim(QWidget* owner = nullptr);
    ~TfScalesExim() override;

    void FormCreate() override;

    QComboBox* cbScales = nullptr;
    QComboBox* cbGroupType = nullptr;
    QComboBox* cbFilter = nullptr;
    QTableWidget* frScales = nullptr;
    QPushButton* btMarkStart = nullptr;
    QPushButton* btMarkStop = nullptr;
    QPushButton* btFillPLU = nullptr;
    QPushButton* btFillPluByArticle = nullptr;
    QPushButton* btFreePLU = nullptr;

    // Yes/No by message key, and the first PLU number; the dialogs unless a test sets them.
    std::function<bool(const QString& key)> Confirm;
    std::function<std::optional<int>()> AskFirstPlu;

    void cbScalesChange();
    void cbGroupTypeChange();
    void cbFilterChange();
    void btMarkStartClick();
    void btMarkStopClick();
    void btFillPLUClick();
    void btFillPluByArticleClick();
    void btFreePLUClick();
    // True when the user cancelled; marks cleared then.
    bool StartStopPosition(const QString& all, const QString& first, const QString& current, const QString& last);

    qlonglong MarkStart() const { return FMarkStart; }
    qlonglong MarkStop() const { return FMarkStop; }
    qlonglong ScaleID() const;
    // Keeps the PLU numbers (OK) or throws them away (Cancel).
    void CommitGrid();
    void RollbackGrid();
    void ExportIntoScales();

    // The menu action: the window modally; OK commits and exports, anything else rolls back.
    static void Run(QWidget* owner);

private:
    void fillScales();
    void fillFilter();
    void openGrid();
    void postRow(int row);
    void repaintMarks();
    int rowOf(qlonglong priceListId) const;
    // The grid rows from the start mark to the stop mark, in grid order.
    std::pair<int, int> markedRange() const;
    qlonglong idOf(int row) const;
    bool confirm(const QString& key);
    std::unique_ptr<fbsql::Transaction> FTr;
    qlonglong FMarkStart = -1;
    qlonglong FMarkStop = -1;
};

} // namespace tarvik::devices::scales
