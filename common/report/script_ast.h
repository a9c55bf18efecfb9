#pragma once
// The syntax tree of the report language; shared by the parser and the interpreter.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace report::ast {

struct Pos {
    int line = 0;
    int column = 0;
};

enum class ExprKind { Literal, Name, Unary, Binary, Call, Member, Index, List };

struct Expr {
    ExprKind kind;
    Pos pos;
    QVariant literal;                        // Literal
    QString name;                            // Name, Call (function), Member (member), Unary/Binary (operator)
    std::unique_ptr<Expr> left;              // Unary operand, Binary left, Member/Index base
    std::unique_ptr<Expr> right;             // Binary right, Index index
    std::vector<std::unique_ptr<Expr>> args; // Call, Member call, List items
    bool hasParens = false;                  // Member written as a call
};

enum class StmtKind { Empty, Assign, Expr, If, While, For, Repeat, Block, Exit };

struct Stmt {
    StmtKind kind;
    Pos pos;
    std::unique_ptr<Expr> target; // Assign: a Name or Member; For: unused
    QString loopVar;              // For
    std::unique_ptr<Expr> expr;   // Assign value, Expr, condition, For start
    std::unique_ptr<Expr> expr2;  // For end
    bool downTo = false;
    std::vector<std::unique_ptr<Stmt>> body; // Block, Repeat body
    std::unique_ptr<Stmt> thenPart;          // If then, While/For body
    std::unique_ptr<Stmt> elsePart;
};

struct Constant {
    QString name;
    std::unique_ptr<Expr> value;
};

struct Function {
    QString name;
    QStringList params;
    bool isFunction = true; // false for a procedure
    std::vector<Constant> constants;
    QStringList locals;
    std::unique_ptr<Stmt> body;
    Pos pos;
};

struct Program {
    std::vector<Constant> constants;
    QStringList variables;
    std::vector<std::unique_ptr<Function>> functions;
    std::unique_ptr<Stmt> main; // null when there is no main block
    // Script-level variables and constants, by upper-case name, filled at run time.
    std::vector<std::pair<QString, QVariant>> globals;
    bool globalsReady = false;
};

std::unique_ptr<Program> parseProgram(const QString& text);
std::unique_ptr<Expr> parseExpression(const QString& text);

} // namespace report::ast
