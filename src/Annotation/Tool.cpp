/*
 * Answers questions about a tool by looking up its row in a shared table, so a tool's texts,
 * symbol and shortcut are changed there. The exceptions are the sticker's dark symbol and the key
 * sequence, which are worked out here.
 */
#include "Annotation/Tool.h"

#include "Annotation/AnnotationKinds.h"

namespace glimark {

const QList<Tool> &allTools()
{
    static const QList<Tool> tools = [] {
        QList<Tool> list;
        for (const ToolRow &r : toolRows())
            list.append(r.tool);
        return list;
    }();
    return tools;
}

QString rawValue(Tool tool)
{
    return row(tool).raw.toString();
}

std::optional<Tool> toolFromRaw(const QString &raw)
{
    // An exact, case-sensitive match; unknown text gives nullopt.
    for (const ToolRow &r : toolRows()) {
        if (r.raw == raw)
            return r.tool;
    }
    return std::nullopt;
}

std::optional<AnnotationKind> annotationKind(Tool tool)
{
    return row(tool).kind;
}

QString label(Tool tool)
{
    return row(tool).label();
}

QString symbolName(Tool tool)
{
    return row(tool).symbol.toString();
}

QString outlineSymbol(Tool tool, bool darkAppearance)
{
    if (tool == Tool::sticker && darkAppearance)
        return QStringLiteral("face.smiling.inverse");
    return symbolName(tool);
}

QChar menuShortcut(Tool tool)
{
    return QChar(row(tool).shortcut);
}

// Holds only for shortcuts from a to z: 'r' becomes 'R', 82 - 65 = 17 places after Key_A, which is
// Key_R.
QKeySequence menuKeySequence(Tool tool)
{
    // Qt's letter keys share their codes with the upper-case ASCII letters.
    const int key = Qt::Key_A + (menuShortcut(tool).toUpper().unicode() - u'A');
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key(key)));
}

} // namespace glimark
