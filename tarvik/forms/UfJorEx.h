#pragma once
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/UfDicEx.h"

#include <QVariant>

class QCheckBox;
class QComboBox;
class QKeyEvent;

namespace tarvik {

// A date field of the periods and filters (kind date, Ctrl+D clears it).
TUDateTimeEditor* NewFilterDateEdit(QWidget* parent, const QString& name, int width);
// Null when cleared, else the day.
QVariant FilterDateValue(const TUDateTimeEditor* edit);
// Null or an empty text clears it.
void SetFilterDateValue(TUDateTimeEditor* edit, const QVariant& value);

// The base of the filter editors: controls named after filter parameters, whose values
// it stores per user, catalogue and node in INT_FILTER, loads again and turns into a
// filter text. Parameters are check boxes, edits, lookup edits, value combo boxes and
// date editors; a control bound to a data field (property "DataField") is none.
class TfBASE_FILTER_EDITOR : public TfBASE_GRP_EDITOR {
    Q_OBJECT
    Q_PROPERTY(qlonglong USERID READ UserId WRITE setUserId)
    Q_PROPERTY(QString DICNAME READ DicName WRITE setDicName)
    Q_PROPERTY(QVariant GRP_ID READ GRP_ID WRITE setGRP_ID)
    Q_PROPERTY(bool ForGrid READ ForGrid WRITE setForGrid)
public:
    explicit TfBASE_FILTER_EDITOR(QWidget* owner = nullptr);

    qlonglong UserId() const { return m_userId; }
    void setUserId(qlonglong v) { m_userId = v; }
    QString DicName() const { return m_dicName; }
    void setDicName(const QString& v) { m_dicName = v; }
    QVariant GRP_ID() const { return m_grpId; }
    void setGRP_ID(const QVariant& v) { m_grpId = v; }
    bool ForGrid() const { return m_forGrid; }
    void setForGrid(bool v);

    Q_INVOKABLE void SetFilterInBase();
    Q_INVOKABLE void SetFilterInEditor();
    Q_INVOKABLE QString GetFilter();

    // Fills the parameter row of one control; false for a control that is no parameter.
    virtual bool SaveFilterParam(QWidget* control, QVariantList& row);
    virtual void LoadFilterParam(QWidget* control, const QVariant& value);
    virtual void GetFilterForForm(QObject* component, QString& resultString);

private:
    QList<QWidget*> parameterControls() const;
    qlonglong m_userId = 0;
    QString m_dicName;
    QVariant m_grpId;
    bool m_forGrid = false;
};

// The filter editor of the document-state journals: a period and the state.
class TfBASE_STATE_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfBASE_STATE_FILTER_EDITOR(QWidget* owner = nullptr);
    QLabel* lDate = nullptr;
    TUDateTimeEditor* dtFROM_DATE_TIME = nullptr;
    TUDateTimeEditor* dtTO_DATE_TIME = nullptr;
    QLabel* lStat = nullptr;
    TUComboBoxEx* cbDOC_STATE = nullptr;

    void FormCreate() override;
};

// The lines of the current document below the documents of a journal: a splitter, the
// lines grid linked ID to HD_ID, and the two actions that move the border between them.
struct JournalLines {
    QSplitter* splitter = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acMoveUp = nullptr;
};
// The base of the journals: a catalogue whose list shows the documents of a period kept
// per user and journal, with numbers and server times for new documents.
class TfJorEx : public TfDicEx {
    Q_OBJECT
public:
    explicit TfJorEx(QWidget* owner = nullptr);

    TUPanel* pFilter = nullptr;
    QLabel* lFrom = nullptr;
    QLabel* lTo = nullptr;
    TUDateTimeEditor* dtFROM_DATE_TIME = nullptr;
    TUDateTimeEditor* dtTO_DATE_TIME = nullptr;
    // The journal name of the document numbers.
    QString numerator;

    QString TblAlias() const { return m_tblAlias; }
    void setTblAlias(const QString& v);
    void setEnableDateFilter(bool v);

    // The date-range condition of the stored range (and the editors show it).
    virtual QString GetJorDate();
    virtual void SetJorDate();

    void FormCreate() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void frTreetreeChange(QObject* sender, QTreeWidgetItem* node) override;
    virtual void frMasterAfterInsert(dataset::Query& q);
    virtual void frMasterAfterOpen(dataset::Query& q);
    void dtDateChange(TUDateTimeEditor* changed);

protected:
    // Builds the lines under the documents (in the constructor of a journal with lines).
    JournalLines AddJournalLines(const QString& splitterName, int masterHeight, int detailHeight);
    // The creation steps of the lines (in FormCreate, after the journal's own): their
    // generator, user and user menus.
    void CreateJournalLines(uGeoGrid::TfrGrid* detail);

private:
    QString m_tblAlias;
    bool m_wasShowOnce = false;
    bool m_dateChangeAttached = false;
    bool m_filling = false;
};

// A journal with the lines of the current document below it (documents without a state).
class TfJorDetailEx : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJorDetailEx(QWidget* owner = nullptr);

    QSplitter* spliter31231 = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acMoveUp = nullptr;

    void FormCreate() override;
    void frMasterAfterOpen(dataset::Query& q) override;
};

// The journals of documents with a state: 0 open, 1 posted.
class TfJorDSEx : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJorDSEx(QWidget* owner = nullptr);

    QAction* acStateUp = nullptr;
    QAction* acStateDown = nullptr;
    QString DocStateField = QStringLiteral("DOC_STATE");

    virtual void UpdateStateActions();
    virtual void InitDocStateField();
    virtual void ChangeDocState(int docState);
    void UpdateActions(QObject* sender) override;
    void ApplyMasterRights() override;

    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    void frMasterAfterOpen(dataset::Query& q) override;
    void frTreetreeChange(QObject* sender, QTreeWidgetItem* node) override;
    void acStateUpExecute();
    void acStateDownExecute();

protected:
    bool stateOpen();
};

// Re-posts the documents after the given one, asking first unless silent.
void ReupAllByDoc(QObject* sender, int docType, bool silent, qint64 docId);

// A document-state journal with the lines of the current document below it.
class TfJorDSDetailEx : public TfJorDSEx {
    Q_OBJECT
public:
    explicit TfJorDSDetailEx(QWidget* owner = nullptr);

    QSplitter* spliter79898 = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acMoveUp = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void UpdateStateActions() override;
    void ApplyMasterRights() override;
    void RefreshTreeAndMaster() override;
    void frMasterAfterOpen(dataset::Query& q) override;
    // Set by a journal whose posting and unposting leave the document's lines as they are:
    // the line grid keeps the lines it shows instead of reading them again.
    bool StateKeepsLines = false;
    void ChangeDocState(int docState) override;
    // Moving through the documents with Space, Up or Down held reloads the lines once, when
    // the key is let go: the lines leave their master meanwhile.
    void frMasterGridKeyDown(QKeyEvent* e);
    void frMasterGridKeyUp(QKeyEvent* e);

private:
    bool m_linesDetached = false;
};

}  // namespace tarvik
