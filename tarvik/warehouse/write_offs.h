#pragma once
// Write-offs: goods removed from one stock (spoilage, own use, losses). The journal, the
// header editor of a single-stock goods document and its write-off form, and the filter.
#include "tarvik/warehouse/bill_in_journal.h"

namespace tarvik {

class TfJOR_WRITE_OFF : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_WRITE_OFF(QWidget* owner = nullptr);
    QAction* acDocsReupAllByDoc = nullptr;
    void FormCreate() override;
};

// The header editor of a goods document of one stock.
class TfBASE_GOODS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfBASE_GOODS_EDITOR(QWidget* owner = nullptr);
};

class TfJOR_WRITE_OFF_EDITOR : public TfBASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_WRITE_OFF_EDITOR(QWidget* owner = nullptr);
};

class TfJOR_WRITE_OFF_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_WRITE_OFF_FILTER_EDITOR(QWidget* owner = nullptr);
};

} // namespace tarvik
