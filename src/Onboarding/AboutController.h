#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace glimark {

// The About window: the mark, the name, version and build, the key features and credits.
class AboutController : public QObject
{
    Q_OBJECT

public:
    explicit AboutController(QObject *parent = nullptr);
    ~AboutController() override;

    void show();
    void close();
    QWidget *window() const { return m_window; }

    // "0.1.0 (1)": the short version, then the build number in parentheses ("1.0" and "1" when
    // either is missing).
    static QString versionText(const QString &shortVersion, const QString &build);

private:
    QPointer<QWidget> m_window;
};

} // namespace glimark
