#pragma once
#include <QString>

namespace tarvik {

// Deletes the folder with everything inside it, depth first, by absolute paths: the
// process's current folder never changes. On failure `error` (when given) receives the
// message for the user ("Не могу войти в каталог: " or "Не могу удалить файл: " and the
// name) and nothing more is deleted. A symbolic link inside is removed, not followed.
bool DeleteDirectory(const QString& folder, QString* error = nullptr);

// Deletes the file; any failure is ignored.
void DeleteFileQuiet(const QString& fileName);

// Deletes every file directly inside the folder (failures ignored), then removes the
// folder, which stays when anything is left in it.
void DeleteFolderFiles(const QString& folder);

} // namespace tarvik
