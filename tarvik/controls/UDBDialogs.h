#pragma once
#include <QDialog>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace fbsql {
class Connection;
}

namespace tarvik {

enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
};
using TMsgDlgButtons = QList<TMsgDlgBtn>;

// Modal results of the dialogs.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// The dialog window that MsgDlg builds: the text in the label "Message", the kind's
// icon in "Image", the buttons named after their kind, the detail fold-out below.
class TMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit TMessageForm(QWidget* parent = nullptr);

    // The text Ctrl+C puts on the clipboard.
    QString clipboardText() const;
    QPushButton* detailButton() const { return m_detailButton; }
    QPlainTextEdit* detailMemo() const { return m_detailMemo; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    friend class TUDBDialogs;
    void toggleDetail();

    QString m_message;
    QList<QPushButton*> m_buttons;  // push buttons in their order, the detail button last
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_detailButton = nullptr;
    QPlainTextEdit* m_detailMemo = nullptr;
    QString m_detailCaption;
};

// Every message by key in the user's language, and the modal message dialogs.
// Texts come from the start-up cache (GetMessage) and, for captions and buttons, from
// the dialog query of the data source (GetMsg); a key without text shows as itself.
class TUDBDialogs : public QObject {
    Q_OBJECT
public:
    explicit TUDBDialogs(QObject* parent = nullptr);

    // The query that resolves caption and button keys, run on this connection.
    void setDataSource(fbsql::Connection* connection,
                       const QString& sql = QStringLiteral("select *\nfrom DLG_MSG_GET(:msg_id, :lng_id)"));
    QString FieldID = QStringLiteral("msg_id");
    QString FieldResult = QStringLiteral("result");

    std::int64_t LngID = 0;
    std::int64_t ReportLngID = 0;

    const QFont& NewFont() const { return m_font; }
    void SetNewFont(const QFont* font);

    QString GetMessage(const QString& msgId) const;
    QString GetMsg(const QString& msgId) const;
    // The program's own caption and button texts, for when no database is connected.
    static QString BuiltInMsg(const QString& msgId);

    int MsgDlg(const QString& msg, const QString& detailMsg, TMsgDlgType type, const TMsgDlgButtons& buttons,
               bool closeOnEnter = true);
    bool Confirm(const QString& msg, const QString& detailMsg = {});
    bool Error(const QString& msg, const QString& detailMsg = {});
    bool Information(const QString& msg, const QString& detailMsg = {});
    bool Warning(const QString& msg, const QString& detailMsg = {}, bool closeOnEnter = true);
    int SaveConfirm(const QString& msg, const QString& detailMsg = {});
    bool WarningConfirm(const QString& msg, const QString& detailMsg = {});

    // Builds the dialog without showing it (MsgDlg shows and frees it).
    TMessageForm* CreateMessageDialog(const QString& msg, const QString& detailMsg, TMsgDlgType type,
                                      const TMsgDlgButtons& buttons, bool closeOnEnter);

private:
    fbsql::Connection* m_connection = nullptr;
    QString m_sql;
    QFont m_font;
};

}  // namespace tarvik
