#pragma once

#include "platform/soap/porttypeinfo.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace skorv::services {

// A declaration file describes one service unit: its port types and the
// types its messages carry. It is read line by line; indentation (two spaces
// per level) ties member, value and operation lines to the statement above
// them, and a line whose first character other than blanks is '#' is a
// comment. Words are separated by blanks; a word with blanks or an empty word
// is quoted with ' or ".
//
//   unit <Name>
//   porttype <Name> <GUID>
//     namespace <uri>                 target namespace; {Setting} is replaced
//     encoding <text>
//     soapaction <template>           "%operationName%" stands for the operation
//     style document                  document style (else the runtime's default)
//     methodinfo standard             every operation registers its method and
//                                     its result: return element <Op>Result with
//                                     options 5, result options 4
//     operation <Name> [: <type>]     no type: the operation returns nothing
//       <param> <type> [var|out] [register <options> [<namespace text>]]
//       returns <name> <options>      method information of this operation
//       result <name> register <options> [<namespace text>]
//   namespace <namespace>             namespace of the declarations that follow
//   class <Name> [<XmlName>] [element <ElementName>]
//     <member> <type> [item <ItemName>] [o] [n] [u] [q] [r] [-]
//   element <Name> of <TypeClassName>
//   array <Name> [<XmlName>] of <type>
//   enum <Name> [<XmlName>]
//     <value> <value> ...
//   text <Name> [<XmlName>]
//   copy <XmlName> [as <Name> [element <ElementName>]]
//
// A type is a scalar (string int long short unsignedByte boolean double
// decimal dateTime anyType xml), <XmlName>@<namespace> for a type class,
// array, enumeration or text by its XML name and namespace, or the declared
// name of a type of the same unit. Register options are numbers or the
// letters n (nillable, 4) and - (0). A `copy` declares in this unit a type
// identical to the one another unit defines under the current namespace and
// that XML name; the definition must name its types by XML name and namespace.

struct MemberDeclaration {
    QString name;
    QString type;
    QString itemName;
    unsigned flags = 0;
    int line = 0;
};

struct TypeDeclaration {
    enum class Kind { Class, Element, Array, Enumeration, Text, Copy };

    Kind kind = Kind::Class;
    QString name;            ///< declared name; for a copy, empty until `as`
    QString xmlName;
    QString elementName;     ///< element class declared with a class or a copy
    QString namespaceToken;  ///< the current namespace of the file
    QString ofType;          ///< array item type, or the type class of an element
    std::vector<MemberDeclaration> members;
    QStringList values;
    int line = 0;
};

struct ParamDeclaration {
    QString name;
    QString type;
    soap::ParamDirection direction = soap::ParamDirection::In;
    bool registered = false;
    int options = 0;
    std::optional<QString> namespaceText;
    int line = 0;
};

struct ResultRegistration {
    QString name;
    int options = 0;
    std::optional<QString> namespaceText;
};

struct OperationDeclaration {
    QString name;
    QString resultType;  ///< empty: returns nothing
    std::vector<ParamDeclaration> params;
    std::optional<QString> returnName;
    int methodOptions = 0;
    std::optional<ResultRegistration> result;
    int line = 0;
};

struct PortTypeDeclaration {
    QString name;
    QString guid;
    QString nameSpace;
    QString encoding;
    std::optional<QString> soapAction;
    bool documentStyle = false;
    bool standardMethodInfo = false;
    std::vector<OperationDeclaration> operations;
    int line = 0;
};

/// One declaration file, parsed. Raises ESoapError, naming file and line, on
/// any statement it does not understand.
struct DeclarationFile {
    static DeclarationFile parse(const QString& fileName, const QString& text);

    QString fileName;
    QString unitName;
    std::vector<PortTypeDeclaration> portTypes;
    std::vector<TypeDeclaration> types;
};

} // namespace skorv::services
