#pragma once

#include <QFileDialog>

#include "Export/ExportFormat.h"

class QLineEdit;

namespace glimark {

class SaveOptionsAccessory;
class Settings;

// The export save panel: Qt's own file dialog (the desktop's dialogs take no extra widgets) with
// the format and quality options below it. The saved file always carries the chosen format's
// extension, and switching formats renames the proposed file to match.
class ExportSavePanel : public QFileDialog
{
    Q_OBJECT

public:
    ExportSavePanel(ExportFormat format, bool offersDocument, Settings &settings, QWidget *parent = nullptr);

    SaveOptionsAccessory *accessory() const { return m_accessory; }
    // The name typed in the panel's name field.
    QString nameFieldText() const;
    void setNameFieldText(const QString &name);

    // `path` with the format's extension added unless it already ends in one of the format's
    // extensions (any case; "jpeg" counts for JPEG, "tif" for TIFF).
    static QString withExtension(const QString &path, ExportFormat format);
    // The file name part of `name` without its last extension.
    static QString baseName(const QString &name);

    void accept() override;

private:
    void onFormatChanged(ExportFormat format);
    void applyFilter(ExportFormat format);

    SaveOptionsAccessory *m_accessory = nullptr;
    QLineEdit *m_nameField = nullptr;
};

} // namespace glimark
