#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QTextBrowser;

namespace tarvik {

// The help window: HTML pages of the program folder's HELP folder, with back, forward,
// home and "Open in editor". One shared instance at a time.
class TfHELP : public QWidget {
    Q_OBJECT
public:
    TfHELP();
    ~TfHELP() override;
    QTextBrowser* WebBrowser;
    QString help_file;
    // Shows the page (the shared window is made when there is none); a missing page shows
    // error.html, and nothing is shown when that is missing too. True when shown.
    static bool ShowPage(const QString& file);
    static TfHELP* Shared();
    void acHomeExecute();
    void acOpenInEditorExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void navigate(const QString& file);
};

// The about box: product, version and the program's line.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
};

}  // namespace tarvik
