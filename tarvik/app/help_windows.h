#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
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

// The wait window of long operations: a caption over a marquee bar.
class TfWaitOperation : public QWidget {
    Q_OBJECT
public:
    TfWaitOperation();
    static TfWaitOperation* ShowProgress(const QString& caption);
    void SetProgressCaption(const QString& caption);
    QLabel* lProgress;
    QProgressBar* pbProgress;
};

// The progress steps: one gauge a step, in a borderless window centred on the screen.
void ShowProgressSteps(const QList<int>& maxValues);
void StepProgress(int idx, int increment);
void HideProgressSteps();
// The shared progress window while it exists (for its callers and tests).
QWidget* ProgressStepsWindow();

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
