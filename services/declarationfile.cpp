/*
 * Turns a line-based declaration text into a DeclarationFile holding a unit name, port types with
 * their operations, and types with their members or values. parse feeds the lines in order to
 * Parser::line, which picks a handler from the indentation and the context left by earlier lines.
 * Statements start in column 0, the content of a port type, class or enum is indented by two
 * blanks, and the lines of an operation by four. Handlers add to the last entry of the lists, so a
 * line belongs to the nearest opener above it. A breach of the syntax throws through fail, and no
 * partial result is returned.
 */
#include "services/declarationfile.h"

#include "platform/soap/soaperror.h"
#include "platform/soap/typeinfo.h"

#include <QStringView>

namespace skorv::services {

namespace {

// Writes straight into the DeclarationFile it refers to, which must outlive it. Line number,
// context and namespace are carried from one line to the next.
class Parser {
public:
    Parser(const QString& fileName, DeclarationFile& file) : fileName_(fileName), file_(file) {}

    void line(int number, QStringView text);
    void finish();

private:
    // Which block is open for indented lines; with None, any indented statement is refused.
    enum class Context { None, Port, Operation, Class, Enumeration };

    [[noreturn]] void fail(const QString& message) const
    {
        throw soap::ESoapError(QStringLiteral("%1:%2: %3").arg(fileName_).arg(lineNo_).arg(message));
    }

    QStringList split(QStringView text) const;
    void topLevel(const QStringList& w);
    void portLine(const QStringList& w);
    void operationLine(const QStringList& w);
    void memberLine(const QStringList& w);
    void need(const QStringList& w, qsizetype min, qsizetype max) const;
    int options(const QString& word) const;
    TypeDeclaration& newType(TypeDeclaration::Kind kind);

    QString fileName_;
    DeclarationFile& file_;
    // Counted from 1. It goes into error messages and into the declarations, and in finish it
    // still names the last line read.
    int lineNo_ = 0;
    Context context_ = Context::None;
    // Applies to the types that follow until the next top-level namespace statement; port types
    // have a namespace line of their own.
    QString namespace_;
};

// Cuts a line into words at blanks. Quotes count only at the start of a word and are dropped, so
// 'a b' c gives the two words "a b" and "c", and a quoted word may be empty.
QStringList Parser::split(QStringView text) const
{
    QStringList words;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u' ') {
            ++i;
            continue;
        }
        if (text[i] == u'\'' || text[i] == u'"') {
            const QChar quote = text[i];
            const qsizetype end = text.indexOf(quote, i + 1);
            if (end < 0)
                fail(QStringLiteral("unclosed quote"));
            words.append(text.mid(i + 1, end - i - 1).toString());
            i = end + 1;
            if (i < text.size() && text[i] != u' ')
                fail(QStringLiteral("blank expected after quote"));
            continue;
        }
        qsizetype end = text.indexOf(u' ', i);
        if (end < 0)
            end = text.size();
        words.append(text.mid(i, end - i).toString());
        i = end;
    }
    return words;
}

// The limits count the keyword, the message does not: need(w, 2, 5) reports "takes 1 to 4 words".
void Parser::need(const QStringList& w, qsizetype min, qsizetype max) const
{
    if (w.size() < min || w.size() > max)
        fail(QStringLiteral("'%1' takes %2 to %3 words").arg(w.first()).arg(min - 1).arg(max - 1));
}

// Reads an options word: "n" for nillable, "-" for none, or a non-negative decimal number taken as
// it stands.
int Parser::options(const QString& word) const
{
    if (word == u"n")
        return soap::Nillable;
    if (word == u"-")
        return 0;
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < 0)
        fail(QStringLiteral("options expected, found '%1'").arg(word));
    return value;
}

// Adds a type and returns a reference into file_.types. The reference holds only until the next
// type is added, so callers fill it in at once.
TypeDeclaration& Parser::newType(TypeDeclaration::Kind kind)
{
    if (file_.unitName.isEmpty())
        fail(QStringLiteral("'unit' must come first"));
    if (namespace_.isEmpty())
        fail(QStringLiteral("no namespace given for this declaration"));
    TypeDeclaration t;
    t.kind = kind;
    t.namespaceToken = namespace_;
    t.line = lineNo_;
    file_.types.push_back(std::move(t));
    return file_.types.back();
}

