/*
 * Stands in for the dialogs and the desktop so that sharing code can run in a test without a user.
 * A test sets the answers first, runs the code, then reads the lists to see what was asked and in
 * which order. Requests are recorded before the answer is given, so a call that is told to fail
 * still leaves its trace.
 */
#pragma once

#include <optional>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "Sharing/ExportPanels.h"
#include "Platform/ShareTargets.h"

namespace glimark::test {

// Answers the export and document panels from prepared choices and records what was asked.
class FakeExportPanels final : public ExportPanels
{
public:
    struct Alert
    {
        QString title;
        QString text;
    };

    // Both answers start unset, so a panel returns nullopt until the test prepares a choice. An
    // answer is not used up: repeated calls get the same one.
    std::optional<ExportPanelChoice> exportAnswer;
    std::optional<QString> documentAnswer;

    QList<ExportPanelRequest> exportRequests;
    QList<std::pair<QString, QString>> documentRequests; // folder, name
    QList<Alert> alerts;

    std::optional<ExportPanelChoice> chooseExport(const ExportPanelRequest &request) override
    {
        exportRequests.append(request);
        return exportAnswer;
    }

    std::optional<QString> chooseDocument(const QString &folder, const QString &name) override
    {
        documentRequests.append({ folder, name });
        return documentAnswer;
    }

    void alert(const QString &title, const QString &text) override { alerts.append({ title, text }); }
};

class FakeShareTargets final : public ShareTargets
{
public:
    bool succeeds = true;
    QStringList opened;
    QStringList emailed;
    QStringList shown;

    bool openInDefaultApplication(const QString &path, QString *error) override
    {
        opened.append(path);
        // Callers may pass a null error pointer, so the text is written only when there is
        // somewhere to put it.
        if (!succeeds && error)
            *error = QStringLiteral("no application");
        return succeeds;
    }

    bool sendByEmail(const QString &path, QString *error) override
    {
        emailed.append(path);
        if (!succeeds && error)
            *error = QStringLiteral("no mail program");
        return succeeds;
    }

    void showInFileManager(const QString &path, std::function<void(const QString &error)> failed) override
    {
        shown.append(path);
        // The callback runs before this method returns, and only on failure; success is silent.
        if (!succeeds)
            failed(QStringLiteral("no file manager"));
    }
};

} // namespace glimark::test
