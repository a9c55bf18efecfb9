#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace tarvik {

// A language pack that cannot be written or read: a missing source, an unsafe or
// unencodable entry name, a damaged or truncated stream.
class LngPackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LngEntry {
    QString name; // a plain file name, no folder
    QByteArray data;
};

// The ".lng" container: a 32-bit little-endian count, then per entry the name length,
// the name in the Cyrillic ANSI code page, the uncompressed size and the data as one
// zlib stream at maximum compression.
QByteArray BuildLngPack(const std::vector<LngEntry>& entries);
// Reads every entry; raises LngPackError for anything malformed, including an entry
// name that is empty, ".", "..", or holds a folder separator.
std::vector<LngEntry> ReadLngPack(const QByteArray& pack);

// Packs the files under their file names, in list order. An empty list writes no file.
void PackLngFiles(const QStringList& paths, const QString& packFile);
// Writes every entry into the folder, replacing existing files. The whole pack is
// checked first: a pack with any bad entry writes nothing.
void UnpackLngFile(const QString& packFile, const QString& folder);

} // namespace tarvik