void Parser::line(int number, QStringView text)
{
    // Set before the first check that can fail, so that the message names this line.
    lineNo_ = number;
    // Tested before comments are skipped, so a tab is refused inside a comment too.
    if (text.contains(u'\t'))
        fail(QStringLiteral("tabs are not allowed"));
    qsizetype indent = 0;
    while (indent < text.size() && text[indent] == u' ')
        ++indent;
    // Blank and comment lines leave the context alone, so they may stand inside a block at any
    // indentation.
    if (indent == text.size() || text[indent] == u'#')
        return;
    // The text starts with a character that is not a blank, so there is at least one word and the
    // handlers may call first().
    const QStringList w = split(text.mid(indent));
    if (indent == 0) {
        topLevel(w);
    } else if (indent == 2 && (context_ == Context::Port || context_ == Context::Operation)) {
        // Two blanks inside an operation lead back to its port type, which is how the next
        // operation begins.
        portLine(w);
    } else if (indent == 4 && context_ == Context::Operation) {
        operationLine(w);
    } else if (indent == 2 && context_ == Context::Class) {
        memberLine(w);
    } else if (indent == 2 && context_ == Context::Enumeration) {
        // Each word is a value, so one line may list several.
        file_.types.back().values.append(w);
    } else {
        fail(QStringLiteral("unexpected indentation"));
    }
}

void Parser::topLevel(const QStringList& w)
{
    const QString& kw = w.first();
    // A column 0 statement closes the open block. Only porttype, class and enum open a new one, so
    // an indented line after any other statement is an error.
    context_ = Context::None;
    if (kw == u"unit") {
        need(w, 2, 2);
        if (!file_.unitName.isEmpty())
            fail(QStringLiteral("a file declares one unit"));
        file_.unitName = w[1];
    } else if (kw == u"porttype") {
        need(w, 3, 3);
        if (file_.unitName.isEmpty())
            fail(QStringLiteral("'unit' must come first"));
        PortTypeDeclaration p;
        p.name = w[1];
        p.guid = w[2];
        p.line = lineNo_;
        file_.portTypes.push_back(std::move(p));
        context_ = Context::Port;
    } else if (kw == u"namespace") {
        need(w, 2, 2);
        namespace_ = w[1];
    } else if (kw == u"class") {
        need(w, 2, 5);
        auto& t = newType(TypeDeclaration::Kind::Class);
        t.name = w[1];
        qsizetype i = 2;
        // The XML name is optional and defaults to the type's name: "class A element E" gives
        // xmlName A and elementName E, "class A X element E" gives X and E.
        t.xmlName = (i < w.size() && w[i] != u"element") ? w[i++] : w[1];
        if (i < w.size()) {
            if (w[i] != u"element" || i + 2 != w.size())
                fail(QStringLiteral("'element <Name>' expected"));
            t.elementName = w[i + 1];
        }
        context_ = Context::Class;
    } else if (kw == u"element") {
        need(w, 4, 4);
        if (w[2] != u"of")
            fail(QStringLiteral("'element <Name> of <TypeClass>' expected"));
        auto& t = newType(TypeDeclaration::Kind::Element);
        t.name = w[1];
        t.ofType = w[3];
    } else if (kw == u"array") {
        need(w, 4, 5);
        auto& t = newType(TypeDeclaration::Kind::Array);
        t.name = w[1];
        // The optional XML name moves "of" along by one: it is word 2 in "array A of T" and word 3
        // in "array A X of T".
        const qsizetype of = w.size() == 5 ? 3 : 2;
        if (w[of] != u"of")
            fail(QStringLiteral("'array <Name> [<XmlName>] of <type>' expected"));
        t.xmlName = w.size() == 5 ? w[2] : w[1];
        t.ofType = w[of + 1];
    } else if (kw == u"enum") {
        need(w, 2, 3);
        auto& t = newType(TypeDeclaration::Kind::Enumeration);
        t.name = w[1];
        t.xmlName = w.size() == 3 ? w[2] : w[1];
        context_ = Context::Enumeration;
    } else if (kw == u"text") {
        need(w, 2, 3);
        auto& t = newType(TypeDeclaration::Kind::Text);
        t.name = w[1];
        t.xmlName = w.size() == 3 ? w[2] : w[1];
    } else if (kw == u"copy") {
        need(w, 2, 6);
        auto& t = newType(TypeDeclaration::Kind::Copy);
        t.xmlName = w[1];
        if (w.size() == 2)
            return;
        // Past the two-word form only four or six words are complete: "copy X as N" or "copy X as
        // N element E".
        if (w[2] != u"as" || w.size() == 3 || w.size() == 5 || (w.size() == 6 && w[4] != u"element"))
            fail(QStringLiteral("'copy <XmlName> [as <Name> [element <ElementName>]]' expected"));
        t.name = w[3];
        if (w.size() == 6)
            t.elementName = w[5];
    } else {
        fail(QStringLiteral("unknown statement '%1'").arg(kw));
    }
}

