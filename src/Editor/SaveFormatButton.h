#pragma once

#include <QWidget>

#include "Export/ExportFormat.h"

class QMenu;
class QToolButton;

namespace glimark {

class Settings;

// The Save control of the editor toolbar: two segments side by side. The main one saves in the
// remembered export format; the second opens a menu of all formats, where choosing one remembers
// it and saves in it. The format follows the setting `Setting::exportFormat` in every window.
class SaveFormatButton : public QWidget
{
    Q_OBJECT

public:
    explicit SaveFormatButton(Settings &settings, QWidget *parent = nullptr);

    // The remembered format; png when the stored text names none. Reading never rewrites it.
    ExportFormat format() const;
    // "Save (.png)": the main segment's help text and accessible name.
    static QString helpText(ExportFormat format);

    QToolButton *saveSegment() const { return m_save; }
    QToolButton *menuSegment() const { return m_menuSegment; }
    // The format menu with its check mark brought up to date.
    QMenu *formatMenu() const;

Q_SIGNALS:
    void saveRequested(glimark::ExportFormat format);

private:
    void updateFormat();

    Settings &m_settings;
    QToolButton *m_save = nullptr;
    QToolButton *m_menuSegment = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace glimark
