#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "Options/OptionDensity.h"

class QMenu;
class QToolButton;

namespace glimark {

class AnnotationStore;
class SymbolButton;

// The text tool's font family menu, size menu and bold and italic buttons.
class TextGroup : public QWidget
{
    Q_OBJECT

public:
    explicit TextGroup(AnnotationStore *store, QWidget *parent = nullptr);

    // The font menu shows the family name at full density and a symbol below; the bold and
    // italic buttons leave the row at overflow.
    void setDensity(OptionDensity density);

    // "System" for an empty family.
    QString fontName() const;

    // Installed families in code-point order, each once under its plain name, and those of a few
    // common ones that are installed; both read once per run.
    static const QStringList &allFonts();
    // The families as the font database names them ("C059 [urw]" where two foundries make one
    // family), each once without its foundry, in code-point order. A plain name picks an
    // installed foundry when the text is drawn.
    static QStringList plainFamilies(const QStringList &families);
    static const QStringList &commonFonts();
    static QStringList commonFonts(const QStringList &installed);
    static const QList<int> &sizes();

    QToolButton *fontMenuButton() const { return m_fontButton; }
    QMenu *fontMenu() const { return m_fontMenu; }
    QToolButton *sizeMenuButton() const { return m_sizeButton; }
    SymbolButton *boldButton() const { return m_bold; }
    SymbolButton *italicButton() const { return m_italic; }

private:
    void fillFontMenu();
    void sync();

    QPointer<AnnotationStore> m_store;
    OptionDensity m_density = OptionDensity::full;
    QToolButton *m_fontButton = nullptr;
    QMenu *m_fontMenu = nullptr;
    QToolButton *m_sizeButton = nullptr;
    QWidget *m_styleGroup = nullptr;
    SymbolButton *m_bold = nullptr;
    SymbolButton *m_italic = nullptr;
};

} // namespace glimark