void Parser::portLine(const QStringList& w)
{
    auto& port = file_.portTypes.back();
    const QString& kw = w.first();
    // Ends any open operation first; the operation statement below opens the next one.
    context_ = Context::Port;
    if (kw == u"namespace") {
        need(w, 2, 2);
        port.nameSpace = w[1];
    } else if (kw == u"encoding") {
        need(w, 2, 2);
        port.encoding = w[1];
    } else if (kw == u"soapaction") {
        need(w, 2, 2);
        port.soapAction = w[1];
    } else if (kw == u"style") {
        need(w, 2, 2);
        if (w[1] != u"document")
            fail(QStringLiteral("only 'style document' is known"));
        port.documentStyle = true;
    } else if (kw == u"methodinfo") {
        need(w, 2, 2);
        if (w[1] != u"standard")
            fail(QStringLiteral("only 'methodinfo standard' is known"));
        port.standardMethodInfo = true;
    } else if (kw == u"operation") {
        // The colon has to be a word of its own: "operation Get : string" passes, "operation Get:
        // string" has three words and fails.
        if (w.size() != 2 && !(w.size() == 4 && w[2] == u":"))
            fail(QStringLiteral("'operation <Name> [: <type>]' expected"));
        OperationDeclaration op;
        op.name = w[1];
        if (w.size() == 4)
            op.resultType = w[3];
        op.line = lineNo_;
        port.operations.push_back(std::move(op));
        context_ = Context::Operation;
    } else {
        fail(QStringLiteral("unknown port type statement '%1'").arg(kw));
    }
}

void Parser::operationLine(const QStringList& w)
{
    // The Operation context is set only after an operation has been added, so both back() calls
    // find an entry.
    auto& op = file_.portTypes.back().operations.back();
    const QString& kw = w.first();
    // "returns" and "result" are tested before the parameter form, so a line starting with either
    // is never read as a parameter.
    if (kw == u"returns") {
        need(w, 3, 3);
        op.returnName = w[1];
        op.methodOptions = options(w[2]);
        return;
    }
    if (kw == u"result") {
        need(w, 4, 5);
        if (w[2] != u"register")
            fail(QStringLiteral("'result <name> register <options> [<namespace text>]' expected"));
        ResultRegistration r;
        r.name = w[1];
        r.options = options(w[3]);
        if (w.size() == 5)
            r.namespaceText = w[4];
        op.result = r;
        return;
    }
    if (w.size() < 2)
        fail(QStringLiteral("'<param> <type>' expected"));
    ParamDeclaration p;
    p.name = w[0];
    p.type = w[1];
    p.line = lineNo_;
    // From here `i` is the next unread word, because the direction and the register part may each
    // be absent.
    qsizetype i = 2;
    if (i < w.size() && (w[i] == u"var" || w[i] == u"out")) {
        p.direction = w[i] == u"var" ? soap::ParamDirection::Var : soap::ParamDirection::Out;
        ++i;
    }
    if (i < w.size()) {
        // One or two words must follow "register". In "p string var register n urn:x" it is word 3
        // of 6, so i + 3 equals the size and passes; a seventh word is refused.
        if (w[i] != u"register" || i + 1 >= w.size() || i + 3 < w.size())
            fail(QStringLiteral("'register <options> [<namespace text>]' expected"));
        p.registered = true;
        p.options = options(w[i + 1]);
        if (i + 2 < w.size())
            p.namespaceText = w[i + 2];
    }
    op.params.push_back(std::move(p));
}

void Parser::memberLine(const QStringList& w)
{
    if (w.size() < 2)
        fail(QStringLiteral("'<member> <type> [item <ItemName>] [flags]' expected"));
    MemberDeclaration m;
    m.name = w[0];
    m.type = w[1];
    m.line = lineNo_;
    qsizetype i = 2;
    if (i < w.size() && w[i] == u"item") {
        if (i + 1 >= w.size())
            fail(QStringLiteral("item name expected"));
        m.itemName = w[i + 1];
        i += 2;
    }
    // Flags are separate words and add up: "o n" sets both, "on" is unknown, and "-" sets nothing.
    for (; i < w.size(); ++i) {
        const QString& f = w[i];
        if (f == u"o")
            m.flags |= soap::Optional;
        else if (f == u"n")
            m.flags |= soap::Nillable;
        else if (f == u"u")
            m.flags |= soap::Unbounded;
        else if (f == u"q")
            m.flags |= soap::Unqualified;
        else if (f == u"r")
            m.flags |= soap::ByReference;
        else if (f != u"-")
            fail(QStringLiteral("unknown member flag '%1'").arg(f));
    }
    file_.types.back().members.push_back(std::move(m));
}

// Types and port types already demand a unit, so this catches a text with nothing but blank lines,
// comments or namespace statements.
void Parser::finish()
{
    if (file_.unitName.isEmpty())
        fail(QStringLiteral("no 'unit' statement"));
}

} // namespace

DeclarationFile DeclarationFile::parse(const QString& fileName, const QString& text)
{
    DeclarationFile file;
    file.fileName = fileName;
    Parser parser(fileName, file);
    int number = 0;
    // The pieces are views into `text`, which outlives the loop. A final line break yields one
    // more empty line, which is ignored.
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        // With CRLF line ends the carriage return would otherwise stick to the last word and spoil
        // keyword comparisons.
        if (line.endsWith(u'\r'))
            line.chop(1);
        parser.line(number, line);
    }
    parser.finish();
    return file;
}

} // namespace skorv::services
