#pragma once
#include <QWidget>

class QAction;

namespace tarvik {

class TUDBGrid;

// A small front list frame without stored SQL: a grid with column preferences; it
// translates itself and keeps its grid layout as a front layout.
class TfrTemplate : public QWidget {
    Q_OBJECT
public:
    explicit TfrTemplate(QWidget* owner = nullptr, const QString& name = QStringLiteral("frTemplate"));

    TUDBGrid* dbg = nullptr;
    QAction* acColumnPref = nullptr;

    // Renames the frame; with a user logged in it is translated again under the new name.
    void SetName(const QString& name);
    // The column settings: when confirmed, the titles are registered for the front language
    // and the layout stored as the workstation's front layout (by an administrator).
    void acColumnPrefExecute();

protected:
    QAction* addAction(const QString& name, const QString& caption, int imageIndex);
};

} // namespace tarvik
