#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace saveno {

// One replication statement, built from one change-log row or received from a peer.
struct TScript {
    std::int64_t ScriptID = -1;
    QString Script;
    // Values of the statement's blob parameters, in the order they appear in the text.
    std::vector<QByteArray> BlobsList;
    // 1 marks a statement the central passes on to the other remote databases.
    std::uint8_t ScriptType = 0;
    // Offset of the database where the change was made.
    std::int32_t DBOffset = 0;

    void Add(const QString& text) { Script += text; }
    void RemoveLastComma();
    void DeleteLastAnd();
};

using TScriptsList = std::vector<TScript>;
// Acknowledged script ids of an ask.
using TIDs = std::vector<std::int64_t>;

// "-1,15,16": the ids joined by "," as the log shows them.
QString IDsToStr(const TIDs& ids);

// One row of RPL_FIELDS (FIELD_NAME, NEW_VALUE) or RPL_KEYS (KEY_FIELD, KEY_VALUE).
struct TFieldValue {
    QString name;
    QVariant value;  // invalid for null
};
// One row of RPL_TIMES.
struct TTimeValue {
    QString name;
    QVariant time, date, timestamp;
};
// One row of RPL_BLOB_FIELDS.
struct TBlobValue {
    QString name;
    std::optional<QByteArray> value;
};

// The SQL literal of a value: null unquoted, otherwise its text, quoted with inner
// quotes doubled when asked.
QString GetValue(const QVariant& value, bool quote);
// The quoted literal of the first non-null of timestamp, time and date; "null" when none.
QString GetDateValue(const TTimeValue& row);

// The columns a change-log trigger logs an insert with (RPL_INSERT_LAYOUTS): value,
// date and blob columns, each in the table's order.
struct TInsertLayout {
    std::vector<QString> values, times, blobs;
};
// Puts the null columns that an insert logged under the layout left out back in their
// places, so that the rows are those of an insert logged with every column. A logged
// row whose column the layout does not name keeps its place after the named ones.
void CompleteInsertRows(const TInsertLayout& layout, std::vector<TFieldValue>& fields,
                        std::vector<TTimeValue>& times, std::vector<TBlobValue>& blobs);

// The value rows of an insert whose values were packed in its log row
// (RPL_TABLES.INSERT_VALUES): one per name of its layout, in that order. Raises when the
// text is not such a packing of exactly that many values.
std::vector<TFieldValue> UnpackInsertValues(QByteArrayView packed, const std::vector<QString>& names);

TScript GetInsertScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TTimeValue>& times, const std::vector<TBlobValue>& blobs);
TScript GetUpdateScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TFieldValue>& keys, const std::vector<TTimeValue>& times,
                        const std::vector<TBlobValue>& blobs);
TScript GetDeleteScript(const QString& table, const std::vector<TFieldValue>& keys);
TScript GetAccummScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TFieldValue>& keys, const std::vector<TTimeValue>& times);

}  // namespace saveno
