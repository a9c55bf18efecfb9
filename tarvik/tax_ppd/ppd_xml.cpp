/*
 * Keeps an XML document as a tree of PPDNode objects, writes it out and reads it back within
 * limits of size and depth. Each node owns its children, so the root returned by ParsePPDXml owns
 * the whole tree. While parsing, a stack of plain pointers marks the open elements, and its top
 * receives new children and text.
 */
#include "tarvik/tax_ppd/ppd_xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tarvik::ppd {

PPDNode* PPDNode::add(const QString& childName)
{
    // The vector holds pointers to the nodes, so the address returned here stays valid when more
    // children are added and the vector moves its storage.
    children.push_back(std::make_unique<PPDNode>(childName));
    return children.back().get();
}

void PPDNode::setAttribute(const QString& key, const QString& value)
{
    for (auto& a : attributes)
        if (a.first == key) {
            a.second = value;
            return;
        }
    attributes.append({key, value});
}

bool PPDNode::hasAttribute(const QString& key) const
{
    for (const auto& a : attributes)
        if (a.first == key)
            return true;
    return false;
}

QString PPDNode::attribute(const QString& key) const
{
    for (const auto& a : attributes)
        if (a.first == key)
            return a.second;
    // A missing attribute and an empty one both read as empty text; hasAttribute tells them apart.
    return {};
}

PPDNode* PPDNode::child(const QString& childName) const
{
    for (const auto& c : children)
        if (c->name == childName)
            return c.get();
    return nullptr;
}

namespace {

void WriteNode(QXmlStreamWriter& w, const PPDNode& n)
{
    w.writeStartElement(n.name);
    for (const auto& a : n.attributes)
        w.writeAttribute(a.first, a.second);
    // A node's text goes out before its children, so text that stood between or after child
    // elements moves to the front when a parsed tree is written again.
    if (!n.text.isEmpty())
        w.writeCharacters(n.text);
    for (const auto& c : n.children)
        WriteNode(w, *c);
    w.writeEndElement();
}

} // namespace

QByteArray WritePPDXml(const PPDNode& root)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    WriteNode(w, root);
    w.writeEndDocument();
    return out;
}

std::unique_ptr<PPDNode> ParsePPDXml(const QByteArray& bytes)
{
    if (bytes.size() > kMaxPPDAnswerBytes)
        throw PPDFormatError("the answer is larger than " + std::to_string(kMaxPPDAnswerBytes) + " bytes");
    QXmlStreamReader r(bytes);
    std::unique_ptr<PPDNode> root;
    std::vector<PPDNode*> open;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities could expand a small answer into a huge one: a PPD answer has none.
            throw PPDFormatError("the answer declares a document type");
        case QXmlStreamReader::StartElement: {
            // The test comes before the push, so exactly kMaxPPDDepth elements may be open at
            // once. It also bounds the recursion of WriteNode over a parsed tree.
            if (static_cast<int>(open.size()) >= kMaxPPDDepth)
                throw PPDFormatError("the answer nests deeper than " + std::to_string(kMaxPPDDepth) + " elements");
            PPDNode* n = nullptr;
            if (open.empty()) {
                root = std::make_unique<PPDNode>(r.name().toString());
                n = root.get();
            } else {
                n = open.back()->add(r.name().toString());
            }
            for (const QXmlStreamAttribute& a : r.attributes())
                n->attributes.append({a.qualifiedName().toString(), a.value().toString()});
            open.push_back(n);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Pieces that are only white space, such as the indentation between elements, are
            // dropped. The others are appended, since the text of one element can arrive in
            // several pieces.
            if (!open.empty() && !r.isWhitespace())
                open.back()->text += r.text();
            break;
        default:
            break;
        }
    }
    // The loop also ends when the reader meets an error, so this test must come before the tree is
    // returned; a half-built one is released by the exception.
    if (r.hasError())
        throw PPDFormatError(QStringLiteral("line %1, column %2: %3")
                                 .arg(r.lineNumber())
                                 .arg(r.columnNumber())
                                 .arg(r.errorString())
                                 .toStdString());
    if (!root)
        throw PPDFormatError("the answer holds no element");
    return root;
}

} // namespace tarvik::ppd
