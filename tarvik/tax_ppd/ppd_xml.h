#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tarvik::ppd {

// One element of a request or an answer: its attributes in document order, its own text
// (the character data directly inside it, joined) and its child elements. Comments and
// processing instructions are not kept.
struct PPDNode {
    QString name;
    QList<QPair<QString, QString>> attributes;
    QString text;
    std::vector<std::unique_ptr<PPDNode>> children;

    PPDNode() = default;
    explicit PPDNode(QString n) : name(std::move(n)) {}

    PPDNode* add(const QString& childName);
    void setAttribute(const QString& key, const QString& value);
    bool hasAttribute(const QString& key) const;
    // The attribute's value, empty when it is absent.
    QString attribute(const QString& key) const;
    // The first child of that name, nullptr when there is none.
    PPDNode* child(const QString& childName) const;
    PPDNode* firstChild() const { return children.empty() ? nullptr : children.front().get(); }
};

// An answer that is no document the exchange can read: not well-formed, cut short,
// declaring a DTD, nested or sized beyond what a PPD answer holds.
class PPDFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits an answer must keep to.
inline constexpr qsizetype kMaxPPDAnswerBytes = 64 * 1024 * 1024;
inline constexpr int kMaxPPDDepth = 32;

// The document serialized in UTF-8 with its declaration, one element a line, indented.
QByteArray WritePPDXml(const PPDNode& root);
// The root element of an answer's bytes (the encoding its declaration names, UTF-8 when
// none). Raises PPDFormatError.
std::unique_ptr<PPDNode> ParsePPDXml(const QByteArray& bytes);

} // namespace tarvik::ppd
