#pragma once
#include "common/dataset/data_link.h"

#include <QColor>
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QTreeWidget>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

// A check list of the rows of a list table; the check marks are the link-table rows of
// the bound record, written or deleted at once when the user checks or unchecks.
class TUDBChecklistBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBChecklistBox(QWidget* parent = nullptr);
    ~TUDBChecklistBox() override;

    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    fbsql::Connection* DB() const { return m_db; }
    void SetDB(fbsql::Connection* db);
    fbsql::Transaction* Transaction() const { return m_tr; }
    void SetTransaction(fbsql::Transaction* tr) { m_tr = tr; }
    bool AutoCommit() const { return m_autoCommit; }
    // On: the control works in a read-committed transaction of its own, committed after
    // every refresh and link write.
    void SetAutoCommit(bool on);

    QString ListTable, ListField, ListKeyField, LinkTable, LinkDataField, LinkListField;
    // A whole clause put after the list table ("where ..."), or nothing.
    QString where;

    void Refresh();
    // The list key of item i (0 for a Null key).
    qint64 itemId(int i) const;
    std::function<void()> OnClickCheck;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void itemToggled(QListWidgetItem* item);
    void WriteLink(int index, bool checked);
    void commitIfAuto();

    dataset::FieldDataLink m_link;
    fbsql::Connection* m_db = nullptr;
    fbsql::Transaction* m_tr = nullptr;
    std::unique_ptr<fbsql::Transaction> m_ownTr;
    bool m_autoCommit = false;
    bool m_refreshing = false;
};

enum class TATCBQuoteStyle { qsNone, qsSingle, qsDouble };

// A drop-down whose items carry check boxes and values; its text is the checked items'
// texts joined by ",", quoted by the quote style so that it can serve as a list of
// literals (quotes inside an item are doubled).
class TUComboCheckListBox : public QComboBox {
    Q_OBJECT
public:
    explicit TUComboCheckListBox(QWidget* parent = nullptr);

    int AddChecked(const QString& text, bool checked, const QVariant& value);
    void SetCheck(int index, bool checked);
    bool IsChecked(int index) const;
    void CheckAll(bool checked);
    QVariant GetValue(int index) const;
    void SetValue(int index, const QVariant& value);
    TATCBQuoteStyle QuoteStyle() const { return m_quoteStyle; }
    void SetQuoteStyle(TATCBQuoteStyle s) { m_quoteStyle = s; update(); }
    bool ShowTextAsHint() const { return m_textAsHint; }
    void SetShowTextAsHint(bool on) { m_textAsHint = on; m_textValid = false; }
    // The joined text, quoted by the quote style.
    QString Text() const;
    // The joined text without quotes, as the edit part shows it.
    QString JoinedText() const;
    int CheckedCount() const;
    // The background of the text while the control has no focus (white with the focus).
    QColor ColorNotFocus() const { return m_colorNotFocus; }
    void SetColorNotFocus(const QColor& c);
    // The colour the text stands on now.
    QColor TextBackground() const;
    std::function<void()> OnCheckClick;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void updateText() const;

    QVariantList m_values;
    TATCBQuoteStyle m_quoteStyle = TATCBQuoteStyle::qsNone;
    bool m_textAsHint = true;
    mutable QString m_text;
    mutable int m_checkedCount = 0;
    mutable bool m_textValid = false;
    bool m_keepOpen = false;
    QColor m_colorNotFocus;
};

// A tree that loads one level per expand from a select with a parent parameter.
class TUDBCheckTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TUDBCheckTreeView(QWidget* parent = nullptr);
    void SetDataSource(dataset::Query* q) { m_query = q; }
    QString FieldData, FieldID, FieldChildCnt, FieldParent;
    int RootID = 0;
    int ImageIndexOpen = -1, ImageIndexClosed = -1, ImageIndexSelected = -1;
    void Refresh();
    static int nodeId(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toInt(); }
    int loads() const { return m_loads; }

private:
    void LoadChildren(QTreeWidgetItem* node);
    void expanded(QTreeWidgetItem* node);

    dataset::Query* m_query = nullptr;
    int m_loads = 0;
};

}  // namespace tarvik
